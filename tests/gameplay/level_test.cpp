/*
 * Plays whole levels from the first arrival to the result: who comes when, which target counts,
 * how the end is decided, what a win or failure is worth, and the offers to buy more time or
 * customers. A level with a time ends by the clock, the others when their customers are used up.
 * The end is not immediate, because payments under way are waited for, and several tests place an
 * event in that gap. Results are read from the phase, the store and the texts on screen, so both
 * the bookkeeping and the display are covered.
 */
#include "data/stocks.hpp"
#include "engine/timeline.hpp"
#include "gameplay/level/targeted_script.hpp"
#include "gameplay/level/timer_or_customer.hpp"
#include "support/level_fixture.hpp"

namespace ladle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// These numbers are used in two ways: as the side target of a level, and in setSideTargetStatus to
// report that such a target was broken.
constexpr int nothingBurns = 1;
constexpr int nothingIsBinned = 2;
constexpr int nobodyIsAngry = 3;

class LevelTest : public LevelFixture {
protected:
    // Seconds in a level with a time, otherwise the customers who have not yet left.
    int left() { return scene().getAll<TimerOrCustomer>().front()->left(); }
    static int energy() { return SET_GET_TOTAL_ENERGY_OF_GAME.get(); }
    static int gems() { return SET_GET_TOTAL_GEMS_OF_GAME.get(); }

    /// Taps a button of a dialog that has just begun to open, and lets the dialog close.
    void answer(std::string_view button) {
        run(popSeconds);
        tap(button);
        run(popSeconds);
    }

    // Six customers pay 10 coins each, so the target of 60 is met with the last payment and not
    // before.
    void win(int level = 5, int sub = 1, int keys = 0) {
        play({.coins = 60, .keys = keys, .customerTime = 60, .customers = numberedOrders(6)}, level,
             sub);
        serveEveryone();
    }
};

TEST_F(LevelTest, FourComeAtFixedTimesAndOnlyThenDoDeparturesFillTheSeats) {
    play({.coins = 999, .customerTime = 600, .customers = numberedOrders(8)}, 81);
    const auto untilArrival = [&](std::size_t count) {
        return runUntil([&] { return arrivals_.size() == count; });
    };
    // Each figure is the wait since the arrival before, so the four come at 3, 8, 15 and 24
    // seconds.
    EXPECT_NEAR(untilArrival(1), 3, 0.05);
    EXPECT_NEAR(untilArrival(2), 5, 0.05);
    // This departure must not bring the third customer early, nor a replacement: the wait stays 7
    // seconds.
    serve("1");
    EXPECT_NEAR(untilArrival(3), 7, 0.05);
    EXPECT_NEAR(untilArrival(4), 9, 0.05);
    EXPECT_EQ(left(), 7);
    // With the fixed arrivals over, the seats of 1 and 2 are filled in the same step, by 5 and 6.
    serve("2");
    runUntil([&] { return arrivals_.size() > 4; });
    EXPECT_THAT(arrivals_, ElementsAre("1", "2", "3", "4", "5", "6"));
}

TEST_F(LevelTest, OnlyATutorialsFirstSubLevelSendsOneAtATime) {
    for (const auto [sub, expected] : {std::pair{1, 1u}, {2, 4u}}) {
        play({.coins = 999, .customerTime = 600, .customers = numberedOrders(8)}, 11, sub);
        // Past the fourth fixed arrival at 24 seconds, so a full table has had time to form.
        run(30);
        EXPECT_EQ(seated().size(), expected);
    }
}

TEST_F(LevelTest, TheFirstPositiveTargetIsPlayedFor) {
    // Dishes are looked at before thumbs up, so two serves show 2/5 and fill 0.4 of the bar.
    play({.dishes = 5, .thumbsUp = 3, .customerTime = 60, .customers = {{"A", "B"}}});
    firstWaiting();
    serve("A");
    serve("B");
    run(2.5);
    const TargetedScript& display = *scene().getAll<TargetedScript>().front();
    EXPECT_EQ(display.targetCurrentText->text + display.targetTotalText->text, "2/5");
    EXPECT_FLOAT_EQ(display.fillBar->fillAmount, 0.4f);

    // Without a target, serving everyone is a win, and the bar has to stay at 0 with no total to
    // divide by.
    play({.customerTime = 60, .customers = numberedOrders(6)});
    serveEveryone();
    EXPECT_EQ(game().phase(), Phase::Won);
    EXPECT_EQ(scene().getAll<TargetedScript>().front()->fillBar->fillAmount, 0);
}

TEST_F(LevelTest, AWinIsRecordedCountedUpAndLeadsBackToTheMap) {
    win(12, 3, 1);
    EXPECT_EQ(game().phase(), Phase::Won) << "the last customer's coins count";
    EXPECT_EQ(gems(), 7);
    // The win is stored before the dialog counts anything up: level 13 is opened, sub-level 3 of
    // level 12 is noted and the key is kept.
    EXPECT_EQ(store().getInt("LevelNumber13"), 1);
    EXPECT_EQ(store().getInt("LevelNumberSubLevelsOfResturent12"), 3);
    EXPECT_EQ(store().getInt("GotKeyOfLevel12"), 1);
    EXPECT_EQ(shown("clickOnNext"), nullptr);
    run(4);
    const std::string bonus = "+" + std::to_string(game().getComboCoins());
    EXPECT_THAT(shownTexts(), IsSupersetOf({"12 - 3", "60", "7", "1", bonus.c_str()}));
    tap("clickOnNext");
    runUntil([] { return stage().sceneName() == "Main Menu"; });
    // The counting in the dialog is display only and must not pay the gems a second time.
    EXPECT_EQ(gems(), 7);
    EXPECT_EQ(energy(), startingEnergy);
}

TEST_F(LevelTest, TheClocksEndDismissesTheWaitingButNotAPaymentUnderWay) {
    play({.time = 20, .coins = 10, .customerTime = 600, .customers = numberedOrders(8)});
    run(18.5);
    serve("1");
    run(1.2);
    // Sent at 19.7 seconds of 20, so it lands after the clock has sent its customer away. The dish
    // arrives but is not paid, while the payment for the first one still goes through and wins.
    const ReadyDish& late = serve("2");
    EXPECT_NEAR(runUntil([&] { return left() == 0; }), 0.3, 0.05);
    EXPECT_TRUE(seated().empty());
    EXPECT_NEAR(runUntilEnd(), 5, 0.05);
    EXPECT_EQ(late.arrivals, 1);
    EXPECT_EQ(game().progress.reached(), 10);
    EXPECT_EQ(game().phase(), Phase::Won);
}

TEST_F(LevelTest, TheEndCheckWaitsForTheLastPayment) {
    // Somewhere in this range the check after one departure falls within the other's payment.
    for (double lag = 2; lag < 3.5; lag += 0.25) {
        play({.coins = 40, .customerTime = 600, .customers = numberedOrders(4)});
        // By now the fixed arrivals are over and all four customers can be served.
        run(28);
        // Four payments of 10 are needed for 40, so a check made before the fourth would call the
        // level lost.
        serve("1");
        serve("2");
        serve("3");
        run(lag);
        serve("4");
        runUntilEnd();
        EXPECT_EQ(game().phase(), Phase::Won) << lag;
    }
}

TEST_F(LevelTest, AFailedSideTargetStaysFailedAndIsChargedOnce) {
    play({.time = 12,
          .coins = 10,
          .customerTime = 600,
          .sideTarget = nothingBurns,
          .customers = numberedOrders(8)});
    firstWaiting();
    serve("1");
    // Breaking a rule that is not this level's side target changes nothing, and the goal still
    // counts as reached below.
    game().setSideTargetStatus(nothingIsBinned);
    runUntil([&] { return left() == 0; });
    ASSERT_TRUE(game().progress.isGoalReached());
    run(2);
    // The burn falls in the gap between the clock's end and the result, and turns a win into a
    // failure.
    game().setSideTargetStatus(nothingBurns);
    run(1);
    game().setSideTargetStatus(nothingIsBinned);
    game().setSideTargetStatus(nothingBurns);
    // The failure comes 4 seconds after the burn, of which 1 has passed. The repeated report must
    // not start that wait again.
    EXPECT_NEAR(runUntilEnd(), 3, 0.05);
    // Leaves time for a second charge to show, if there were one.
    run(10);
    EXPECT_EQ(game().phase(), Phase::Failed);
    EXPECT_EQ(energy(), startingEnergy - 1);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(timeline().scale, 0);
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Level 5 - 1", "No Item should BURN!"}));

    tap("clickOnHome");
    runUntil([] { return stage().sceneName() == "Main Menu"; });
    // The failure dialog stops time, so leaving has to start it again or the map would stand
    // still.
    EXPECT_EQ(timeline().scale, 1);
}

TEST_F(LevelTest, WhoeverGivesUpFailsTheSideTargetAndNobodyElseComes) {
    play({.coins = 99,
          .customerTime = 6,
          .sideTarget = nobodyIsAngry,
          .customers = numberedOrders(8)});
    // One dish on a time of 6 gives 2 seconds of patience, so the first customer soon leaves
    // unserved and the level is lost with seven still to come.
    runUntilEnd();
    EXPECT_EQ(game().phase(), Phase::Failed);
    EXPECT_THAT(arrivals_, ElementsAre("1"));
    EXPECT_EQ(left(), 7);
}

TEST_F(LevelTest, BoughtCustomersAlwaysComeFourStrong) {
    // Level 1 lets its own customers in one at a time in its first sub-level, level 5 does not;
    // the bought ones must come as four in both.
    for (const int level : {5, 1}) {
        for (const bool isServed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", served " << isServed);
            store().setInt(GameConstants::totalGems, 100);
            play({.coins = 999, .customerTime = 90, .customers = numberedOrders(8)}, level);
            runUntilEnd();
            answer("clickOnBuyButtonOfWarningDialogue");
            EXPECT_EQ(left(), 4);
            // Forgets the first eight arrivals, so that the list holds just the bought customers,
            // who repeat the last four orders.
            arrivals_.clear();
            isServed ? serveEveryone() : void(runUntilEnd());
            EXPECT_THAT(arrivals_, ElementsAre("5", "6", "7", "8"));
            EXPECT_EQ(left(), 0);
        }
    }
}

TEST_F(LevelTest, TimeCanBeBoughtTwiceAndEachTapPaysOnce) {
    store().setInt(GameConstants::totalGems, 200);
    play({.time = 30, .coins = 999, .customerTime = 600, .customers = numberedOrders(8)});
    runUntilEnd();
    for (int purchase = 0; purchase < 2; ++purchase) {
        EXPECT_THAT(shownTexts(), Contains("Out of Time!"));
        const int before = gems();
        // The dialog has just begun to open, so this No must be ignored; otherwise the offer would
        // be lost here.
        tap("clickOnNoButtonOdWarningDialogue");
        run(popSeconds);
        tap("clickOnBuyButtonOfWarningDialogue");
        // Neither a second Buy nor a No during the closing may count: the gems fall by one price,
        // between 30 and 39.
        tap("clickOnBuyButtonOfWarningDialogue");
        tap("clickOnNoButtonOdWarningDialogue");
        runUntil([&] { return game().phase() != Phase::Offer; });
        EXPECT_THAT(before - gems(), testing::AllOf(testing::Ge(30), testing::Le(39)));
        arrivals_.clear();
        EXPECT_NEAR(runUntilEnd(), 45, 0.05);
        // The bought time starts with an empty table and with the orders from the beginning.
        EXPECT_THAT(arrivals_, ElementsAre("1", "2", "3", "4"));
    }
    // After two purchases there is no third offer, and the failure costs one energy for the whole
    // level.
    EXPECT_EQ(game().phase(), Phase::Failed);
    EXPECT_EQ(energy(), startingEnergy - 1);
    EXPECT_EQ(countEvents("get_more_time_offer_purchased"), 2);
}

TEST_F(LevelTest, WithoutGemsTheOfferLeadsToTheShopAndBack) {
    // One gem below the lowest price of the offer.
    store().setInt(GameConstants::totalGems, 29);
    play({.coins = 999, .customerTime = 9, .customers = numberedOrders(6)});
    runUntilEnd();
    answer("clickOnBuyButtonOfWarningDialogue");
    answer("clickOnCrossButtonOfShop");
    // The offer is shown again when the shop is closed, so the player can still decline it.
    EXPECT_EQ(countEvents("more_customer_offer_shown_nogems"), 2);
    answer("clickOnNoButtonOdWarningDialogue");
    EXPECT_EQ(game().phase(), Phase::Failed);
    EXPECT_EQ(gems(), 29);
    EXPECT_EQ(energy(), startingEnergy - 1);
}

TEST_F(LevelTest, TheRateDialogComesBeforeEveryFifthWinUntilItIsAnswered) {
    // The first win still passes without the dialog at a count of 4; the next one finds 5 and
    // brings it.
    store().setInt("DialogueCounter", 4);
    win();
    EXPECT_EQ(shown("RateDialogue"), nullptr);
    // The order matters: after Not Now the dialog comes again at the next count of 5, after Like
    // it stays away for good.
    for (const char* button : {"clickOnNotNow", "clickOnLikeButton"}) {
        win();
        answer(button);
        EXPECT_NE(shown("LevelCompleteDialogue"), nullptr);
        EXPECT_EQ(timeline().scale, 1);
        EXPECT_EQ(store().getInt("DialogueCounter"), 1);
        store().setInt("DialogueCounter", 5);
    }
    win();
    EXPECT_EQ(shown("RateDialogue"), nullptr);
    // Four wins at 3 gems each, so answering the dialog neither adds to nor delays away a reward.
    EXPECT_EQ(gems(), 4 * 3);
}

} // namespace
} // namespace ladle
