/*
 * Follows raw items from a tap through placing, cooking and burning, and on to a plate or the bin.
 * The tests set out stoves with matching raw items, step the clock until the state of a stove
 * changes, and compare states, pictures, stored keys and the host's records. Loops over stoveKinds
 * hold the shared rules, while single tests cover locks, boosts, batches and special stoves.
 * Stored upgrades come before setOut, because the stations are prepared from them.
 */
#include "gameplay/stations/stove_manager.hpp"
#include "kitchen/counter_fixture.hpp"
#include "kitchen/stoves/raw_items.hpp"
#include "kitchen/stoves/stove_kinds.hpp"

namespace ladle {
namespace {

using State = Stove::State;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Stoves : public CounterFixture {
protected:
    // Seconds an item takes to settle on a stove before its cooking time counts.
    static constexpr double placing = 0.2;

    // Finds the raw item through the item that the stove cooks. A match must exist, since the
    // result is used unchecked.
    static std::string_view rawItemOf(const StoveKind& kind) {
        return std::ranges::find(rawItemKinds, kind.cooks, &RawItemKind::item)->name;
    }

    Stove& stove(std::size_t index = 0) const { return *kitchen().all<Stove>().at(index); }
    // Needs an item on the first stove.
    std::string itemPicture() const { return pictureOf(stove().itemOnStove()->node()); }
    bool shows(std::string_view part) const { return stove().node().find(part)->isShown(); }

    /// Seconds until the first stove's state changes.
    double waitForChange() {
        const State before = stove().state();
        int steps = 0;
        // Gives up after 1800 steps, so a state that never changes ends the wait instead of
        // hanging the test. Tests of stopped cooking rely on this.
        for (; steps < 1800 && stove().state() == before; ++steps)
            step();
        return steps * stepSeconds;
    }
};

TEST_F(Stoves, EveryStoveCooksBurnsAndIsEmptiedIntoTheBin) {
    for (const StoveKind& kind : stoveKinds) {
        // Kinds without a burning time cannot reach Burnt and are left out.
        if (!kind.burningTime)
            continue;
        SCOPED_TRACE(kind.name);
        // The host outlives each pass of the loop, so reports of the previous stove must go first.
        host_.sideTargetReports.clear();
        setOut({kind.name, rawItemOf(kind)});
        tapOn(rawItemOf(kind));
        // A tap while the item is being placed must neither remove it nor delay the cooking
        // measured next.
        tap(stove());
        // Dosa batter takes another 1.5 seconds to spread before it cooks.
        const double spreading = kind.name == "DosaStove" ? 1.5 : 0;
        EXPECT_NEAR(waitForChange(), placing + spreading + kind.cookingTime.get(), 0.06);
        EXPECT_THAT(lessons().ids, ElementsAre(kind.lesson));
        EXPECT_TRUE(shows("Ring"));
        EXPECT_NEAR(waitForChange(), kind.burningTime.get(), 0.02);
        EXPECT_EQ(stove().state(), State::Burnt);
        EXPECT_FALSE(shows("lid"));

        tap(stove());
        EXPECT_EQ(stove().state(), State::Free);
        // Emptying a burnt stove is reported at once and the arrival in the bin separately. The
        // second tap hits a free stove and adds nothing, and just the raw item on the counter
        // remains.
        EXPECT_THAT(host_.sideTargetReports, ElementsAre(burnt_));
        tap(stove());
        run(0.4);
        EXPECT_THAT(host_.sideTargetReports, ElementsAre(burnt_, binned_));
        EXPECT_EQ(itemsOn(kitchen()).size(), 1u);
    }
}

TEST_F(Stoves, BoostsReachEveryStoveAndLeaveTheFoodInSight) {
    for (const StoveKind& kind : stoveKinds) {
        if (!kind.burningTime)
            continue;
        SCOPED_TRACE(kind.name);
        setOut({kind.name, rawItemOf(kind)});
        kitchen().activeInstantCooking();
        kitchen().saveBurntPowerUp();
        tapOn(rawItemOf(kind));
        EXPECT_LT(waitForChange(), 0.35);
        // Watches for 120 × 0.1 = 12 seconds, so that any burnt or burning picture on the way is
        // caught, not just the final state.
        for (int tenth = 0; tenth < 120; ++tenth) {
            run(0.1);
            ASSERT_THAT(itemPicture(), ::testing::Not(::testing::HasSubstr("burn")));
        }
        EXPECT_EQ(stove().state(), State::Ready);
        EXPECT_EQ(stove().itemOnStove()->node().scale, uniform(1));
        EXPECT_EQ(pictureOf(stove().node()), "food-stove");
        EXPECT_FALSE(shows("Ring"));
    }
}

TEST_F(Stoves, OnlyItsTutorialLevelSparesAnItem) {
    const std::tuple<const char*, const char*, int, State> cases[] = {
        {"BurgerPattyStove", "BurgerPattyRaw", 1, State::Ready},
        {"BurgerPattyStove", "BurgerPattyRaw", 2, State::Burnt},
        {"KababStove", "Kabab", 21, State::Ready},
        {"BhajiStove", "Bhaji", 41, State::Burnt},
        {"JalaibiStove", "Jalaibi", 1, State::Burnt},
    };
    for (const auto& [kind, raw, level, state] : cases) {
        ItemsEconomy::instance->levelNumber = level;
        setOut({kind, raw});
        tapOn(raw);
        // Long enough for these items to cook and burn, so Ready afterwards means the level spared
        // the item.
        run(25);
        EXPECT_EQ(stove().state(), state) << kind << level;
    }
}

TEST_F(Stoves, ACopyGoesToTheFirstFreeOpenStoveOrIsLost) {
    // A stored value of 2 does not open stove 1. It stays locked between two open ones, and the
    // copies have to pass it by.
    store_.setInt(numbered(GameConstants::unlockPattyStoves, 1), 2);
    buy(GameConstants::unlockPattyStoves, 2);
    setOut({"PattyStove", "PattyStove", "PattyStove", "FishStove", "Patty"});
    for (int taps = 0; taps < 3; ++taps)
        tapOn("Patty");
    EXPECT_THAT(
        (std::vector{stove(0).state(), stove(1).state(), stove(2).state(), stove(3).state()}),
        ElementsAre(State::Cooking, State::Locked, State::Cooking, State::Free));
    // The raw item plus two copies. The third copy found no place, made no sound, and did not go
    // to the free fish stove.
    EXPECT_EQ(itemsOn(kitchen()).size(), 3u);
    EXPECT_EQ(timesHeard("item-tap"), 2);
    EXPECT_EQ(lessons().hintsEnded, 1);

    kitchen().manager<StoveManager>().doFreeStoves();
    // Time enough for a left-over routine to finish; clearing the stoves must leave no copy behind
    // and send nothing to the bin.
    run(20);
    EXPECT_EQ(itemsOn(kitchen()).size(), 1u);
    EXPECT_THAT(host_.sideTargetReports, IsEmpty());
}

TEST_F(Stoves, ALockedPanIsAbsentAndTheFirstIsAnnouncedToItsCard) {
    setOut({"BurgerPattyStove", "BurgerPattyStove", "PastaStove", "PastaStove"});
    EXPECT_TRUE(store_.isSet("UNLOCK_CHINIES_RICE_STOVE_0"));
    // The same lack of a purchase shows in two ways: the second burger pan is hidden, while the
    // second pasta stove stands there with a lock.
    EXPECT_FALSE(stove(1).node().isShown());
    EXPECT_TRUE(stove(3).parts().lockOfStove->isShown());
}

TEST_F(Stoves, ARefusedItemStopsFlashingButStillBurns) {
    setOut({"ShashlikStove", "Shashlik"});
    tapOn("Shashlik");
    waitForChange();
    // Half a second into Ready the flashing is close to its scorched colour. With no plate set out
    // the tap is refused, which brings back the plain colour but lets the burning go on.
    run(0.5);
    const Image& cooked = stove().itemOnStove()->cookedImage();
    EXPECT_NEAR(cooked.color.b, scorchColor.b, 0.02);
    tap(stove());
    run(0.7);
    EXPECT_EQ(cooked.color, Color{});

    const Color early = stove().parts().timer->fill().color;
    run(TIMER_OF_BURNING_SHASHLIK_STOVE.get() / 2.0);
    EXPECT_NE(stove().parts().timer->fill().color, early);
    waitForChange();
    // The reference was taken before burning: the same image now carries the burnt picture.
    EXPECT_EQ(pictureOf(cooked.node()), "food-burnt");
}

TEST_F(Stoves, APlateTakesTheUpgradedItemAndTheOvenGoesDark) {
    buy(GameConstants::UpgradePizzaDough, 2);
    setOut({"PizzaStove", "PizzaDoughRaw", "PizzaBoard"});
    EXPECT_EQ(ProductsGame::instance->getSprite("PD"), sprite("test/food-2"));
    PRICE_OF_PIZZA_DOUGH.set(33);
    tapOn("PizzaDoughRaw");
    // Level 2 changes both the raw picture on the stove and the product picture that the plate
    // shows later.
    EXPECT_EQ(itemPicture(), "food-raw-2");
    EXPECT_FALSE(shows("PizzaStoveLight"));
    waitForChange();
    EXPECT_TRUE(shows("PizzaStoveLight"));

    tap(stove());
    // Outlasts the burning, to show that the emptied oven leaves no smoke, ring or bin report
    // behind.
    run(20);
    EXPECT_EQ(stove().state(), State::Free);
    EXPECT_FALSE(shows("PizzaStoveLight") || shows("Ring") || shows("Smoke") || shows("lid"));
    EXPECT_TRUE(shows("ShadowOfPizza"));
    EXPECT_THAT(host_.sideTargetReports, IsEmpty());
    EXPECT_EQ(pictureOf(itemsOn(station("PizzaBoard")).at(0)->node()), "food-2");
    host_.orders = {"ITP1"};
    tapOn("PizzaBoard");
    run(1);
    EXPECT_THAT(host_.sales, ElementsAre(RecordingHost::Sale{"ITP1", 33}));
}

TEST_F(Stoves, TheShawarmaMeatsPlatePictureFollowsItsOwnKey) {
    // The two keys get different levels on purpose: the tray follows the first with picture 2, the
    // product on the plate follows the second with picture 1.
    buy(GameConstants::ShawarmaMeatUpgraded, 2);
    buy(GameConstants::ShawarmaMeatwithbreadUpgraded, 1);
    setOut({"ShawarmaMeat"});
    EXPECT_EQ(pictureOf(station("ShawarmaMeat").node()), "food-tray-2");
    EXPECT_EQ(ProductsGame::instance->getSprite("SHAWARMA_MEAT"), sprite("test/food-1"));
}

TEST_F(Stoves, FramesRunFromPlacingToBurnt) {
    setOut({"PooriStove", "Poori"});
    tapOn("Poori");
    std::vector<std::string> seen;
    // The picture is read before the step, so the frame shown right after the tap is kept. Repeats
    // are dropped, leaving the order in which the pictures first appeared.
    for (int steps = 0; steps < 1200; ++steps, step())
        if (std::ranges::find(seen, itemPicture()) == seen.end())
            seen.push_back(itemPicture());
    EXPECT_EQ(fmt::format("{}", fmt::join(seen, " ")),
              "food-raw-0 food-placing-0 food-placing-1 food-placing-2 food-cooking-0 "
              "food-cooking-1 food-cooking-2 food-floating-0 food-floating-1 food-floating-2 "
              "food-burnt food-burning-1 food-burning-2");
    EXPECT_EQ(itemPicture(), "food-burning-2");
}

TEST_F(Stoves, AnItemCookedWithinItsPlacingFramesFloatsUntilItBurns) {
    for (const StoveKind& kind : stoveKinds) {
        if (kind.build != StoveKind::Build::Frames)
            continue;
        SCOPED_TRACE(kind.name);
        setOut({kind.name, rawItemOf(kind)});
        kitchen().activeInstantCooking();
        tapOn(rawItemOf(kind));
        std::vector<std::string> seenWhileCooked;
        // Boosted cooking ends while the placing frames would still be running. The pictures
        // gathered during Ready must show none of those, and without the burn boost the item still
        // has to burn.
        for (int steps = 0; steps < 1800 && stove().state() != State::Burnt; ++steps) {
            step();
            if (stove().state() == State::Ready &&
                std::ranges::find(seenWhileCooked, itemPicture()) == seenWhileCooked.end())
                seenWhileCooked.push_back(itemPicture());
        }
        EXPECT_EQ(stove().state(), State::Burnt);
        EXPECT_EQ(fmt::format("{}", fmt::join(seenWhileCooked, " ")),
                  "food-floating-0 food-floating-1 food-floating-2");
    }
}

TEST_F(Stoves, TheWaffleMakerShutsAndTheRiceCookerTiltsItsCover) {
    setOut({"WaffoleMaker", "RiceCookerStove", "WaffoleBater", "MandiRice"});
    tapOn("WaffoleBater");
    tapOn("MandiRice");
    // The cover tilts as the rice goes in and lies flat again within a second.
    EXPECT_EQ(stove(1).parts().cover->rotation, -20);
    run(1);
    EXPECT_EQ(stove(1).parts().cover->rotation, 0);
    EXPECT_EQ(pictureOf(stove().node()), "food-stove-closed");
    // A closed waffle maker hides its item by scaling it to nothing, though the item is still on
    // the stove.
    EXPECT_EQ(stove().itemOnStove()->node().scale, uniform(0));
}

TEST_F(Stoves, ABatchFillsEveryFreePlateAndHoldsItsRawItemUntilOneIsServed) {
    buy(GameConstants::unlock_Fryer, 1);
    setOut({"FriesFryer", "Friess", "FriesPlateNew", "FriesPlateNew"});
    tapOn("Friess");
    run(TIMER_OF_COOKING_FRIES_BURGER_FRYER.get() + 1);
    EXPECT_EQ(station<Plate>("FriesPlateNew", 0).idOfProduct, "FR");
    EXPECT_EQ(station<Plate>("FriesPlateNew", 1).idOfProduct, "FR");
    // Both plates are full, so the fries stay where they are and the fryer remains free. A sale
    // empties one plate, and the same tap then starts a batch.
    tapOn("Friess");
    EXPECT_EQ(stove().state(), State::Free);

    host_.orders = {"FR"};
    tapOn("FriesPlateNew");
    run(1);
    tapOn("Friess");
    EXPECT_EQ(stove().state(), State::Cooking);
}

TEST_F(Stoves, TheYogurtMachinesLevelSetsItsCupsAndTheSharedTime) {
    for (int level = 0; level < 3; ++level) {
        if (level > 0)
            buy(GameConstants::UpgradePizzaCheeze, level);
        setOut({"FrozenYougurtMachine", "FrozebYogurtRaw", "FrozenYogurtPlate"});
        // Shares its timer with the fries fryer. Levels 0, 1 and 2 give 4, 3 and 2 seconds with 1,
        // 2 and 3 cups; the measured wait adds 0.3 seconds for placing.
        EXPECT_EQ(TIMER_OF_COOKING_FRIES_BURGER_FRYER.get(), 4 - level);
        tapOn("FrozebYogurtRaw");
        EXPECT_EQ(itemsOn(stove()).size(), level + 1u);
        EXPECT_NEAR(waitForChange(), 4.3 - level, 0.04);
        run(1);
        EXPECT_EQ(stove().parts().positionOfItem->childCount(), 0);
        EXPECT_EQ(station<Plate>("FrozenYogurtPlate").idOfProduct, "Y1");
    }
}

TEST_F(Stoves, TheFryerAppearsWithItsFries) {
    // Passing false leaves both stations hidden until the stored key for the fries is set; that
    // one key brings out the fryer too.
    setOut({"FriesFryer", "Friess"}, false);
    EXPECT_FALSE(stove().node().isShown() || station("Friess").node().isShown());
    store_.setInt("UnlockItemWithName_Friess", 1);
    setOut({"FriesFryer", "Friess"}, false);
    EXPECT_TRUE(stove().node().isShown() && station("Friess").node().isShown());
}

TEST_F(Stoves, CookingAndBurningAreStoppedEachInItsOwnTime) {
    setOut({"PattyStove", "Patty"});
    tapOn("Patty");
    // Stopping the burning while the item still cooks has no effect, nor has stopping the cooking
    // once it is ready, so the item ends up burnt.
    stove().stopBurnCoroutine();
    waitForChange();
    stove().stopCookCoroutine();
    waitForChange();
    EXPECT_EQ(stove().state(), State::Burnt);

    for (const State stopsIn : {State::Cooking, State::Ready}) {
        kitchen().manager<StoveManager>().doFreeStoves();
        tapOn("Patty");
        if (stopsIn == State::Ready)
            waitForChange();
        stove().stopCookCoroutine();
        stove().stopBurnCoroutine();
        // The matching routine was stopped, so this wait runs to its limit and the state stays as
        // it was.
        waitForChange();
        EXPECT_EQ(stove().state(), stopsIn);
    }
}

TEST_F(Stoves, TheOvenAloneTakesADoughAndLeavesWhatItCannotTake) {
    setOut({"PizzaStove", "PizzaDoughRaw", "PastaStove", "Pasta"});
    const auto place = [this](std::string_view raw) -> Handle<CookingItem> {
        CookingItem& copy = station<CookingItem>(raw).makeCopy();
        // Taken before the copy is handed over, so it can show afterwards whether the item still
        // exists.
        const Handle<CookingItem> placed = copy;
        kitchen().manager<StoveManager>().PlacePizzaInStove(copy);
        return placed;
    };
    EXPECT_TRUE(place("Pasta"));
    EXPECT_EQ(stove(1).state(), State::Free);
    const Handle<CookingItem> dough = place("PizzaDoughRaw");
    // The oven keeps its first dough, and the second is left in existence instead of being lost.
    EXPECT_TRUE(place("PizzaDoughRaw"));
    EXPECT_EQ(stove().itemOnStove(), dough.get());
}

} // namespace
} // namespace ladle
