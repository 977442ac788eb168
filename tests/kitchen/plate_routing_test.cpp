/*
 * Checks how items find their way onto plates, what a plate then counts as, and which lesson cues
 * go out. The tests build rows of plates, make morsels to stand in for food, and hand them to
 * PlateManager, PizzaBoardManager or ConeManager, mostly through the fixture's add(). The first
 * test walks the dishes table, which holds a complete build for the plate kinds; later ones cover
 * refusals, closed plates, batches and side plates. Whether a morsel survives is part of the
 * result, so it is held by a Handle where it may be destroyed.
 */
#include "kitchen/plate_fixture.hpp"
#include "kitchen/plates/routers.hpp"

#include <set>

namespace ladle {
namespace {

using enum Item;
using testing::ElementsAre;
using testing::IsEmpty;

using PlateRouting = PlateFixture;

// One item to add and what the plate should be after it. The steps of a dish build on one another,
// so their order is part of the test.
struct Step {
    Item item;
    // Given to the morsel as its nameOfItem, and later compared with the names in the product's
    // recipe.
    std::string_view name;
    /// What the plate can be served as afterwards; "" while it cannot be served.
    std::string_view product;
};

// A dish that needs a side plate names it second, so that plate() with index 0 is the plate on
// which the dish is built.
struct Dish {
    /// The dish's plate, then its side plate.
    std::vector<std::string_view> kinds;
    std::vector<Step> steps;
};

// clang-format off
const Dish dishes[] = {
    {{"BurgerPlate"}, {{BurgerBunRaw, "BUN2", ""}, {BurgerBunRaw, "BUN1", ""},
        {BurgerPattyRaw, "PATTY", "BU1"}, {BurgerSaladNew, "SALAD", "BU2"},
        {BurgerCheese, "CHEESE", "BU3"}}},
    {{"FriesPlateNew"}, {{Friess, "FRIES", "FR"}}},
    {{"PizzaBoard"}, {{PizzaDoughRaw, "PD", "ITP1"}, {PizzaVegies, "PV", "ITP2"},
        {PizzaMeet, "PM", "ITP3"}}},
    {{"PastaPlate"}, {{Pasta, "PASTA", "ITPA1"}, {PastaMeet, "PAM", "ITPA1"},
        {PastaGreenVegies, "PAGV", "ITPA2"}, {PastaTomatoVegies, "PATV", "ITPA4"}}},
    {{"FrozenYogurtPlate"}, {{FrozebYogurtRaw, "YOGURT", "Y1"}, {YogurtAdon, "YADON", "Y2"}}},
    {{"Cones"}, {{ChoclateIcecream, "ITC3", "ITC3"}}},
    {{"EggBeconPlate"}, {{RawBacon, "BACON", ""}, {RawEgg, "EGG", "EB1"},
        {ButterBread, "BUTTER_BREAD", "EB2"}, {Beans, "BEANS", "EB3"}}},
    {{"PanCakePlate"}, {{RawPanCake, "PANCAKE", "PC1"}, {PanCakeSyrup, "PAN_CAKE_SYRUP", "PC2"},
        {Berries, "PAN_CAKE_BARIES", "PC3"}}},
    {{"DounetPlate"}, {{RawDounet, "DN", "DD1"}, {DounetSauce, "DS", "DD2"},
        {DounetSprinkles, "DSK", "DD3"}, {DounetCoffe, "DC", "DD4"}}},
    {{"WaffolesPlates"}, {{WaffoleBater, "WF", "DW1"}, {WaffoleSyrup, "WS", "DW2"},
        {WaffoleFruits, "WFR", "DW3"}, {WaffoleIceCream, "WI", "DW4"}}},
    {{"DosaPlate"}, {{Dosa, "DOSA", "A1_1"}, {AdOn1_2, "DOSA_SALAD", "A2_1"},
        {AdOn3_2, "DOSA_SAUCE", "A3_1"}}},
    {{"PooriPlate", "OnionPlate"}, {{Bhaji, "BHAJI", ""}, {Poori, "POORI", "B1_1"},
        {AdOn4_2, "POORI_SALAD", "B2_1"}, {AdOn2_2, "POORI_SAUCE", "B3_1"}}},
    {{"PattyPlate"}, {{Patty, "STEAK", "A1"}, {AdOn3, "KETCHUP", "Garbage"},
        {AdOn1, "TOMATO_SALAD", "A3"}}},
    {{"FishPlate"}, {{Fish, "FISH", "B1"}, {AdOn2, "LETTUCE", "B2"}, {AdOn4, "FISH_SAUCE", "B3"}}},
    {{"ShashlikPlate"}, {{Shashlik, "SHASHLIK", "A1_0"}, {AdOn1_1, "ONION_SALAD", "A2_0"},
        {AdOn3_1, "BBQ_SAUCE", "A3_0"}}},
    {{"ChiniesRicePlate"}, {{AdOn2_1, "RICE_BUN_TOP", ""}, {AdOn2_1, "RICE_BUN_BOTTOM", ""},
        {BurgerSalad, "RICE_SALAD", ""}, {ChiniesRice, "RICE", "B2_0"},
        {AdOn4_1, "RICE_FRIES", "B3_0"}}},
    {{"JalaibiPlate", "SheeraPlate"}, {{Jalaibi, "JALEBI", "A1_2"}, {AdOn1_3, "KHEER", "A2_2"},
        {AdOn3_3, "GULAB_JAMUN", "A3_2"}}},
    {{"PrathaPlate"}, {{Pratha, "PARATHA", "Garbage"}, {Kabab, "KABAB", "B1_2"},
        {AdOn4_3, "PARATHA_SAUCE", "B2_2"}, {AdOn2_3, "PARATHA_SALAD", "B3_2"}}},
    {{"ShawarmaPlate", "FriesPlate"}, {{ShawarmaBread, "SHAWARMA_BREAD", ""},
        {ShawarmaMeat, "SHAWARMA_MEAT", "A1_3"}, {AdOn1_4, "SHAWARMA_SAUCE", "A2_3"},
        {AdOn4_5, "SHAWARMA_FRIES", "A3_3"}}},
    {{"MandiPlate"}, {{MandiRice, "MANDI_RICE", ""}, {AdOn2_4, "MANDI_SALAD", ""},
        {MandiMeat, "MANDI_MEAT", "B2_3"}, {AdOn4_4, "MANDI_SAUCE", "B3_3"}}},
};
// clang-format on

TEST_F(PlateRouting, EveryKindBuildsItsDishAndDrawsItAsTheOrderBubbleDoes) {
    // Gathers the kinds that the table uses. The check at the end fails when a plate kind is added
    // to the game without a dish here.
    std::set<std::string_view> covered;
    for (const Dish& dish : dishes) {
        SCOPED_TRACE(dish.kinds.front());
        covered.insert(dish.kinds.begin(), dish.kinds.end());
        buildPlates(dish.kinds);
        for (const Step& step : dish.steps) {
            // Every morsel costs 3, so a dish of five steps must end up with a price of 15.
            ASSERT_TRUE(add(step.item, step.name, 3)) << step.name;
            // A plate can be ready with a combination that is "Garbage", and a later item can
            // still turn it into a real product: steak and ketchup become "A3" with the tomato
            // salad.
            EXPECT_EQ(plate().isReady() ? plate().idOfProduct : "", step.product) << step.name;
        }
        EXPECT_EQ(plate().priceOfServingItem, 3 * std::ssize(dish.steps));

        // The recipe may begin with a name that has a picture of its own in the products. No
        // morsel stands for it, so it is taken off before the comparison with the layers, which
        // run from the bottom up.
        std::vector<std::string> recipe = data_->products.getIngridientsList(plate().idOfProduct);
        if (data_->products.getSprite(recipe.front()))
            recipe.erase(recipe.begin());
        EXPECT_EQ(layersOf(plate()), recipe);
        // A finished dish must have no room left for a second helping of its own items.
        for (const Step& step : dish.steps)
            EXPECT_FALSE(plate().wouldTake(step.item)) << step.name;
    }
    EXPECT_EQ(covered.size(), plateKinds().size());
}

TEST_F(PlateRouting, AnItemIsRefusedUntilItsTurnOrOnceItsPlaceIsTaken) {
    struct Case {
        std::string_view kind;
        std::vector<Item> onPlate;
        Item refused;
    };
    // The items in the middle must be accepted in that order before the last one is refused. The
    // burger needs both buns first, so one BurgerBunRaw is not enough for the patty.
    // PizzaDougSauce fills the place of PizzaDoughRaw. Jalaibi opens its dish in the table above,
    // yet is refused here, where no SheeraPlate has been built.
    const Case cases[] = {
        {"BurgerPlate", {BurgerBunRaw}, BurgerPattyRaw},
        {"BurgerPlate", {BurgerBunRaw, BurgerBunRaw}, BurgerSaladNew},
        {"BurgerPlate", {BurgerBunRaw, BurgerBunRaw, BurgerPattyRaw}, BurgerCheese},
        {"ChiniesRicePlate", {AdOn2_1}, ChiniesRice},
        {"PizzaBoard", {PizzaDoughRaw}, PizzaMeet},
        {"PizzaBoard", {PizzaDougSauce}, PizzaDoughRaw},
        {"Cones", {PistachioIcream}, ChoclateIcecream},
        {"EggBeconPlate", {RawEgg}, ButterBread},
        {"WaffolesPlates", {WaffoleBater, WaffoleSyrup}, WaffoleIceCream},
        {"ShawarmaPlate", {}, ShawarmaMeat},
        {"ShawarmaPlate", {ShawarmaBread}, AdOn1_4},
        {"MandiPlate", {MandiMeat}, AdOn2_4},
        {"PrathaPlate", {Pratha}, AdOn4_3},
        {"JalaibiPlate", {}, Jalaibi},
        {"PattyPlate", {Patty, AdOn1}, PattyBun},
        {"PattyPlate", {}, Fish},
    };
    for (const Case& test : cases) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the case.
        SCOPED_TRACE(fmt::format("case {}", &test - cases));
        buildPlates({test.kind});
        for (const Item item : test.onPlate)
            ASSERT_TRUE(add(item));
        EXPECT_FALSE(add(test.refused));
    }
}

TEST_F(PlateRouting, ItemsGoToTheFirstOpenPlateThatCanTakeThem) {
    // Opens the plate numbered 2. The plate numbered 1 comes first in the row but stays closed, so
    // the two dishes go to indexes 1 and 2.
    store_.setInt("UNLOCK_PLATE_2", 1);
    buildPlates({"PattyPlate"}, {1, 2, 0});
    for (const Item item : {Patty, AdOn1, Patty, AdOn1})
        EXPECT_TRUE(add(item, item == Patty ? "STEAK" : "TOMATO_SALAD"));
    EXPECT_TRUE(plate(0).isEmpty());
    EXPECT_EQ(plate(1).idOfProduct, "A2");
    EXPECT_EQ(plate(2).idOfProduct, "A2");
}

TEST_F(PlateRouting, RefusedToppingsAreDestroyedButCookedItemsAndRiceFriesStay) {
    buildPlates({"ChiniesRicePlate"});
    // A Handle turns false once its morsel is destroyed, so it can be asked after the call when a
    // plain reference could not.
    const Handle<Morsel> rice = morsel(ChiniesRice);
    const Handle<Morsel> fries = morsel(AdOn4_1);
    const Handle<Morsel> salad = morsel(BurgerSalad);
    // The plate has no bun yet, so it refuses all three. The rice does not land, and the loss of
    // the salad is not reported to the side target.
    plates().placeCookingItemInPlate(*rice);
    plates().adAdOn(*fries);
    plates().adAdOn(*salad);
    ASSERT_TRUE(rice);
    EXPECT_EQ(*rice->landings, 0);
    EXPECT_TRUE(fries);
    EXPECT_FALSE(salad);
    EXPECT_THAT(host_.sideTargetReports, IsEmpty());
}

TEST_F(PlateRouting, CuesAreSentInOrderAndSomeOnlyInTheirLevel) {
    struct Case {
        int level;
        std::string_view kind;
        std::vector<Item> items;
        std::vector<std::string> cues;
    };
    // The same two items give different cues on levels 3 and 5. In the pizza case the first
    // PizzaVegies comes before the dough and is refused without a cue, which leaves the one from
    // the second.
    const Case cases[] = {
        {3, "PattyPlate", {Patty, AdOn1}, {"A2", "A1"}},
        {5, "PattyPlate", {Patty, AdOn1}, {"A1", "A3"}},
        {123, "ShawarmaPlate", {ShawarmaBread, ShawarmaMeat}, {"A1_3", "A1_3", "A2_3"}},
        {47, "PooriPlate", {Bhaji, Poori, AdOn2_2}, {"B1_1", "B1_1", "B2_1", "B2_1"}},
        {17, "PizzaBoard", {PizzaVegies, PizzaDoughRaw, PizzaVegies}, {"ITP3"}},
        // A cue of the Sweet Bazaar's levels stays silent on the Shawarma Court's table.
        {125, "ShawarmaPlate", {ShawarmaBread, AdOn3_4}, {"A1_3"}},
        {90, "ShawarmaPlate", {ShawarmaBread, AdOn3_4}, {"A1_3", "A3_2"}},
    };
    for (const Case& test : cases) {
        // The cues depend on the level, so it is set before any item is added. The whole list is
        // compared, so each pass has to start with no cues from the one before.
        data_->economy.levelNumber = test.level;
        buildPlates({test.kind});
        for (const Item item : test.items)
            add(item);
        EXPECT_EQ(lessons().ids, test.cues) << "level " << test.level;
    }
}

TEST_F(PlateRouting, TheBunPairCuesOnceAndItsTopFollowsTheFilling) {
    buildPlates({"BurgerPlate"});
    add(BurgerBunRaw, "BUN2");
    EXPECT_THAT(lessons().ids, IsEmpty());
    add(BurgerBunRaw, "BUN1");
    EXPECT_THAT(lessons().ids, ElementsAre("BU1"));
    EXPECT_EQ(lessons().hintsEnded, 1);

    // The plate's "topBunStart" of [20, 22] becomes (20, -22), as y changes its sign. The top bun
    // moves to "topBunWithPatty" with the filling and to the plate's origin with the cheese, and
    // must stay the same node throughout.
    const Node& top = *plate().node().find("BUN2");
    EXPECT_EQ(top.position, (Vec2{20, -22}));
    add(BurgerPattyRaw);
    add(BurgerSaladNew);
    EXPECT_EQ(top.position, (Vec2{0, -5}));
    add(BurgerCheese);
    EXPECT_EQ(top.position, Vec2{});
}

TEST_F(PlateRouting, LooseBunsGoUnderneathAndChangeNeitherIdNorPrice) {
    // The buns come after the fish but lie below it, while the order names list them last. The
    // price stays at 7 and does not become 7 + 2 + 2.
    buildPlates({"FishPlate"});
    add(Fish, "FISH", 7);
    add(SausagesBun, "BUN", 2);
    add(SausagesBun, "BUN", 2);
    EXPECT_THAT(layersOf(plate()), ElementsAre("BUN", "BUN", "FISH"));
    EXPECT_THAT(plate().orderNames(), ElementsAre("FISH_PLATE", "FISH", "BUN", "BUN"));
    EXPECT_EQ(plate().idOfProduct, "B1");
    EXPECT_EQ(plate().priceOfServingItem, 7);
}

TEST_F(PlateRouting, ABatchFillsEveryFreePlateAndServingOneFreesTheRawItem) {
    data_->economy.levelNumber = 16;
    buildPlates({"FrozenYogurtPlate"}, {0, 1, 0});
    // Stands for the raw item on the counter. It is enlisted so that the kitchen can find it, and
    // locked as it would be while its batch is under way.
    Morsel& raw = morsel(FrozebYogurtRaw);
    kitchen().enlist(raw);
    raw.isClickable = false;

    const Handle<Morsel> batch = morsel(FrozebYogurtRaw, "YOGURT");
    // The batch itself is destroyed, yet both open plates are filled; the middle one, numbered 1,
    // is closed. The raw item stays locked until a serving makes room.
    EXPECT_TRUE(plates().placeCookingItemInPlate(*batch));
    EXPECT_FALSE(batch);
    EXPECT_TRUE(plate(0).isReady() && plate(1).isEmpty() && plate(2).isReady());
    EXPECT_THAT(lessons().ids, ElementsAre("Y1", "Y2", "Y1", "Y2"));
    EXPECT_FALSE(raw.isClickable);

    // The tap needs a waiting order to serve the plate, and the run gives the serving time to
    // finish.
    host_.orders = {"Y1"};
    tap(plate(2));
    run(0.6);
    EXPECT_TRUE(raw.isClickable);
}

TEST_F(PlateRouting, ABatchThatFindsNoPlateStillFreesItsMachineAndItsRawItem) {
    buildPlates({"FriesPlateNew"}, {1});
    Morsel& raw = morsel(Friess);
    kitchen().enlist(raw);
    raw.isClickable = false;

    const Handle<Morsel> batch = morsel(Friess);
    // Keeps the counter alive on its own, since the batch is destroyed by the call below. Its
    // single landing is counted even though no plate took it.
    const auto landings = batch->landings;
    EXPECT_FALSE(plates().placeCookingItemInPlate(*batch));
    EXPECT_FALSE(batch);
    EXPECT_EQ(*landings, 1);
    EXPECT_TRUE(raw.isClickable);
}

TEST_F(PlateRouting, ASidePlateKeepsItsItemUntilADishTakesIt) {
    buildPlates({"PooriPlate", "OnionPlate"});
    add(Poori, "POORI");
    // add() also taps the side plate after filling it. The dish still lacks its Bhaji, so neither
    // that tap nor the next one moves the salad.
    EXPECT_TRUE(add(AdOn4_2, "POORI_SALAD"));
    tap(plate(1));
    EXPECT_THAT(layersOf(plate(1)), ElementsAre("POORI_SALAD"));
    EXPECT_FALSE(add(AdOn4_2));

    add(Bhaji, "BHAJI");
    // With the Bhaji in place the same tap hands the salad over and frees the side plate. None of
    // these taps offers anything to a customer.
    tap(plate(1));
    EXPECT_EQ(plate(0).idOfProduct, "B2_1");
    EXPECT_TRUE(plate(1).isEmpty() && plate(1).wouldTake(AdOn4_2));
    EXPECT_THAT(host_.offers, IsEmpty());
}

TEST_F(PlateRouting, CheeseOnlyCuesAndThePizzaRouterLeavesOtherKindsAlone) {
    data_->economy.levelNumber = 43;
    buildPlates({"PizzaBoard"});
    auto& boards = kitchen().manager<PizzaBoardManager>();
    boards.placeCookingItemInPlate(morsel(PizzaDougSauce, "PD", 4));

    const Handle<Morsel> cheese = morsel(PizzaCheese, "CHEESE", 9);
    // The call for vegetables leaves a cheese untouched. The call for cheese uses it up and sends
    // its cue, but adds neither a layer nor its price of 9.
    boards.VegiesItemInBoard(*cheese);
    ASSERT_TRUE(cheese);
    boards.CheezItemInBoard(*cheese);
    EXPECT_FALSE(cheese);
    EXPECT_THAT(lessons().ids, ElementsAre("ITP2"));
    EXPECT_THAT(plate().orderNames(), ElementsAre("PB", "PD"));
    EXPECT_EQ(plate().priceOfServingItem, 4);
}

TEST_F(PlateRouting, ScoopsFillTheConesInOrderAndTheRestAreDestroyed) {
    // Cones numbered 1 and 2 are filled although this test unlocks nothing, unlike the plate
    // numbered 1 in the PattyPlate test. Two cones take two scoops, so the third has nowhere to
    // go.
    buildPlates({"Cones"}, {1, 2});
    auto& cones = kitchen().manager<ConeManager>();
    cones.placeCookingItemInPlate(morsel(PistachioIcream, "ITC2"));
    cones.placeCookingItemInPlate(morsel(StrawberryIcream, "ITC1"));
    const Handle<Morsel> third = morsel(ChoclateIcecream, "ITC3");
    cones.placeCookingItemInPlate(*third);
    EXPECT_EQ(plate(0).idOfProduct, "ITC2");
    EXPECT_EQ(plate(1).idOfProduct, "ITC1");
    EXPECT_FALSE(third);
}

} // namespace
} // namespace ladle
