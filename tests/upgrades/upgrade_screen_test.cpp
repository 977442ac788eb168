/*
 * Plays the upgrade window through a running game: each test puts levels, coins or flags into the
 * store, taps nodes by name or calls the screen directly, and then reads back coins, flags, dialog
 * texts, sprites or reported events. A window is either the one that a level opens, through
 * selectLevel and openWindow, or one of chosen cards that openWindowOf writes over table 0. The
 * helpers look the screen and its cards up in the current scene, so they have to be called after
 * that scene is loaded.
 */
#include "data/items_economy.hpp"
#include "data/localization_manager.hpp"
#include "data/products_game.hpp"
#include "engine/graphic.hpp"
#include "engine/stage.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/progress.hpp"
#include "gameplay/stations/plate.hpp"
#include "gameplay/stations/stove.hpp"
#include "playtest/map_route.hpp"
#include "playtest/shipped_bundles.hpp"
#include "playtest/shopper.hpp"
#include "support/files.hpp"
#include "support/menu_test.hpp"
#include "upgrades/card_details.hpp"
#include "upgrades/upgrade_items.hpp"
#include "upgrades/upgrade_items_manager.hpp"

#include <fmt/format.h>

namespace ladle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// These strings serve as node names to tap, as names for findCardKind and as card names in the
// written windows, so a change here has to match all of these.
constexpr const char* fries = "Chinies_Rice_Salad_Upgrade";
constexpr const char* patty = "Chinies_Rice_Upgrade";
constexpr const char* plates = "PlateRiceScene2Upgrade";

class UpgradeScreenTest : public MenuTest {
protected:
    /// The target screen of `level`, for a player who has come that far.
    void selectLevel(int level, int balance) {
        // Every call launches afresh, so one test can go through several levels. The balance goes
        // in after the launch and before the target screen opens, so the screen starts out with
        // it.
        playtest::goToMap(launch(reached(
            level, {{"UNLOCK_CHINIES_RICE_STOVE_0", 1}, {"UNLOCK_PLATE_RICE_SCENE_2_0", 1}})));
        setCoins(balance);
        playtest::openTargetScreen(game(), level);
    }

    void openWindow(int level, int balance) {
        selectLevel(level, balance);
        tap("clickOnUpgradeButton");
    }

    /// Opens table 0 with a window of one page that holds the named cards.
    void openWindowOf(const std::vector<std::string_view>& names) {
        std::vector<std::string> cards;
        // In these format strings a doubled brace comes out as a single one, and only the plain
        // pair is filled in: with the name here, and with the cards joined by commas below.
        for (const std::string_view name : names)
            cards.push_back(
                fmt::format(R"({{"card": "{}", "title": "Food", "picture": ["kit/dish"]}})", name));
        writeFile(overlay_.path() / ShopLayout::fileOf(0),
                  fmt::format(R"({{"name": "Food", "pages": [{{"tab": "Food", "cards": [{}]}}]}})",
                              fmt::join(cards, ",")));
        // Unmounting first lets a test call this once per page of cards: the folder is mounted
        // again with the file just written. The scene is then reloaded, and only after that is
        // screen() looked up.
        assets().unmount(overlay_.path().string());
        assets().mount(overlay_.path().string());
        stage().loadScene(stage().sceneName());
        game().wait(0.1);
        screen().openWindow(0);
        game().step();
    }

    // Card locks name a level that must have been reached, so these flags let a test buy cards
    // without playing up to them.
    void reachEveryLevel() {
        playtest::goToMap(game());
        for (int level = 1; level <= 140; ++level)
            store().setInt(levelReachedKey(level), 1);
    }

    // The first tap puts the card into the dialog, the second pays for the level that the dialog
    // offers.
    void buy(const std::string& name) {
        tap(name);
        tap("clickOnOkButton");
    }

    static UpgradeItemsManager& screen() {
        return *stage().scene().getAll<UpgradeItemsManager>().at(0);
    }
    static UpgradeItems& card(std::string_view name) {
        return *playtest::findShown(name)->get<UpgradeItems>();
    }
    // Reads the number from the card's face, as the player sees it. std::stoi throws if the text
    // does not begin with a number, so the card must still have a price to show.
    static int priceOn(std::string_view name) {
        return std::stoi(card(name).face->coinsInfoText->text);
    }
    static bool isMarked(std::string_view name) { return card(name).face->marker->isShown(); }
    static int coins() { return SET_GET_TOTAL_COINS_OF_GAME.get(); }
    /// The kitchen's stations of that kind.
    template <class Station>
    static std::vector<Station*> stationsNamed(std::string_view name) {
        std::vector<Station*> found = stage().scene().getAll<Station>();
        std::erase_if(found,
                      [name](const Station* station) { return station->node().name != name; });
        return found;
    }
    static void setCoins(int balance) { store().setInt(GameConstants::totalCoins, balance); }

    // Hidden labels are left out, so a test can also check that a text has gone from the dialog.
    static std::vector<std::string> dialogTexts() {
        std::vector<std::string> texts;
        for (const Label* label : screen().details->node().getAll<Label>())
            if (label->node().isShown())
                texts.push_back(label->text);
        return texts;
    }

    // Buys the paid levels of one card in order, starting from none bought. The card must be
    // unlocked and in the open window.
    void expectLevelsToSell(const CardKind& kind) {
        // A card may lack either property. It then counts as 0 before and after, which passes only
        // if the table lists no gain for it.
        const auto valueOf = [](EconomyProperty property) { return property ? property.get() : 0; };
        for (int level = 1; level <= kind.paidLevels; ++level) {
            const CardLevel& listed = kind.levels.at(std::size_t(level - 1));
            // Read again for every level, because the purchase before has already moved the
            // values.
            const int value = valueOf(kind.value), burning = valueOf(kind.burningTime);
            // A failed ASSERT leaves only this function, so the calling test still goes on to the
            // next card.
            ASSERT_EQ(priceOn(kind.name), listed.price);
            // With exactly the price in hand, a balance of 0 afterwards proves that the full price
            // was taken, and only once.
            setCoins(listed.price);
            buy(std::string(kind.name));
            EXPECT_EQ(coins(), 0);
            EXPECT_TRUE(store().isSet(kind.flag(level)));
            EXPECT_EQ(valueOf(kind.value), value + listed.effect);
            EXPECT_EQ(valueOf(kind.burningTime), burning + kind.burningGain);
        }
        // After the last paid level the card takes no more taps and the dialog has nothing left to
        // sell.
        EXPECT_FALSE(playtest::isTappable(card(kind.name).node()));
        EXPECT_FALSE(isShown("clickOnOkButton"));
    }

    TemporaryFolder overlay_;
};

TEST_F(UpgradeScreenTest, EveryLevelOfEveryCardChargesItsPriceSetsItsFlagAndMovesItsValue) {
    ASSERT_EQ(cardKinds().size(), 111);
    reachEveryLevel();
    // Cuts the table into pages of at most mostCardsOnPage cards, the last one taking the rest, so
    // that each card is shown and can be tapped.
    for (auto left = cardKinds(); !left.empty();) {
        const auto page = left.first(std::min(left.size(), ShopLayout::mostCardsOnPage));
        left = left.subspan(page.size());
        std::vector<std::string_view> names;
        for (const CardKind& kind : page) {
            names.push_back(kind.name);
            // A card that shares its levels may have been bought with an earlier page.
            store().setInt(kind.flag(1), 0);
            store().setInt(kind.flag(2), 0);
        }
        openWindowOf(names);
        for (const CardKind& kind : page) {
            SCOPED_TRACE(kind.name);
            expectLevelsToSell(kind);
        }
    }
    // The loop takes its keys from the card table itself, so it would pass even if a key changed
    // there. These literals pin the spelling under which purchases are stored.
    EXPECT_TRUE(store().isSet("UPGRADED_SHAWARMA_MEAT_WITH_BREAD_2"));
    EXPECT_TRUE(store().isSet("UNLOCK_SHAWARMA_PLATE_ONION_2"));
    EXPECT_TRUE(store().isSet("UPGRADED_COINS_UPGRADE_TANDOOR_2"));
    EXPECT_EQ(store().getInt("UPGRADE_HUMMUS_MAKING_COUNT"), 3);
    EXPECT_EQ(store().getInt("hummasUpdateCounter"), 2);
}

TEST_F(UpgradeScreenTest, EveryShippedWindowOpensAndIsTranslated) {
    reachEveryLevel();
    const playtest::ShippedBundles art;
    for (int table = 0; table < std::ssize(restaurantNames); ++table) {
        SCOPED_TRACE(table);
        screen().openWindow(table);
        for (const ShopLayout::Page& page : ShopLayout(table).pages) {
            // Tabs and titles are looked up by their own text, and the lookup has to give that
            // same text back.
            EXPECT_EQ(translate(page.tab), page.tab);
            for (const ShopCard& entry : page.cards)
                EXPECT_EQ(translate(entry.title), entry.title);
        }
    }
}

TEST_F(UpgradeScreenTest, AMistakeInAWindowIsReportedWithItsPlace) {
    reachEveryLevel();
    // Places count from 0, so the unknown name, second in the list, is reported at index 1.
    EXPECT_THAT([&] { openWindowOf({patty, "NoSuchUpgrade"}); },
                testing::ThrowsMessage<AssetError>(HasSubstr(R"(["cards"][1]["card"])")));
}

TEST_F(UpgradeScreenTest, TheDialogCountsLevelsInStarsOnlyForTheCardsThatShowThem) {
    reachEveryLevel();
    openWindowOf({"SteakUpgrade", patty});
    for (const auto& [name, hasStars] :
         {std::pair{"SteakUpgrade", false}, std::pair{patty, true}}) {
        tap(name);
        EXPECT_EQ(screen().details->stars.row().isShown(), hasStars) << name;
    }
}

TEST_F(UpgradeScreenTest, APurchaseShowsTheNextOfferIsReportedAndIsInTheKitchenAfterARestart) {
    // The first level costs 160, which leaves 210 of the 370 coins: enough for the next offer at
    // 200, so the card stays marked.
    openWindow(4, 370);
    const int price = PRICE_OF_CHINIES_RICE.get();
    const int fryingTime = TIMER_OF_COOKING_FRIES_BURGER_FRYER.get();
    tap(patty);
    EXPECT_THAT(dialogTexts(), IsSupersetOf({std::to_string(price), std::to_string(price + 2)}));
    // Drops the events reported so far, so that the one found below must come from the purchase.
    game().takeEvents();
    tap("clickOnOkButton");
    // The dialog has moved on to the second level: its price is 200, and it would raise the dish's
    // price by 2 once more.
    EXPECT_THAT(dialogTexts(), IsSupersetOf({std::string("200"), std::to_string(price + 4)}));
    EXPECT_THAT(takeEventNames(), Contains("item_updrade"));
    EXPECT_THAT(playtest::shownTexts(), Contains("210"));
    EXPECT_TRUE(isMarked(patty));
    // A pan, a plate and a faster fryer.
    setCoins(210 + 150 + 200 + 180);
    tap("ChangeSprite", 1);
    for (const char* name : {"Chinies_Rice_StoveUpgrade", plates, "FryerUpgrade"})
        buy(name);

    game().restart();
    // The three purchases cost 150 + 200 + 180 = 530 of the 740 coins.
    EXPECT_EQ(coins(), 210);
    EXPECT_EQ(PRICE_OF_CHINIES_RICE.get(), price + 2);
    EXPECT_EQ(TIMER_OF_COOKING_FRIES_BURGER_FRYER.get(), fryingTime - 1);
    playtest::enterLevel(game(), 4);
    game().wait(1);
    // A pan in any state but Locked counts as open, whether or not something is cooking on it.
    const auto isOpen = [](const Stove* pan) { return pan->state() != Stove::State::Locked; };
    EXPECT_EQ(std::ranges::count_if(stationsNamed<Stove>("BurgerPattyStove"), isOpen), 3);
    EXPECT_EQ(std::ranges::count(stationsNamed<Plate>("BurgerPlate"), false, &Plate::isLocked), 2);
    const auto shows = [](std::string_view name) {
        return Contains(testing::Field(&Image::sprite, sprite(name)));
    };
    EXPECT_THAT(
        stage().scene().getAll<Image>(),
        testing::AllOf(shows("burger_house/patty-tray-1"), shows("burger_house/fries-fryer-1")));
    // What the order bubbles show.
    EXPECT_EQ(ProductsGame::instance->getSprite("PATTY"), sprite("burger_house/patty-1"));
}

TEST_F(UpgradeScreenTest, TooFewCoinsLeadToTheShopAndTheDialogFollowsTheBalance) {
    // One coin short of the price of 160, hence the "1" in the dialog.
    openWindow(4, 159);
    buy(patty);
    EXPECT_EQ(coins(), 159);
    EXPECT_FALSE(isMarked(patty));
    EXPECT_THAT(dialogTexts(), IsSupersetOf({"You still need", "1"}));
    EXPECT_TRUE(isShown("clickOnGetFreeCoins"));
    EXPECT_THAT(takeEventNames(), Contains("shop_opened_upgrades"));

    // The coins change behind the open window, and a single step has to be enough for the marker
    // and the dialog to catch up.
    setCoins(160);
    game().step();
    EXPECT_TRUE(isMarked(patty));
    EXPECT_THAT(dialogTexts(), Not(Contains("You still need")));
}

TEST_F(UpgradeScreenTest, OkChargesNothingForNoCardALockedCardOrACompleteOne) {
    openWindow(4, 5000);
    tap("BBQSauceUpgrade");
    EXPECT_THAT(dialogTexts(), Contains("Unlock after Level 4"));
    // Calls the handler directly, since a locked card may offer no button to tap. The handler
    // itself has to refuse.
    screen().clickOnOkButton();

    tap(patty);
    tap("clickOnCrossButtn");
    // No node takes the tap once the dialog is closed. The direct call after the wait checks that
    // the handler has no card left to charge for either.
    EXPECT_EQ(game().tap("clickOnOkButton").taker, std::nullopt);
    game().wait(0.5);
    screen().clickOnOkButton();
    EXPECT_EQ(coins(), 5000);

    buy(patty);
    buy(patty);
    // Both paid levels are bought by now, so a third call must leave the balance at 5000 - 160 -
    // 200 = 4640.
    screen().clickOnOkButton();
    EXPECT_EQ(coins(), 5000 - 160 - 200);
}

TEST_F(UpgradeScreenTest, ADiscountLeavesTenCoinsButNeverGivesACardAway) {
    struct Case {
        int level, balance, price;
    };
    // At level 3 the fries card asks for the balance less ten coins: 250 gives 240, and 11 gives
    // 1. With 10 coins that would be 0, so the price of 200 stands, as it does with no coins and
    // at level 4.
    for (const auto [level, balance, price] :
         {Case{3, 250, 240}, {3, 11, 1}, {3, 10, 200}, {3, 0, 200}, {4, 250, 200}}) {
        openWindow(level, balance);
        EXPECT_EQ(priceOn(fries), price) << "level " << level << ", balance " << balance;
        // No card is tapped first: the fries card has selected itself, or the coins would not go
        // down.
        tap("clickOnOkButton");
        EXPECT_EQ(coins(), price <= balance ? balance - price : balance);
    }
}

TEST_F(UpgradeScreenTest, CardsThatShareAKeyNeverSellTheSameLevelTwice) {
    reachEveryLevel();
    setCoins(10000);
    openWindowOf({"JuiceJugUpgrade", "ConeUpgrade", fries});
    const int sodaTime = TIMER_OF_SODA_MACHINE.get();
    game().takeEvents();
    buy("JuiceJugUpgrade");
    EXPECT_EQ(TIMER_OF_SODA_MACHINE.get(), sodaTime + 1);
    // The jug's purchase has used up the first level for both cards, so the cone already asks for
    // the second.
    EXPECT_EQ(priceOn("ConeUpgrade"), 1700);
    // The window also holds the fries card, which must not be reported when another card is
    // bought.
    EXPECT_THAT(takeEventNames(), Not(Contains("Chinies_Rice_Salad_Upgrade_Upgraded")));
    buy("ConeUpgrade");
    EXPECT_TRUE(card("JuiceJugUpgrade").state().isUpgradedComplete);
}

TEST_F(UpgradeScreenTest, SomeCardsSelectThemselvesButNeverInAnotherWindow) {
    openWindow(6, 1000);
    EXPECT_THAT(dialogTexts(), Contains("Fries"));
    tap("clickOnChangeRack");
    EXPECT_THAT(dialogTexts(), Contains("Plates"));
    tap("ChangeSprite", 0);
    // Changing the tab by hand clears the selection instead of picking a card.
    EXPECT_FALSE(isShown("clickOnOkButton"));

    openWindowOf({"SteakUpgrade"});
    game().back();
    game().takeEvents();
    // The plates are reported though the written window has no such card, and opening that window
    // afterwards must select nothing.
    screen().upgradeAllITemStatus();
    EXPECT_THAT(takeEventNames(), Contains("PlateRiceScene2Upgrade_Upgraded"));
    screen().openWindow(0);
    EXPECT_FALSE(isShown("clickOnOkButton"));
}

TEST_F(UpgradeScreenTest, TheMapOffersUpgradesFromLevelThreeWhileAnyAreLeft) {
    selectLevel(2, 0);
    EXPECT_FALSE(isShown("clickOnUpgradeButton"));
    // Calls the handler directly, as the button is hidden. Below level 3 it must not open the
    // screen either.
    LevelManager::instance->clickOnBurgerHouseForUpgrade();
    EXPECT_FALSE(isShown("UpgradeScreen"));

    selectLevel(3, 0);
    EXPECT_TRUE(isShown("clickOnUpgradeButton"));
    EXPECT_TRUE(store().isSet("isThisLEvelUpgradeClicked3"));
    playtest::goToMap(game());
    tap("clickOnBurgerHouseForUpgrade");
    EXPECT_TRUE(isShown(fries));
    tap("clickOnContineuButton");
    EXPECT_TRUE(playtest::isAtMap());

    for (const CardKind& kind : cardKinds()) {
        store().setInt(levelReachedKey(kind.lock.level), 1);
        // The flag of the last paid level is enough to make a card count as complete.
        store().setInt(kind.flag(kind.paidLevels), 1);
    }
    playtest::openTargetScreen(game(), 3);
    EXPECT_FALSE(isShown("clickOnUpgradeButton"));
}

TEST_F(UpgradeScreenTest, TheShopperBuysEquipmentFirstAndReturnsToTheMap) {
    // The pan, both levels of the fryer and the soda machine, the plate; then one cheap card.
    selectLevel(4, 150 + 180 + 220 + 180 + 200 + 200 + 155);
    playtest::buyCards(game());
    EXPECT_TRUE(playtest::isAtMap());
    // 1285 coins less 1130 for the equipment leave 155, of which the cheap card takes 150.
    EXPECT_EQ(coins(), 5);
    EXPECT_TRUE(store().isSet(findCardKind(plates)->flag(1)));
    EXPECT_TRUE(store().isSet("unlock_Fryer2"));

    selectLevel(3, 3000);
    playtest::buyCards(game());
    // At level 3 this card asks for all but ten coins, 2990 of 3000 at first. The shopper has to
    // pass it over and still afford both levels of the patty.
    EXPECT_FALSE(store().isSet(findCardKind(fries)->flag(1)));
    EXPECT_TRUE(store().isSet(findCardKind(patty)->flag(2)));
}

} // namespace
} // namespace ladle
