/*
 * Opens the shop from the map and checks what its three pages sell or give: boosts for gems, coins
 * for a video, gems for a video. Purchases are checked against both the stock and the labels.
 * Video rewards depend on how long the ad was watched and on which screen asked for it.
 */
#include "frontend/shop.hpp"

#include "data/items_economy.hpp"
#include "support/menu_test.hpp"

namespace ladle {
namespace {

class ShopTest : public MenuTest {
protected:
    void openOn(Shop::Page page, int gems = 0) {
        launchOnMap({{"TotalGemsOfTheGame", gems}});
        tapAndWait("clickOnAboutUsOrShop");
        // The page's enum value doubles as the argument that tells the tab buttons apart.
        tap("clickOnEnableMode", int(page));
    }

    void watchFor(double seconds) {
        game().wait(seconds);
        tapAndWait("closeAd");
    }

    // Seconds after which a video counts as watched; closing it after 1 earns nothing.
    static constexpr double wholeVideo = 6;
};

TEST_F(ShopTest, EachWayInOpensThePageThatHelps) {
    launchOnMap({{"firstTimeGiveAssets", 1}, {"TotalEnergyOfTheGame", 2}});
    // The three shop buttons, numbered 0 to 2, open the boosts, coins and gems pages in turn; each
    // page is recognised by a button of its own.
    for (int way = 0; const char* button : {"BoostPurchase", "clickOnGetFreeCoins", "onClick"}) {
        tapAndWait("clickOnAboutUsOrShop", way++);
        EXPECT_TRUE(playtest::canTap(button)) << button;
        tapAndWait("clickOnCrossOfDialogues");
    }
    tapAndWait("clickOnBuyEnergyDialogue");
    // Too few gems for the missing energy: the purchase turns into a fourth way to the gems page.
    tapAndWait("clickOnBuyEnergyButton");
    EXPECT_TRUE(playtest::canTap("onClick"));
}

TEST_F(ShopTest, BoostsAreSoldDownToTheLastGemAndThenTheGemsPageOpens) {
    // Exactly enough for one of each boost, so the loop ends at 0 gems.
    openOn(Shop::Boosts, 60);
    for (int card = 0; const BoostKind* kind : boostKinds) {
        tap("BoostPurchase", card++);
        EXPECT_EQ(kind->stock.get(), 1) << kind->name;
    }
    EXPECT_EQ(textOn("Gems"), "0");
    EXPECT_EQ(textOn("ShopGems"), "0");
    // With nothing left, the tap adds no boost and swaps the boosts page for the gems page.
    tap("BoostPurchase");
    EXPECT_EQ(StoveBoost.stock.get(), 1);
    EXPECT_FALSE(isShown("BoostPurchase"));
    EXPECT_TRUE(isShown("onClick"));
}

TEST_F(ShopTest, OnlyAWholeVideoPaysTheGemAndThenItsButtonGoes) {
    openOn(Shop::Gems);
    tap("onClick");
    watchFor(1);
    EXPECT_EQ(textOn("Gems"), "0");
    // Time that passes after the ad was closed must not count as watching. The total of 1 below
    // confirms that the first video paid nothing.
    game().wait(wholeVideo);
    tap("onClick");
    watchFor(wholeVideo);
    EXPECT_EQ(textOn("Gems"), "1");
    EXPECT_THAT(takeEventNames(), testing::IsSupersetOf({"ad_reward_gems", "Ad_finished"}));
    tapAndWait("clickOnCrossOfDialogues");
    tapAndWait("clickOnAboutUsOrShop", 2);
    EXPECT_FALSE(isShown("onClick"));
}

TEST_F(ShopTest, TheCoinsVideoPaysOnlyWhileItIsTheShopsOwn) {
    openOn(Shop::Coins);
    tap("clickOnGetFreeCoins");
    watchFor(wholeVideo);
    EXPECT_EQ(textOn("Coins"), "100");
    game().wait(wholeVideo);
    tap("clickOnGetFreeCoins");
    // Changed while the video plays, so the reward now belongs to another screen. The shop must
    // not pay it, and the coins stay at 100.
    ItemsEconomy::instance->checkForWatchVideo = "GameComplete";
    watchFor(wholeVideo);
    EXPECT_EQ(textOn("Coins"), "100");
}

} // namespace
} // namespace ladle
