/*
 * Checks the makers of side orders, from dispensers and ovens to jugs, along the path from
 * production through a holder to a sale. Most cases build a maker and three holders from a short
 * JSON layout, let simulated time pass, and read the parked items and the host's records. A table
 * of makers feeds the shared parameterised tests, while single tests cover what sets one maker
 * apart. Stored upgrades, timers and the level are set before building, since the kitchen takes
 * its starting state from them. Jugs differ in that they fill glasses which return to their places
 * after a sale.
 */
#include "kitchen/side_orders/cup_cakes.hpp"
#include "kitchen/side_orders/dispenser.hpp"
#include "kitchen/side_orders/jug.hpp"
#include "kitchen/side_orders/side_order_kinds.hpp"
#include "support/kitchen_fixture.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {

using Sales = std::vector<RecordingHost::Sale>;
using Ids = std::vector<std::string>;

// Allowance for a finished item to reach its holder, added on top of the making time.
constexpr double parkingSeconds = 0.7;
// Slightly longer than the host's own flight, so a sale is settled once this much time has run.
constexpr double flightSeconds = RecordingHost::flightSeconds + 0.05;

/// A maker, its holders and what the player may expect of them.
struct Line {
    std::string maker;
    std::string holder;
    // Prefix of the stored upgrade; the level bought is added to it as a number.
    std::string upgradeKey;
    std::string id;
    // Left empty for the oven, whose brownies are then expected to sell at PriceofBrowne.
    EconomyProperty price;
    EconomyProperty time;
    // True for makers that work as soon as they are built and take up work again after a sale; the
    // others need a tap.
    bool startsByItself;
    bool obeysInstantCooking;
    bool obeysAutoServe;
    // Soda appears twice because level 10 and level 11 differ in upgrade key and in whether
    // auto-serve sells the drink.
    int level = 1;
};

// clang-format off
const Line lines[] = {
    {"Jicer_Soda_Manager", "GlassHolder_Soda", "UNLOCK_JUICE_GLASSES_SODA_", "D1_0",
     PRICE_OF_SODA_COLD_DRINK, TIMER_OF_SODA_MACHINE, true, false, true, 10},
    {"Jicer_Soda_Manager", "GlassHolder_Soda", "unlockJugAndGlass", "D1_0",
     PRICE_OF_SODA_COLD_DRINK, TIMER_OF_SODA_MACHINE, true, false, false, 11},
    {"ShakeMachineManager", "ShakeGlassHolder", "UnlockShakeMachine", "DSHK",
     PRICE_OF_DONUT_COFFE, TIMER_OF_SODA_MACHINE, true, false, false},
    {"SugerCaneMachine", "GlassHolder_SugerCane", "UNLOCK_JUICE_SUGER_CANE_GLASSES_", "C1_2",
     PRICE_OF_JUICE_SUGER_CANE, TIMER_OF_JUICE_SUGER_CANE_MACHINE, true, true, true},
    {"Chatti_Lassi", "GlassHolder_Lassi", "UNLOCK_LASSI_GLASSES_", "C1_1",
     PRICE_OF_LASSI_GLASS, TIMER_OF_CHATTI_LASSI, true, true, true},
    {"CoffeeMachine", "CoffeeHolder", "UNLOCK_COFFEE_CUP_", "D1_3",
     PRICE_OF_COFFEE, TIMER_OF_COFFEE_MACHINE, true, true, true},
    {"CakeMaker", "CakeHolder", "UPGRADE_CAKE_MAKER_", "C1",
     PRICE_OF_CAKE, TIMER_OF_CAKE_MAKING, false, true, true},
    {"PieMaker", "PieHolder", "UPGRADE_PIE_MAKER_", "C1_0",
     PRICE_OF_PIE, TIMER_OF_PIE_MAKING, false, true, true},
    {"Oven", "CakeHolderDessertTable", "UPGRADE_CAKE_MAKER_", "DB",
     {}, TIMER_OF_CAKE_MAKING, false, false, false},
    {"Tandoor", "NanHolder", "UPGRADE_TANDOOR_", "D1_2",
     PRICE_OF_NAN, TIMER_OF_TANDOOR, false, true, true},
    {"GolGappyMaker", "GolGappyHolder", "UPGRADE_GOL_GAPPY_MAKER_", "D1_1",
     PRICE_OF_GOL_GAPPY, TIMER_OF_GOL_GAPPY_MAKING, false, true, true},
    {"HummusMaking", "HummusHolder", "UPGRADE_HUMMUS_MAKING_", "C1_3",
     PRICE_OF_HUMMUS, TIMER_OF_HUMMUS, false, true, true},
    {"Fryer", "FriesHolder", "UNLOCK_FRIES_PACKET_Soup", "FR",
     PRICE_OF_FRIES, TIMER_OF_FRYER, false, false, false},
};
// clang-format on

class SideOrders : public KitchenFixture {
protected:
    // Opens the second and third holders beside the first, which is open without a purchase.
    void buyBothLevels(std::string_view key) {
        buy(key, 1);
        buy(key, 2);
    }

    /// Every maker borrows the brownie's pictures and the milkshake's seven frames.
    void build(const Line& line) {
        ItemsEconomy::instance->levelNumber = line.level;
        // Drops the offers, orders and sales of an earlier kitchen, so a test may build several in
        // a row.
        host_ = {};
        // Doubled braces are fmt's way to write a literal brace. The two makers whose names end in
        // "Manager" get the shake art, the others the brownie art. Holders are listed from left to
        // right, which makes index 0 the one at x 150.
        buildThings(fmt::format(R"(
            {{"kind": "{}", "art": "{}", "frames": "shake-pour", "at": [[300, 420]],
              "nozzles": [[-56, 30], [0, 30], [56, 30]], "glassScale": 0.6, "head": [0, -59],
              "byDefaultUnlock": true}},
            {{"kind": "{}", "art": "shake", "at": [[150, 620], [300, 620], [450, 620]]}})",
                                line.maker, line.maker.ends_with("Manager") ? "shake" : "brownie",
                                line.holder),
                    "breakfast_club");
    }

    // Takes the first row with this name, so soda means level 10. The name must be in the table,
    // as the search result is dereferenced unchecked.
    void build(std::string_view makerName) {
        build(*std::ranges::find(lines, makerName, &Line::maker));
    }

    Maker& maker() const { return *kitchen().all<Maker>().front(); }
    // Gives null for a holder that has nothing parked.
    SideOrder* parked(std::size_t index = 0) const {
        return kitchen().all<Holder>().at(index)->parked();
    }
    long parkedCount() const {
        return std::ranges::count_if(kitchen().all<Holder>(), &Holder::parked);
    }

    // Reads the timer at the moment of the call, so a test that has changed it still waits long
    // enough.
    void finishRun() { run(maker().kind().time.get() + parkingSeconds); }

    // Makers that start by themselves are already at work after building, so for them this is just
    // a wait.
    void makeBatch() {
        if (maker().kind().start == MakerKind::Start::OnTap)
            tap(maker());
        finishRun();
    }

    // Replaces the pending orders with one for this item and waits until it has arrived. A made
    // item has left the kitchen by then, so its reference must not be used again; a jug's glass
    // lives on and goes home.
    void serve(SideOrder& item) {
        host_.orders = {item.product().id};
        tap(item);
        run(flightSeconds);
    }

    std::string frameShown() const { return maker().node().get<Image>()->sprite->name; }
};

class EveryMaker : public SideOrders, public ::testing::WithParamInterface<Line> {};

// The level is part of the test name because the two soda rows share a maker, and GoogleTest needs
// names that differ.
INSTANTIATE_TEST_SUITE_P(, EveryMaker, ::testing::ValuesIn(lines), [](const auto& info) {
    return numbered(info.param.maker, info.param.level);
});

TEST_P(EveryMaker, MakesOneInItsTimeAndSellsItOnce) {
    const Line& line = GetParam();
    build(line);
    const ProductsGame& catalogue = *ProductsGame::instance;
    EXPECT_TRUE(catalogue.getSprite(catalogue.getIngridientsList(line.id).front()));
    ASSERT_EQ(maker().isWorking(), line.startsByItself);
    if (!line.startsByItself)
        tap(maker());
    // Stops 0.1 seconds short to show that nothing comes out early; the next run adds the missing
    // 0.1 and the way to the holder.
    run(line.time.get() - 0.1);
    EXPECT_EQ(parkedCount(), 0);
    run(0.1 + parkingSeconds);
    ASSERT_EQ(parkedCount(), 1);
    EXPECT_EQ(parked()->node().worldPosition(), fromPixel({150, 620}));

    tap(*parked());
    EXPECT_EQ(host_.offers, Ids{line.id}) << "nobody wants it, so it stays";
    // Two orders wait, yet the second tap meets an item that is already on its way, so one order
    // must be left over.
    host_.orders = {line.id, line.id};
    tap(*parked());
    parked()->onTap();
    run(flightSeconds);
    const int price = line.price ? line.price.get() : ItemsEconomy::instance->PriceofBrowne;
    EXPECT_EQ(host_.sales, (Sales{{line.id, price}}));
    EXPECT_EQ(host_.orders.size(), 1);
    EXPECT_TRUE(kitchen().node().getAll<SideOrder>().empty());
    EXPECT_EQ(maker().isWorking(), line.startsByItself);
}

TEST_P(EveryMaker, FillsThreeHoldersOnceUpgradedAndDropsTheSurplus) {
    buyBothLevels(GetParam().upgradeKey);
    // Hummus takes the size of its batch from this count rather than from the bought levels alone.
    store().setInt(GameConstants::upgradeHummusMakingCount, 3);
    build(GetParam());
    makeBatch();
    ASSERT_EQ(parkedCount(), 3);

    // Frees one place of three. Whatever the next batch makes beyond that one place must vanish
    // without a bin report, leaving three items in all.
    serve(*parked(1));
    ASSERT_EQ(parkedCount(), 2);
    makeBatch();
    EXPECT_EQ(parkedCount(), 3);
    EXPECT_EQ(kitchen().node().getAll<SideOrder>().size(), 3);
    EXPECT_TRUE(host_.sideTargetReports.empty());
}

TEST_P(EveryMaker, ObeysOnlyItsBoosts) {
    const Line& line = GetParam();
    build(line);
    makeBatch();
    // Switched on after the first batch, so the boost acts on what is made next. The sale that
    // follows frees the holder, and makers that start by themselves begin again during the flight.
    kitchen().activeInstantCooking();
    serve(*parked());
    kitchen().autoServePowerUpisActive();
    host_.orders = {line.id};
    if (!line.startsByItself)
        tap(maker());
    run(0.15);
    EXPECT_EQ(parkedCount(), line.obeysInstantCooking ? 1 : 0);
    finishRun();
    run(flightSeconds);
    // One sale was made by hand. With auto-serve the next item adds another: the cake maker ends
    // at 2, the fryer at 1.
    EXPECT_EQ(host_.sales.size(), line.obeysAutoServe ? 2 : 1);
}

// Covers items parked before the boost begins. Hummus shows the difference: a fresh one sells
// itself according to the table above, while one already parked stays until it is tapped.
TEST_F(SideOrders, AutoServeTreatsWhatIsAlreadyParkedByItsKind) {
    const struct {
        const char* maker;
        bool servesItself;
        bool takesTaps;
    } cases[] = {{"Jicer_Soda_Manager", true, false}, {"CakeMaker", true, false},
                 {"CoffeeMachine", true, false},      {"Chatti_Lassi", true, true},
                 {"HummusMaking", false, true},       {"Oven", false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.maker);
        build(each.maker);
        makeBatch();
        kitchen().autoServePowerUpisActive();
        // No order is set yet, so the tap can at most leave an offer and the item stays for the
        // next step.
        tap(*parked());
        EXPECT_EQ(!host_.offers.empty(), each.takesTaps);
        host_.orders.assign(2, parked()->product().id);
        kitchen().serveReadyItems();
        // The repeated call must not use the second order, because the item is already leaving.
        kitchen().serveReadyItems();
        EXPECT_EQ(host_.orders.size(), each.servesItself ? 1 : 2);
    }
}

TEST_F(SideOrders, AGlassServedInMidHopFliesOnToItsCustomer) {
    build("Jicer_Soda_Manager");
    kitchen().autoServePowerUpisActive();
    host_.orders = {"D1_0"};
    // Ends 0.1 seconds before the flight would be over, counting the start of the hop as 0.2
    // seconds. The holder must not have pulled the glass back down by then.
    run(TIMER_OF_SODA_MACHINE.get() + 0.2 + RecordingHost::flightSeconds - 0.1);
    EXPECT_GT(parked()->node().worldPosition().y, 100);
}

TEST_F(SideOrders, TheOvenWaitsForABrownieToBeServedUnlessNoneWasParked) {
    build("Oven");
    makeBatch();
    tap(maker());
    EXPECT_FALSE(maker().isWorking());
    serve(*parked());
    EXPECT_TRUE(maker().canStart());

    // Built anew without holders, so no brownie is parked and the oven is free straight after its
    // batch.
    buildThings(R"({"kind": "Oven", "art": "brownie", "at": [[300, 420]]})", "breakfast_club");
    makeBatch();
    EXPECT_TRUE(maker().canStart());
}

TEST_F(SideOrders, CakesCanBeMadeAndClearedAtOnce) {
    buyBothLevels("UPGRADE_CAKE_MAKER_");
    build("CakeMaker");
    // Fills all three holders within the call, without any time passing and without the maker
    // counting as working.
    maker().serveCakeAuto();
    EXPECT_EQ(parkedCount(), 3);
    EXPECT_FALSE(maker().isWorking());
    kitchen().manager<DessertHolderManager>().doFreeSpaces();
    run(parkingSeconds);
    EXPECT_EQ(parkedCount(), 0);
    EXPECT_TRUE(kitchen().node().getAll<SideOrder>().empty());
}

TEST_F(SideOrders, AnIdleDispenserPoursAgainWhenToldAndAGlassCanBeRoutedAnew) {
    build("ShakeMachineManager");
    finishRun();
    ASSERT_FALSE(maker().isWorking());
    // The dispenser stopped with its first holder taken. Opening the second gives the glass
    // another place to go.
    kitchen().all<Holder>().at(1)->unlock();
    maker().start(kitchen().all<Nozzle>().front()->W8ForFill());
    finishRun();
    // No order exists, so the first holder is empty because its glass moved on to the second, not
    // because of a sale.
    EXPECT_FALSE(parked(0));
    EXPECT_TRUE(parked(1));

    kitchen().all<Dispenser>().front()->startPouingOfJuicer();
    EXPECT_EQ(std::ranges::count_if(kitchen().all<Nozzle>(), &Maker::isWorking), 1);
}

TEST_F(SideOrders, FramesFollowEachMakersPace) {
    build("PieMaker");
    makeBatch();
    EXPECT_EQ(frameShown(), "breakfast_club/shake-pour-2");
    tap(maker());
    EXPECT_EQ(frameShown(), "breakfast_club/shake-pour-3");

    // Set before building, as the coffee machine starts at once. The division drops the remainder:
    // an exact 13 / 7, about 1.86 seconds a frame, would still show frame 2 after 4.5 seconds.
    TIMER_OF_COFFEE_MACHINE.set(13);
    build("CoffeeMachine");
    run(4.5);
    EXPECT_EQ(frameShown(), "breakfast_club/shake-pour-4") << "13 s over 7 frames is 1 s each";

    build("CakeMaker");
    tap(maker());
    EXPECT_EQ(frameShown(), "breakfast_club/brownie-machine-closed-0");
    finishRun();
    EXPECT_EQ(frameShown(), "breakfast_club/brownie-machine-0");
}

TEST_F(SideOrders, HummusFollowsItsCountAndTellsTheLessons) {
    store().setInt(GameConstants::upgradeHummusMakingCount, 2);
    build("HummusMaking");
    makeBatch();
    EXPECT_EQ(parkedCount(), 2);
    EXPECT_EQ(lessons().ids, (Ids{"D1_2_Click", "D1_2_Click", "C1_3"}));

    lessons().hintsEnded = 0;
    // With no order waiting the hummus stays parked, so it can be tapped twice. The tap ends a
    // hint once the stored key says the lesson has been played.
    tap(*parked());
    EXPECT_EQ(lessons().hintsEnded, 0);
    store().setInt("hummusClickedTutorialPlayed", 1);
    tap(*parked());
    EXPECT_EQ(lessons().hintsEnded, 1);
}

TEST_F(SideOrders, TheTandoorWaitsForALevelToUnlockIt) {
    // Leaves out byDefaultUnlock, which build() sets, so the tandoor starts locked. The kitchen is
    // built again after the key is stored.
    constexpr auto tandoor =
        R"({"kind": "Tandoor", "art": "brownie", "frames": "shake-pour", "at": [[300, 420]]})";
    buildThings(tandoor, "breakfast_club");
    EXPECT_TRUE(maker().isLocked());
    store().setInt("UnlockItemWithName_Tandoor", 1);
    buildThings(tandoor, "breakfast_club");
    EXPECT_TRUE(maker().canStart());
}

TEST_F(SideOrders, ThePriceOfFriesFollowsTheLastPacketAndTheBonus) {
    store().setInt("UNLOCK_FRIES_PACKET_Soup1", 1);
    // Packet 2 is skipped on purpose: the price follows the last packet bought, without needing an
    // unbroken row. The bonus then lifts it from 12 to 15.
    store().setInt("UNLOCK_FRIES_PACKET_Soup3", 1);
    build("Fryer");
    EXPECT_EQ(PRICE_OF_FRIES.get(), 12);
    store().setInt("UNLOCK_FRIES_PACKET_UPGRADED_COINS_", 1);
    build("Fryer");
    EXPECT_EQ(PRICE_OF_FRIES.get(), 15);
}

TEST_F(SideOrders, TheFryerSteamsFromLevel125) {
    for (const int level : {124, 125}) {
        ItemsEconomy::instance->levelNumber = level;
        buildThings(R"({"kind": "CheckForFries", "at": [[300, 420]]})");
        // The steam is the first child of the fryer's node, hidden at level 124 and shown at 125.
        EXPECT_EQ(kitchen().node().find("CheckForFries")->child(0).isShown(), level == 125);
    }
}

TEST_F(SideOrders, ACupcakeNeedsAWaitingCustomerAndOnlyAnEmptyStockIsRefilled) {
    constexpr auto cupcake = R"({"kind": "CupCakes", "at": [[40, 312]]})";
    SET_GET_TOTAL_CUPCAKE_OF_GAME.add(2);
    buildThings(cupcake);
    const Station& cupCakes = station("CupCakes");
    tap(cupCakes);
    EXPECT_EQ(SET_GET_TOTAL_CUPCAKE_OF_GAME.get(), 2);

    host_.leastPatientCustomer = 1;
    // Three taps on a stock of two: the third finds nothing to give, and the label stays at 0.
    for (int taps = 0; taps < 3; ++taps)
        tap(cupCakes);
    EXPECT_EQ(host_.cupCakes.size(), 2);
    EXPECT_EQ(cupCakes.node().getAll<Label>().front()->text, "0");

    // The first build left a stock of 2 alone; this one finds 0 and fills it to 5.
    buildThings(cupcake);
    EXPECT_EQ(SET_GET_TOTAL_CUPCAKE_OF_GAME.get(), 5);
}

class Jugs : public SideOrders {
protected:
    /// Two of the three glasses are bought.
    void buildRow(std::string_view jug, std::string_view glass, std::string_view key) {
        // Level 1 opens the second glass; the third stays locked and therefore reads '-' in row().
        buy(key, 1);
        buildThings(fmt::format(R"(
            {{"kind": "GlassOneTouch", "art": "juice-board", "at": [[300, 420]]}},
            {{"kind": "{}", "art": "juice", "at": [[150, 620], [300, 620], [450, 620]]}},
            {{"kind": "{}", "art": "jug", "juice": "juice", "at": [[300, 420]],
              "pour": [60, -70], "glassScale": 0.5}})",
                                glass, jug),
                    "piazza");
    }

    JugGlass& glass(std::size_t index) const { return *kitchen().all<JugGlass>().at(index); }

    /// An 'F' for each full glass and a '-' for each other.
    std::string row() const {
        std::string marks;
        for (const JugGlass* each : kitchen().all<JugGlass>())
            marks += each->isFilled() ? 'F' : '-';
        return marks;
    }

    // The jug's own position is relative to its parent, so a zero vector means it hangs at its
    // starting point.
    bool isJugHome() const { return kitchen().node().find("Jug")->position == Vec2{}; }
};

TEST_F(Jugs, TheJuicerFillsOneGlassAfterTheOtherAndGoesHome) {
    // The juicer's time for one glass plus 0.55 seconds for the movement around it.
    const double oneFill = TIMER_OF_JUICER.get() + 0.55;
    buildRow("Juicer", "Glass", "UNLOCK_JUICE_GLASSES_");
    tap(glass(0));
    EXPECT_TRUE(host_.offers.empty());
    run(oneFill);
    EXPECT_EQ(row(), "F--");

    serve(glass(0));
    EXPECT_EQ(host_.sales, (Sales{{"D1", PRICE_OF_COLD_DRINK.get()}}));
    EXPECT_EQ(glass(0).node().worldPosition(), fromPixel({150, 620}));
    // Serving the first glass has already used flightSeconds of the second fill, so just the rest
    // is left to wait.
    run(oneFill - flightSeconds);
    EXPECT_EQ(row(), "-F-");
    run(oneFill + 0.4);
    EXPECT_EQ(row(), "FF-");
    EXPECT_TRUE(isJugHome());

    kitchen().autoServePowerUpisActive();
    host_.orders.assign(3, "D1");
    kitchen().serveReadyItems();
    // One glass was sold before. Two full ones go now and a refilled one follows, which makes 1 +
    // 2 + 1 = 4.
    run(oneFill + 2 * flightSeconds);
    EXPECT_EQ(host_.sales.size(), 4);
}

TEST_F(Jugs, UnderAutoServeTheJuicerCanServeItsFirstGlassAtOnce) {
    buildRow("Juicer", "Glass", "UNLOCK_JUICE_GLASSES_");
    kitchen().autoServePowerUpisActive();
    host_.orders = {"D1"};
    // The sale comes within a single flight, with no filling time before it.
    kitchen().all<Jug>().front()->serveDrinkAuto();
    run(flightSeconds);
    EXPECT_EQ(host_.sales.size(), 1);
}

TEST_F(Jugs, AFullGlassServesItselfFromAHolderAndComesHome) {
    store().setInt(GameConstants::autoServeCustomers, 1);
    buildThings(R"({"kind": "Glass", "art": "juice", "at": [[150, 620]]},
                   {"kind": "GlassHolder", "art": "juice", "at": [[450, 620]]})",
                "piazza");
    host_.orders = {"D1"};
    // There is no jug in this layout, so the glass is filled by hand before it is put on the
    // holder.
    glass(0).fillUp();
    kitchen().all<Holder>().front()->placeOnPosition(glass(0));
    run(parkingSeconds + flightSeconds);
    EXPECT_EQ(host_.sales.size(), 1);
    EXPECT_EQ(parkedCount(), 0);
    EXPECT_EQ(glass(0).node().worldPosition(), fromPixel({150, 620}));
}

TEST_F(Jugs, TheItalianJugFillsItsRowAtOnceAndOneTouchServesIt) {
    const double pouring = ItemsEconomy::instance->TimeOfPoring + 0.15;
    buildRow("JuiceJug", "JuiceGlass", "unlockJugAndGlass");
    // The extra 0.6 seconds apply to the first pour; a later refill needs the pouring time alone.
    run(0.6 + pouring);
    EXPECT_EQ(row(), "FF-");

    host_.orders.assign(3, "ITJ1");
    kitchen().autoServePowerUpisActive();
    kitchen().serveReadyItems();
    // Neither the boost nor the call moves these glasses. The tap on GlassOneTouch sends both full
    // ones at once, which uses two of the three orders.
    EXPECT_TRUE(host_.offers.empty());
    tap(station("GlassOneTouch"));
    run(flightSeconds);
    EXPECT_EQ(host_.sales.size(), 2);
    EXPECT_EQ(row(), "---");
    run(pouring);
    EXPECT_EQ(row(), "FF-") << "the jug's own pouring does not start them over";
    run(1.5);
    EXPECT_TRUE(isJugHome());
}

} // namespace

} // namespace ladle
