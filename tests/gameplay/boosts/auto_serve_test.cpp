/*
 * Tests the boost that serves finished dishes by itself: when its button appears, the free first
 * use, use from stock, purchase with gems and the effect in a real kitchen. AutoServeTest plays
 * small made-up levels and watches the stock, the gems, the time scale and the logged event.
 * AutoServeInAKitchen runs the whole game, since there real food has to reach a customer. The
 * stored first-use value decides whether a level opens with the free offer, so it is set before
 * play.
 */
#include "data/stocks.hpp"
#include "engine/timeline.hpp"
#include "gameplay/level/game_manager.hpp"
#include "playtest/campaign.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/status.hpp"
#include "support/level_fixture.hpp"
#include "support/menu_test.hpp"

namespace ladle {
namespace {

using testing::Contains;
using testing::Not;

constexpr const Stock& stock = SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER;
constexpr const Stock& gems = SET_GET_TOTAL_GEMS_OF_GAME;
// Logged when the boost comes on, be it free, from stock or bought, so counting it shows both that
// it started and that it did not start twice.
constexpr std::string_view switchedOn = "auto_customer_boost_purchased";

class AutoServeTest : public LevelFixture {
protected:
    // With 0 the free first use is still to come; playAfterTheFreeOffer sets 1 to get past it.
    AutoServeTest() { store().setInt("noAutoServeBoostFirstUse", 0); }

    void playLevel(int level, int seconds = 100) {
        play({.time = seconds, .dishes = 5, .customerTime = 60, .customers = numberedOrders(6)},
             level);
    }

    void playAfterTheFreeOffer(int seconds = 100) {
        store().setInt("noAutoServeBoostFirstUse", 1);
        playLevel(19, seconds);
    }

    void tapAndWait(std::string_view name) {
        tap(name);
        run(popSeconds);
    }

    void backAndWait() {
        pressBack();
        run(popSeconds);
    }
};

TEST_F(AutoServeTest, TheButtonComesWithLevel18AndThenStays) {
    playLevel(17);
    EXPECT_FALSE(shown("clickOnPowerUp"));
    EXPECT_EQ(timeline().scale, 1);
    // Level 17 is played before and after 18 to show that the visit to 18 unlocks the button for
    // earlier levels too, without the highlight of the offer.
    playLevel(18);
    playLevel(17);
    EXPECT_TRUE(shown("clickOnPowerUp"));
    EXPECT_FALSE(shown("HighlightBG"));
}

TEST_F(AutoServeTest, TheFirstUseWaitsForItsTapAndCostsNothing) {
    gems.add(50);
    stock.add(1);
    playLevel(18);
    // While the offer holds the level at scale 0, neither the pause button nor Back may open a
    // dialog or let time go on.
    tapAndWait("clickOnPauseButton");
    backAndWait();
    EXPECT_FALSE(shown("PauseDialogue") || shown("EnergyDialogue"));
    EXPECT_EQ(timeline().scale, 0);

    tapAndWait("clickOnPowerUp");
    EXPECT_EQ(timeline().scale, 0);
    tapAndWait("clickOnOkButton");
    EXPECT_EQ(countEvents(switchedOn), 1);
    EXPECT_EQ(timeline().scale, 1);
    // The free use touches neither the gems nor the one in stock.
    EXPECT_EQ(gems.get(), 50);
    EXPECT_EQ(stock.get(), 1);
}

TEST_F(AutoServeTest, EveryWayOfDecliningLetsTheLevelRun) {
    for (const bool byKey : {false, true}) {
        // Opens the offer again for the second pass, as the first pass has already dealt with it.
        store().setInt("noAutoServeBoostFirstUse", 0);
        playLevel(18);
        tapAndWait("clickOnPowerUp");
        byKey ? backAndWait() : tapAndWait("clickOnCrossButtonOfDialogue");
        EXPECT_EQ(timeline().scale, 1);
        EXPECT_FALSE(shown("HighlightBG") || shown("AutoServeDialog"));
        EXPECT_EQ(countEvents(switchedOn), 0);
    }
}

TEST_F(AutoServeTest, TheStockIsUsedAtOnceAndOnlyOnce) {
    stock.add(3);
    playAfterTheFreeOffer();
    tapAndWait("clickOnPowerUp");
    // With the boost already on, another tap must neither take from the stock nor offer a
    // purchase.
    tapAndWait("clickOnPowerUp");
    EXPECT_FALSE(shown("AutoServeDialog"));
    EXPECT_EQ(stock.get(), 2);
    EXPECT_EQ(countEvents(switchedOn), 1);
}

TEST_F(AutoServeTest, OneGemShortLeadsToTheShopAndTheFullPriceBuysIt) {
    // The price is 25: with 24 the OK button leads to the shop, and one more gem buys the boost
    // and leaves 0.
    gems.add(24);
    playAfterTheFreeOffer();
    tapAndWait("clickOnPowerUp");
    tapAndWait("clickOnOkButton");
    EXPECT_EQ(timeline().scale, 1);
    EXPECT_EQ(countEvents(switchedOn), 0);
    tapAndWait("clickOnCrossButtonOfShop");
    EXPECT_FALSE(shown("ShopDialogue") || shown("WarningDialogue"));

    gems.add(1);
    tapAndWait("clickOnPowerUp");
    tapAndWait("clickOnOkButton");
    EXPECT_EQ(gems.get(), 0);
    EXPECT_EQ(stock.get(), 0);
    EXPECT_EQ(countEvents(switchedOn), 1);
}

TEST_F(AutoServeTest, TheLevelsEndTakesItsDialogAndTheShopAway) {
    playAfterTheFreeOffer();
    tap("clickOnPowerUp");
    // The level ends before the dialog has had time to open fully, which must still remove it and
    // leave time running.
    game().commonThingsOnGameComplete();
    run(popSeconds);
    EXPECT_FALSE(shown("AutoServeDialog"));
    EXPECT_EQ(timeline().scale, 1);

    // Time goes on behind the shop, so this 5 second level ends while the shop is open.
    playAfterTheFreeOffer(5);
    tapAndWait("clickOnPowerUp");
    tapAndWait("clickOnOkButton");
    ASSERT_TRUE(shown("ShopDialogue"));
    runUntilEnd();
    EXPECT_FALSE(shown("ShopDialogue"));
}

using AutoServeInAKitchen = MenuTest;

TEST_F(AutoServeInAKitchen, AFinishedBurgerGoesToItsCustomerUntouched) {
    // The pass without the boost is the control: the same burger then earns nothing within 40
    // seconds, because nobody taps it once it is finished.
    for (const bool boosted : {false, true}) {
        launch();
        playtest::storeEarlierLevels(1, 2);
        store().setInt("isAutoServeCustomersUnlocked", 1);
        store().setInt("noAutoServeBoostFirstUse", 1);
        stock.add(1);
        game().restart();
        playtest::enterLevel(game(), 1);
        if (boosted)
            tap("clickOnPowerUp");
        tap("BurgerBunRaw");
        tap("BurgerPattyRaw");
        game().wait(9);
        game().tap("BurgerPattyStove");
        EXPECT_EQ(game().waitUntil([] { return SET_GET_TOTAL_COINS_OF_GAME.get() > 0; }, 40),
                  boosted);
    }
}

TEST_F(AutoServeInAKitchen, TheCookTurnsTheFreeOfferDown) {
    playtest::startLevel(game(), 18, 1);
    ASSERT_TRUE(isShown("HighlightBG"));
    playtest::cookLevel(game(), 0.5, 30);
    EXPECT_EQ(timeline().scale, 1);
    EXPECT_THAT(takeEventNames(), Not(Contains(switchedOn)));
    // Another sub-level of 18 must not bring back an offer that was turned down.
    playtest::startLevel(game(), 18, 2);
    EXPECT_FALSE(isShown("HighlightBG"));
}

} // namespace
} // namespace ladle
