/*
 * Follows the four boosts from the target screen into a level and out again. Switching one on
 * takes it from its stock and sets a flag in the store; the level started next acts on the flag,
 * and finishing or leaving that level clears it. openTarget prepares the save and the screen, and
 * playWith goes on from there into a level with chosen boosts. Other tests cover what a tap does
 * when the boost is locked, free for a first try, for sale or too dear.
 */
#include "gameplay/boosts/boosts.hpp"

#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/stations/stove.hpp"
#include "gameplay/tutorials/tutorial.hpp"
#include "playtest/campaign.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/status.hpp"
#include "support/menu_test.hpp"

namespace ladle {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class BoostsTest : public MenuTest {
protected:
    /// Opens the target screen of `level`, on a save that has come as far as `furthest`.
    void openTarget(int level, int furthest, Saved saved = {}) {
        launch(std::move(saved));
        playtest::storeEarlierLevels(furthest, 1);
        // So that `level` has a sub-level left to play.
        store().setInt(subLevelsWonKey(level), 1);
        // The progress above was written after launch, so the game is restarted to open from it.
        game().restart();
        playtest::openTargetScreen(game(), level);
    }

    /// Through a dialog's closing and the target screen's return.
    void tapAndReturn(const std::string& name) {
        tap(name);
        game().wait(1);
    }

    /// Starts a level of the Burger House with those boosts on.
    GameManager& playWith(const std::vector<const BoostKind*>& boosts) {
        // Reaching level 16 is enough to use all four boosts, while level 5 itself stays a plain
        // Burger House level.
        openTarget(5, 16);
        for (const BoostKind* kind : boosts) {
            // The stock must be filled before the tap; with none in it, the tap would open a
            // dialog instead of switching the boost on.
            kind->stock.add(1);
            tap(std::string(kind->name));
        }
        tap("clickOnPlayButtonOfTargetScreen");
        // The level may open behind an ad, so a close button ends the wait as well as the pause
        // button does.
        EXPECT_TRUE(game().waitUntil(
            [] { return playtest::canTap("clickOnPauseButton") || playtest::canTap("closeAd"); },
            10));
        playtest::tapInterruption(game());
        game().wait(1);
        // The reference belongs to the level now in play, so don't keep it past the next playWith,
        // which launches anew.
        return *playtest::levelInPlay();
    }

    // Reads the first stove, so it needs a freshly started level whose stoves are still empty.
    // Passing playWith(...) as the argument ensures that, because it runs before the patty is
    // tapped.
    Stove::State pattyAfter(double seconds, const GameManager& level) {
        tap("BurgerPattyRaw");
        game().wait(seconds);
        return level.kitchen->all<Stove>().front()->state();
    }

    static int gems() { return SET_GET_TOTAL_GEMS_OF_GAME.get(); }
};

TEST_F(BoostsTest, SwitchingOnTakesOneAndSwitchingOffPutsItBack) {
    openTarget(16, 16);
    for (const BoostKind* kind : boostKinds) {
        const std::string button(kind->name);
        SCOPED_TRACE(button);
        // From 2, switching on leaves 1 in stock and switching off shows 2 again. Each boost is
        // off before the next is tried, because OnMark is looked up without saying whose it is.
        kind->stock.add(2);
        tap(button);
        EXPECT_EQ(kind->stock.get(), 1);
        EXPECT_TRUE(store().isSet(kind->flagKey));
        EXPECT_TRUE(isShown("OnMark"));
        tap(button);
        EXPECT_EQ(textOn(button), "2");
        EXPECT_FALSE(store().isSet(kind->flagKey));
        EXPECT_FALSE(isShown("OnMark"));
    }
}

TEST_F(BoostsTest, ALockedBoostSaysWhenItUnlocksAndKeepsItsStock) {
    // One level short of the unlock at 12, with one already in stock, so a tap that ignored the
    // lock would show up as a stock of 0.
    openTarget(11, 11, {{"TotalNumberOFInstantBoosts", 1}});
    tapAndWait("StoveInstantBoost");
    EXPECT_THAT(playtest::shownTexts(), Contains("Unlocks at Level 12"));
    EXPECT_FALSE(isShown("TargetScreen"));
    tapAndReturn("clickOnCrossButtn");
    EXPECT_TRUE(playtest::canTap("clickOnPlayButtonOfTargetScreen"));
    EXPECT_EQ(StoveInstantBoost.stock.get(), 1);
    // Tapping a locked boost must not use up its free first try.
    EXPECT_EQ(store().getInt("instantCookBoostFirstUse"), 0);
}

TEST_F(BoostsTest, TheFirstTryIsFreeAndTheNextCostsGemsOnce) {
    openTarget(10, 10, {{"TotalGemsOfTheGame", 10}});
    EXPECT_EQ(Tutorial::instance->underHand(), playtest::findShown("StoveBoost"));
    tapAndWait("StoveBoost");
    EXPECT_EQ(Tutorial::instance->underHand(), playtest::findShown("clickOnOkButton"));
    tapAndReturn("clickOnOkButton");
    EXPECT_FALSE(isShown("TutorialHand"));
    EXPECT_EQ(gems(), 10);
    // The free try sets the flag directly, without passing through the stock or the gems.
    EXPECT_EQ(StoveBoost.stock.get(), 0);
    EXPECT_TRUE(store().isSet("isAutoOnOfStove"));

    game().restart();
    playtest::openTargetScreen(game(), 10);
    tapAndWait("StoveBoost");
    EXPECT_EQ(textOn("clickOnOkButton"), "10");
    tap("clickOnOkButton");
    // A second tap on OK straight after the first must not buy another one, which would show in
    // the stock.
    game().tap("clickOnOkButton");
    EXPECT_EQ(textOn("Gems"), "0");
    EXPECT_EQ(StoveBoost.stock.get(), 0);
    EXPECT_TRUE(store().isSet("isAutoOnOfStove"));
}

TEST_F(BoostsTest, TooFewGemsLeadToTheShopAndWhatItSellsShowsOnTheButton) {
    // The price is 20, so 12 gems leave 8 to find.
    openTarget(16, 16, {{"TotalGemsOfTheGame", 12}});
    tapAndWait("DoubleCoinsBoost");
    EXPECT_THAT(playtest::shownTexts(), IsSupersetOf({"You still need", "8"}));
    tapAndReturn("clickOnOkButton");
    EXPECT_EQ(gems(), 12);
    EXPECT_FALSE(store().isSet("isDoubleCoinsOn"));
    EXPECT_THAT(takeEventNames(), Contains("open_shop_from_boost_ui"));

    tap("clickOnEnableMode", 3);
    // Buys one StoveBoost in the shop. Its button must show the new stock of 1 as soon as the shop
    // closes, though the target screen is not opened afresh.
    tap("BoostPurchase", 0);
    tapAndWait("clickOnCrossOfDialogues");
    EXPECT_TRUE(playtest::canTap("StoveBoost"));
    EXPECT_EQ(textOn("StoveBoost"), "1");
}

TEST_F(BoostsTest, NoBurningAndInstantCookingEachReachTheStoves) {
    // The two boosts serve as each other's control. After 25 seconds a patty is burnt unless
    // StoveBoost is on, and after 1.5 seconds it is still cooking unless StoveInstantBoost is on.
    EXPECT_EQ(pattyAfter(25, playWith({&StoveBoost})), Stove::State::Ready);
    EXPECT_EQ(pattyAfter(1.5, playWith({&StoveBoost})), Stove::State::Cooking);
    EXPECT_EQ(pattyAfter(1.5, playWith({&StoveInstantBoost})), Stove::State::Ready);
    EXPECT_EQ(pattyAfter(25, playWith({&StoveInstantBoost})), Stove::State::Burnt);
}

TEST_F(BoostsTest, HappyCustomersNeverGetAngry) {
    for (const bool boosted : {false, true}) {
        // The control pass uses StoveBoost, which leaves patience alone, so both passes start in
        // the same way.
        const GameManager& level = playWith({boosted ? &CustomerBoost : &StoveBoost});
        const auto& seated = level.customerManager->customerOnTableList;
        ASSERT_TRUE(game().waitUntil([&] { return !seated.empty() && seated[0]->isWaiting(); }, 9));
        const Handle<Customer> first = seated[0];
        const double patience = level.targetLCustomerTime;
        // waitUntil tells whether the customer got angry within the level's full customer time,
        // and that must be the opposite of being boosted.
        EXPECT_NE(game().waitUntil([&] { return first->isAngery; }, patience), boosted);
    }
}

TEST_F(BoostsTest, DoubleCoinsDoubleWhatIsPaid) {
    playWith({&DoubleCoinsBoost}).getAndSetTargetesThing(30, 1, false);
    EXPECT_EQ(SET_GET_TOTAL_COINS_OF_GAME.get(), 60);
}

TEST_F(BoostsTest, AllFourShowTheirIconsAreCountedAndLastOneLevel) {
    playWith({boostKinds.begin(), boostKinds.end()});
    game().wait(1);
    // A set drops equal values, so four heights mean that no two icons share a row.
    std::set<float> heights;
    for (const char* icon : {"happy-customers", "no-burn", "instant-cook", "double-coins"})
        heights.insert(playtest::findShown(icon)->position.y);
    EXPECT_EQ(heights.size(), 4u);
    EXPECT_THAT(takeEventNames(), IsSupersetOf({"HappyPowerUpActive", "NoBurnPowerUpActive",
                                                "QuickCookPowerUpActive", "2XCoinsPowerUpActive"}));
    playtest::cookLevel(game(), 0.5);
    // Once the level is played out, each boost has been counted once and its flag is clear, so the
    // next level starts without it.
    for (const BoostKind* kind : boostKinds) {
        EXPECT_EQ(store().getInt(kind->counterKey), 1) << kind->name;
        EXPECT_FALSE(store().isSet(kind->flagKey)) << kind->name;
    }
}

TEST_F(BoostsTest, LeavingTheLevelSpendsTheBoost) {
    playWith({&StoveBoost});
    game().back();
    game().wait(0.7);
    tap("clickOnYesEnergyButton");
    EXPECT_FALSE(store().isSet("isAutoOnOfStove"));
    // The one that playWith stocked and switched on is not given back, unlike when it is switched
    // off on the target screen.
    EXPECT_EQ(StoveBoost.stock.get(), 0);
}

} // namespace
} // namespace ladle
