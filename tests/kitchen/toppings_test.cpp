/*
 * Plays the kitchen through taps and simulated time, then checks the orders, sales, pictures,
 * sounds and item names that result. A test usually buys upgrades or sets prices first, calls
 * setOut to build the stations it names, taps them and lets run pass the seconds the work takes.
 * The order matters: upgrades and prices are read from what stands when setOut is called, so a
 * test that needs another step calls setOut again. Passing false as setOut's last argument leaves
 * the stations locked unless the test unlocks them itself.
 */
#include "data/game_constants.hpp"
#include "gameplay/stations/stove.hpp"
#include "kitchen/counter_fixture.hpp"
#include "kitchen/toppings/topping_fryer.hpp"
#include "kitchen/toppings/topping_managers.hpp"

namespace ladle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Toppings : public CounterFixture {
protected:
    /// Cooks a raw item at once on the table's stove for it, and sends it to a plate.
    void cook(std::string_view raw, std::string_view stove) {
        // Instant cooking has to be on before the raw item lands on the stove, so that half a
        // second is enough. The last tap, on the stove, is what moves the food to a plate.
        station<Stove>(stove).isInstantCook = true;
        tapOn(raw);
        run(0.5);
        tapOn(stove);
    }
};

// Each row pairs a dish with the taps that make it, ending with the tap that serves it. A kind
// named twice in a row is tapped twice: AdOn4_1 is tapped once to start frying and once more to
// empty the fryer.
TEST_F(Toppings, TheRealStationsMakeEachPlatesRichestDish) {
    // What to tap, in this order.
    const std::pair<const char*, std::vector<std::string_view>> dishes[] = {
        {"A3", {"Patty", "PattyStove", "AdOn1", "AdOn3", "PattyPlate"}},
        {"B3", {"Fish", "FishStove", "AdOn2", "AdOn4", "FishPlate"}},
        {"A3_0", {"Shashlik", "ShashlikStove", "AdOn1_1", "AdOn3_1", "ShashlikPlate"}},
        {"B3_0",
         {"AdOn2_1", "ChiniesRice", "Chinies_Rice_Stove", "AdOn4_1", "AdOn4_1", "FriesHolderNew",
          "BurgerSalad", "ChiniesRicePlate"}},
        {"A3_1", {"Dosa", "DosaStove", "AdOn1_2", "AdOn3_2", "DosaPlate"}},
        {"B3_1",
         {"Poori", "PooriStove", "Bhaji", "BhajiStove", "AdOn4_2", "OnionPlate", "AdOn2_2",
          "PooriPlate"}},
        {"A3_2", {"Jalaibi", "JalaibiStove", "SheeraPlate", "AdOn1_3", "AdOn3_3", "JalaibiPlate"}},
        {"B3_2",
         {"Pratha", "PrathaStove", "Kabab", "KababStove", "AdOn4_3", "AdOn2_3", "PrathaPlate"}},
        {"A3_3",
         {"ShawarmaBread", "ShawarmaStove", "ShawarmaMeat", "ShawarmaMachineStove", "AdOn1_4",
          "AdOn4_5", "FriesPlate", "ShawarmaPlate"}},
        {"A3_3",
         {"ShawarmaBread", "ShawarmaStove", "AdOn3_4", "ShawarmaMeat", "ShawarmaMachineStove",
          "AdOn1_4", "ShawarmaPlate"}},
        {"B3_3",
         {"MandiRice", "RiceCookerStove", "MandiMeat", "MandiMeatStove", "AdOn2_4", "AdOn4_4",
          "MandiPlate"}},
        {"ITC1", {"StrawberryIcream", "Cones"}},
        {"ITC2", {"PistachioIcream", "Cones"}},
        {"ITC3", {"ChoclateIcecream", "Cones"}},
        {"ITP3", {"PizzaDoughRaw", "PizzaStove", "PizzaVegies", "PizzaMeet", "PizzaBoard"}},
        {"ITP2", {"PizzaDougSauce", "PizzaCheese", "PizzaVegies", "PizzaBoard"}},
        {"ITPA4",
         {"Pasta", "PastaStove", "PastaGreenVegies", "PastaTomatoVegies", "PastaMeet",
          "PastaPlate"}},
        {"DD4",
         {"RawDounet", "DounetStove", "DounetSauce", "DounetSprinkles", "DounetCoffe",
          "DounetPlate"}},
        {"DW4",
         {"WaffoleBater", "WaffoleMaker", "WaffoleSyrup", "WaffoleFruits", "WaffoleIceCream",
          "WaffolesPlates"}},
        {"BU3",
         {"BurgerBunRaw", "BurgerPattyRaw", "BurgerPattyStove", "BurgerSaladNew", "BurgerCheese",
          "BurgerPlate"}},
        {"Y2", {"FrozebYogurtRaw", "FrozenYougurtMachine", "YogurtAdon", "FrozenYogurtPlate"}},
        {"EB3",
         {"RawEgg", "EggStove", "RawBacon", "BaconStove", "ButterBread", "Beans", "EggBeconPlate"}},
        {"PC3", {"RawPanCake", "PanCakeStove", "PanCakeSyrup", "Berries", "PanCakePlate"}},
    };
    // Every dish gets a freshly built kitchen and a single order, so nothing left from one row can
    // help the next.
    for (const auto& [id, taps] : dishes) {
        SCOPED_TRACE(id);
        std::vector<std::string_view> kinds = taps;
        // One station is enough for repeated taps, so repeats are dropped from the layout but kept
        // in the taps. std::unique removes adjacent repeats alone, which suffices because the rows
        // repeat a kind just in neighbouring places.
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        setOut(kinds);
        kitchen().saveBurntPowerUp();
        host_.orders = {id};
        for (const std::string_view kind : taps) {
            tapOn(kind);
            // Eight seconds outlast the slower work timed further down, such as the four-second
            // fry and the five-second cut, so the next tap finds the station finished.
            run(8);
        }
        // An order leaves the list once its dish is served, so an empty list proves that the taps
        // built exactly this product.
        EXPECT_THAT(host_.orders, IsEmpty());
        // The ingredients are looked up while this row's stations still stand, and each name must
        // have a picture.
        for (const std::string& name : ProductsGame::instance->getIngridientsList(id))
            EXPECT_TRUE(ProductsGame::instance->getSprite(name)) << name;
    }
}

// The sale of 14 is the patty at 10 plus two bun halves at 2 each. The prices are set before
// setOut, which fixes them for the level.
TEST_F(Toppings, BothBunsArePaidForAtTheLevelsPriceAndASecondPairIsLost) {
    PRICE_OF_CHINIES_RICE.set(10);
    PRICE_OF_CHINIES_RICE_SAUCE.set(2);
    setOut({"BurgerBunRaw", "BurgerPattyRaw", "BurgerPattyStove", "BurgerPlate"});
    // This later price must have no effect. Were it read when the buns are tapped, the sale would
    // be 10 + 2 × 100 = 210.
    PRICE_OF_CHINIES_RICE_SAUCE.set(100);
    tapOn("BurgerBunRaw");
    // With one plate laid out there is no room for a second pair. It must not stay behind on its
    // own station, and the sale below must not charge for it.
    tapOn("BurgerBunRaw");
    EXPECT_THAT(itemsOn(station("BurgerBunRaw")), IsEmpty());
    cook("BurgerPattyRaw", "BurgerPattyStove");
    host_.orders = {"BU1"};
    tapOn("BurgerPlate");
    run(1);
    EXPECT_THAT(host_.sales, ElementsAre(RecordingHost::Sale{"BU1", 14}));
}

// The steps bought here can be traced in the picture names: food-on-2-1 carries the patty's step 2
// and the tomato's step 1, and food-2 the dosa sauce's step 2. Several steps differ on purpose, so
// a picture that followed another dish's step would show a different number.
TEST_F(Toppings, ThePlatePictureFollowsItsOwnLevelAndItsDishs) {
    buy(GameConstants::meatPattyUpgraded, 2);
    buy(GameConstants::unlockTomato, 1);
    buy(GameConstants::meatShashlikUpgraded, 2);
    buy(GameConstants::chiniesRiceUpgraded, 1);
    buy(GameConstants::unlockDosaSauce, 2);
    setOut({"AdOn1", "PastaMeet", "PizzaMeet", "AdOn3_2"}, false);
    const std::pair<const char*, const char*> pictures[] = {
        {"TOMATO_SALAD", "test/food-on-2-1"},
        {"PAM", "test/food-0"},
        {"PM", "test/food-on-1-0"},
        {"DOSA_SAUCE", "test/food-2"},
    };
    for (const auto& [name, picture] : pictures)
        EXPECT_EQ(ProductsGame::instance->getSprite(name)->name, picture);
}

TEST_F(Toppings, TheFirstShowingIsAnnouncedOnce) {
    // The lock is looked up anew on each call, because setOut builds the kitchen again between the
    // calls.
    const auto hasLock = [this] { return kitchen().node().find("lock")->isShown(); };
    setOut({"AdOn1", "PistachioIcream"}, false);
    EXPECT_FALSE(station("AdOn1").node().isShown());
    EXPECT_TRUE(hasLock());
    EXPECT_EQ(timesHeard("upgrade-item"), 0);

    // The first pass unlocks both stations and hears two announcements. The second lays out the
    // same, already seen stations: the count stays at two and no particles appear.
    for (const bool isFirst : {true, false}) {
        setOut({"AdOn1", "PistachioIcream"});
        EXPECT_FALSE(hasLock());
        EXPECT_EQ(timesHeard("upgrade-item"), 2);
        EXPECT_EQ(kitchen().node().find("unlockParticles") != nullptr, isFirst);
        // The particles of the first showing remove themselves within 1.6 seconds.
        run(1.6);
        EXPECT_FALSE(kitchen().node().find("unlockParticles"));
    }
}

// Promises a lesson for every node but does nothing when called upon, so a station that the
// kitchen holds back for a lesson stays held and can be observed.
class PromisingLessons : public LessonListener {
    void sendIDForTutorial(std::string_view) override {}
    void offTutorial() override {}
    bool willFree(const Node&) const override { return true; }
};

// Without a lesson that promises to free it, a newly shown station takes taps at once. With one,
// the first of the group waits while its companion is open.
TEST_F(Toppings, OnlyTheFirstOfAGroupWaitsAndOnlyForALessonThatWillCome) {
    setOut({"AdOn4_1"});
    EXPECT_TRUE(station("AdOn4_1").node().takesTaps);

    setOut({"Beans", "ButterBread"}, false);
    // The listener has to be in place before the items unlock, since the unlocking decides which
    // station waits. That is why the stations are laid out locked, unlocked through the store and
    // then refreshed by hand.
    kitchen().lessons = kitchen().node().add<PromisingLessons>();
    store_.setInt("UnlockItemWithName_Beans", 1);
    store_.setInt("UnlockItemWithName_ButterBread", 1);
    kitchen().UpgradeItemsAllItems();
    EXPECT_FALSE(station("Beans").node().takesTaps);
    EXPECT_TRUE(station("ButterBread").node().takesTaps);
}

TEST_F(Toppings, ACutTakesFiveSecondsAndFillsTheFreeSidePlates) {
    buy(GameConstants::unlockOnionPlate, 1);
    setOut({"AdOn4_2", "OnionPlate", "OnionPlate"}, false);
    // Buying the step is not enough to show the side plate; its item has to be unlocked too, which
    // the next setOut does.
    EXPECT_FALSE(station("OnionPlate").node().isShown());

    setOut({"AdOn4_2", "OnionPlate", "OnionPlate"});
    tapOn("AdOn4_2");
    run(2.5);
    // A tap halfway through must neither restart the cut nor play the sound again. A restart would
    // push the end to 7.5 seconds and fail the count of three below.
    tapOn("AdOn4_2");
    EXPECT_EQ(pictureOf(station("AdOn4_2").node()), "food-cutting-1");
    run(2.4);
    EXPECT_EQ(itemsOn(kitchen()).size(), 1u);
    run(0.2);
    EXPECT_EQ(itemsOn(kitchen()).size(), 3u);
    EXPECT_EQ(pictureOf(itemsOn(station("OnionPlate", 1)).at(0)->node()), "food-cut-0");
    EXPECT_EQ(pictureOf(station("AdOn4_2").node()), "food-tray-0");
    EXPECT_EQ(timesHeard("chopping"), 1);
}

TEST_F(Toppings, UpgradesAndInstantCookingShortenTheWork) {
    // Measures work by counting steps until the station stops. The limit of 600 steps ends the
    // loop for a station that would not finish, and setOut runs on each call so that a newly
    // bought upgrade applies.
    const auto secondsOfWork = [this](std::string_view kind, bool isInstant) {
        setOut({kind});
        if (isInstant)
            kitchen().activeInstantCooking();
        int steps = 0;
        for (tapOn(kind); steps < 600 && station<Topping>(kind).isWorking(); ++steps)
            step();
        return steps * stepSeconds;
    };
    EXPECT_NEAR(secondsOfWork("AdOn4_3", false), 2, 0.04);
    buy(GameConstants::upgradePrathaSauce, 1);
    EXPECT_NEAR(secondsOfWork("AdOn4_3", false), 1, 0.04);
    EXPECT_LT(secondsOfWork("AdOn4_3", true), 0.1);
    EXPECT_LT(secondsOfWork("AdOn4_5", true), 0.1);
    // The fryer is the exception: instant cooking leaves its four seconds as they are.
    EXPECT_NEAR(secondsOfWork("AdOn4_1", true), 4, 0.04);
}

TEST_F(Toppings, FriesFillTheOpenHoldersAndBurnWhenNoneIsFree) {
    buy(GameConstants::unlock_Fryer, 2);
    setOut({"AdOn4_1", "FriesHolderNew", "FriesHolderNew", "FriesHolderNew"});
    const auto& fryer = station<ToppingFryer>("AdOn4_1");
    // A holder without a portion returns null from fries().
    const auto holds = [this](std::size_t index) {
        return station<FriesHolderNew>("FriesHolderNew", index).fries() != nullptr;
    };
    // In each batch the first tap starts the fryer and the second, just after its four seconds,
    // empties it. The first batch fills the holders, so the second has nowhere to go and stays
    // Ready.
    for (int batch = 0; batch < 2; ++batch) {
        tap(fryer);
        run(4.1);
        tap(fryer);
    }
    tapOn("FriesHolderNew");
    EXPECT_THAT((std::vector{holds(0), holds(1), holds(2)}), ElementsAre(true, false, true));
    EXPECT_EQ(fryer.state(), ToppingFryer::State::Ready);

    // Waiting for the economy's own burning time keeps this right when that value changes. The
    // burnt batch is reported once, and a further tap bins it and frees the fryer.
    run(TIMER_OF_BURNING_FRIES_BURGER_FRYER.get());
    EXPECT_THAT(host_.sideTargetReports, ElementsAre(burnt_));
    tap(fryer);
    run(0.6);
    EXPECT_THAT(host_.sideTargetReports, ElementsAre(burnt_, binned_));
    EXPECT_EQ(fryer.state(), ToppingFryer::State::Free);
}

// Steps 1 and 2 are both bought, and the bun takes its name, price and picture from the higher
// one.
TEST_F(Toppings, ThePattyBunFollowsTheHighestStepOfThePatty) {
    buy(GameConstants::meatPattyUpgraded, 1);
    buy(GameConstants::meatPattyUpgraded, 2);
    setOut({"Patty", "PattyStove", "PattyBun", "PattyPlate"}, false);
    cook("Patty", "PattyStove");
    tapOn("PattyBun");
    // The bun is tapped after the patty but lies beneath it, so it is the first item on the plate.
    const TappingItems& bun = *itemsOn(station("PattyPlate")).front();
    EXPECT_EQ(bun.nameOfItem, "V-T");
    EXPECT_EQ(bun.priceOfItem, 8);
    EXPECT_EQ(pictureOf(bun.node()), "food-upgraded-1");
}

// At step 1 the plate keeps its ordinary holder; step 2 needs the long one, and the picture
// registered as FISH_PLATE has to change along with the station's.
TEST_F(Toppings, ASausageBunGoesUnderTheFishWhoseLastLookNeedsTheLongPlate) {
    buy(GameConstants::meatFishUpgraded, 1);
    setOut({"Fish", "FishPlate"});
    EXPECT_EQ(pictureOf(station("FishPlate").node()), "food-holder");

    buy(GameConstants::meatFishUpgraded, 2);
    setOut({"Fish", "FishStove", "SausagesBun", "FishPlate"});
    EXPECT_EQ(pictureOf(station("FishPlate").node()), "food-holder-long");
    EXPECT_EQ(ProductsGame::instance->getSprite("FISH_PLATE")->name, "test/food-holder-long");
    cook("Fish", "FishStove");
    tapOn("SausagesBun");
    EXPECT_EQ(itemsOn(station("FishPlate")).front()->nameOfItem, "V-P");
}

TEST_F(Toppings, AManagerSwitchesAndServesOnlyItsOwnFamily) {
    setOut({"Patty", "PattyStove", "AdOn1", "AdOn3", "PattyPlate"});
    const Plate& plate = station<Plate>("PattyPlate");
    cook("Patty", "PattyStove");
    // Switching off one manager must stop the tap on AdOn1 below and leave AdOn3 clickable, and a
    // manager asked for another family's topping must add nothing. The plate therefore stays at
    // A1.
    kitchen().manager<VegitableManager>().disableTouch();
    kitchen().manager<SweetManager>().adAdOn3InPlateAuto();
    tapOn("AdOn1");
    EXPECT_EQ(plate.idOfProduct, "A1");
    EXPECT_TRUE(station<Topping>("AdOn3").isClickable);

    // Serving automatically works even while touch is off: A1 becomes A2 with the first topping
    // and A3 with the sauce.
    kitchen().manager<VegitableManager>().adAdOn1InPlateAuto();
    EXPECT_EQ(plate.idOfProduct, "A2");
    kitchen().manager<SauceManager>().adAdOn3InPlateAuto();
    EXPECT_EQ(plate.idOfProduct, "A3");
    kitchen().manager<VegitableManager>().enableTouch();
    EXPECT_TRUE(station<Topping>("AdOn1").isClickable);
}

TEST_F(Toppings, ASauceFadesIntoItsCookedPicture) {
    setOut({"AdOn3"});
    Topping& sauce = station<Topping>("AdOn3");
    // The cooked picture is a child laid over the raw one. After the one-second fade the raw image
    // is fully transparent and the child fully opaque.
    sauce.FadeToCooked(1);
    run(1.1);
    EXPECT_EQ(sauce.node().get<Image>()->color.a, 0);
    EXPECT_EQ(pictureOf(sauce.node().child(0)), "food-cooked-0");
    EXPECT_EQ(sauce.node().child(0).get<Image>()->color.a, 1);
}

TEST_F(Toppings, TheFryerCanFollowTheEconomyAndFillOneHolderAtATime) {
    TIMER_OF_COOKING_FRIES_BURGER_FRYER.set(2);
    setOut({"AdOn4_1", "FriesHolderNew"});
    auto& fryer = station<ToppingFryer>("AdOn4_1");
    // The fryer takes the economy's time when this is called. It is then ready after 2.1 seconds
    // instead of the usual four.
    fryer.setCookingTime();
    tap(fryer);
    run(2.1);
    EXPECT_EQ(fryer.state(), ToppingFryer::State::Ready);

    // Handles are used because the second portion does not survive: the single holder takes the
    // first, the other is destroyed, and its handle then reads as empty.
    const Handle<Portion> first = fryer.node().addChild("First").add<Portion>(nullptr);
    const Handle<Portion> second = fryer.node().addChild("Second").add<Portion>(nullptr);
    fryer.AssigneToFriesHolders(*first);
    fryer.AssigneToFriesHolders(*second);
    EXPECT_EQ(station<FriesHolderNew>("FriesHolderNew").fries(), first.get());
    EXPECT_FALSE(second);
}

} // namespace
} // namespace ladle
