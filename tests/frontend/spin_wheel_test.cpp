/*
 * Checks when the daily wheel is offered and what a spin pays. The offer depends on three stored
 * values: the first-run progress, a first-time flag and the time of the last offer; tests set
 * these and reopen the map to see whether the dialog appears. Prizes are verified by comparing all
 * six stocks before and after, so a payment into the wrong one shows up too.
 */
#include "frontend/spin_wheel.hpp"

#include "engine/dialog.hpp"
#include "support/menu_test.hpp"

#include <set>

namespace ladle {
namespace {

using namespace GameConstants;

class SpinWheelTest : public MenuTest {
protected:
    /// A save that is past the first run's dialogs and pointer, with the wheel never offered.
    void launchWithWheelDue(Saved saved = {}) {
        saved.emplace_back(FirstTimePlay, 2);
        launchOnMap(std::move(saved));
        // Written after the launch, so the wheel becomes due for the next opening of the map.
        store().setInt(isDailySpinForFirstTime, 0);
    }

    /// Whether the wheel is offered on coming back from the home screen. `meanwhile` runs just
    /// before the map opens.
    bool reopenMap(const std::function<void()>& meanwhile = [] {}) {
        playtest::goToMap(game());
        tap("clickOnHomeButton");
        // Has to run between leaving and reopening, because the offer is decided as the map opens.
        meanwhile();
        tapAndWait("clickOnPlayButton");
        return isShown("DailySpin");
    }

    static void offeredAgo(std::int64_t milliseconds) {
        // The clock is a step further on when the map opens.
        SimulatedClock next(wallClock().unixMilliseconds());
        next.advance(playtest::Driver::stepSeconds);
        store().setString(dailySpinInMiliSecondsToStore,
                          std::to_string(next.localMilliseconds() - milliseconds));
    }

    // The order is fixed: the prize table refers to stocks by their place here, and place 1 is
    // read as the coins.
    static std::vector<int> stocks() {
        std::vector<int> amounts;
        for (const auto key :
             {totalGems, totalCoins, numberOfNoBurnBoosts, numberOfInstantCookBoosts,
              numberOfDoubleCoinsBoosts, numberOfCustomerBoosts})
            amounts.push_back(store().getInt(key));
        return amounts;
    }

    void waitForPrize() {
        ASSERT_TRUE(game().waitUntil([] { return wheel().claimRewardDialogue->isOpen(); }, 10.7));
    }

    static SpinWheel& wheel() { return *SpinWheel::spinWheel; }
};

TEST_F(SpinWheelTest, TheFirstOfferWaitsForThePointerAndForAFreeMap) {
    launchWithWheelDue();
    // At 1 the first-run pointer is still showing, and the wheel has to wait for it.
    store().setInt(FirstTimePlay, 1);
    EXPECT_FALSE(reopenMap());
    tapAndWait("Level 1");
    // The pointer is done, but the level's target screen covers the map. The offer is held back
    // until that screen closes, without the map being reopened.
    store().setInt(FirstTimePlay, 2);
    game().wait(1);
    EXPECT_FALSE(isShown("DailySpin"));
    tapAndWait("clickOnCrossButtonOfTargetScreen");
    EXPECT_TRUE(isShown("DailySpin"));

    const auto before = stocks();
    EXPECT_FALSE(reopenMap()) << "closing it forfeits the day's spin";
    EXPECT_EQ(stocks(), before);
}

TEST_F(SpinWheelTest, ItComesBackAWholeDayAfterTheLastOffer) {
    launchWithWheelDue();
    EXPECT_TRUE(reopenMap());
    // A day is 86,400,000 milliseconds: 2 short of it brings no offer, 1 past it does.
    EXPECT_FALSE(reopenMap([] { offeredAgo(86'399'998); }));
    EXPECT_TRUE(reopenMap([] { offeredAgo(86'400'001); }));
    // The last offer lies 25 hours in the future, as after setting the clock back. That is not a
    // day gone by, so nothing is offered.
    EXPECT_FALSE(reopenMap([] { offeredAgo(-90'000'000); }));
    // A missing or unreadable time counts as due, so a damaged save does not lose the wheel.
    for (const char* lost : {"", "soon"})
        EXPECT_TRUE(reopenMap([lost] { store().setString(dailySpinInMiliSecondsToStore, lost); }));
}

TEST_F(SpinWheelTest, EachSegmentPaysWhatStandsUnderThePointer) {
    // The stock's place in `stocks`, and the amount.
    constexpr std::pair<std::size_t, int> prizes[] = {{0, 20}, {2, 1}, {1, 500}, {3, 1},
                                                      {4, 1},  {5, 1}, {0, 30},  {1, 300}};
    launchWithWheelDue();
    std::set<int> seen;
    // Where the wheel stops varies, so it is spun until all eight segments have come up, with a
    // cap of 80 spins.
    for (int spins = 0; spins < 80 && seen.size() < std::size(prizes); ++spins) {
        wheel().clickOnDailySpinButton();
        game().wait(0.7);
        // Taken before the spin, so that anything paid too early would also show as a difference.
        auto expected = stocks();
        tap("clickOnSpinbutton");
        waitForPrize();
        const int angle = int(wheel().spin->rotation) % 360;
        // The wheel rests 20 degrees into one of eight 45-degree segments. At 110, for example,
        // 110 / 45 = 2 picks the third prize, 500 coins, and child 1 + 2 = 3 of the wheel.
        ASSERT_EQ(angle % 45, 20);
        const Node& topmost = wheel().spin->child(1 + angle / 45).child(0);
        // The picture at the top must be centred and match the one in the claim dialog, which ties
        // the prize paid to the prize seen.
        EXPECT_NEAR(topmost.worldPosition().x, 0, 1);
        EXPECT_EQ(topmost.get<Image>()->sprite, wheel().claimRewardImage->sprite);

        tap("giveReward");
        game().wait(2.5);
        const auto [stock, amount] = prizes[angle / 45];
        expected[stock] += amount;
        ASSERT_EQ(stocks(), expected);
        EXPECT_EQ(textOn("Coins"), std::to_string(expected[1]));
        ASSERT_TRUE(playtest::isAtMap());
        seen.insert(angle);
    }
    EXPECT_EQ(seen.size(), std::size(prizes));
}

TEST_F(SpinWheelTest, OneOfferGivesOneSpinAndOnePrize) {
    launchWithWheelDue();
    ASSERT_TRUE(reopenMap());
    const auto before = stocks();
    // Claiming before any spin must pay nothing.
    wheel().giveReward();
    tap("clickOnSpinbutton");
    game().wait(5);
    // In mid-spin another spin, the back key and a claim are all to be ignored: no stock changes,
    // and the dialog is still there when the prize comes.
    tap("clickOnSpinbutton");
    game().back();
    wheel().giveReward();
    EXPECT_EQ(stocks(), before);
    waitForPrize();
    ASSERT_TRUE(isShown("DailySpin"));

    tap("giveReward");
    const auto paid = stocks();
    const float rest = wheel().spin->rotation;
    EXPECT_NE(paid, before);
    // Keeps claiming and pressing while the dialog closes. Neither may pay a second time or set
    // the wheel turning again.
    for (int step = 0; step < 90; ++step) {
        wheel().giveReward();
        game().press({0, -36});
    }
    EXPECT_EQ(stocks(), paid);
    EXPECT_EQ(wheel().spin->rotation, rest);
    EXPECT_FALSE(isShown("DailySpin"));
}

} // namespace
} // namespace ladle
