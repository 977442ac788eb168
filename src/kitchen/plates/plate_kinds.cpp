/*
 * Describes each kind of plate as one row of constant data: its names, its store keys, and the
 * slots with the items they take. Within a row the slots refer to each other by item, so that one
 * can come after another or stand in for it. Side plates are rows of their own, and the item of
 * each is taken by another plate's slot marked FromSidePlate. The cues tie a slot to lesson ids,
 * which TableLessons compares with the current level. Other code reaches the rows through the
 * whole list or by name, and nothing here changes at run time.
 */
#include "kitchen/plates/plate_kinds.hpp"

#include "data/game_constants.hpp"
#include "data/products_game.hpp"

#include <algorithm>

namespace ladle {

namespace {

namespace keys = GameConstants;
using enum Item;
using enum Arrival;
using enum PlateKind::Locked;
using enum PlateSlot::Role;

// The same factor of 1.3 on both axes, used as the squash of DosaPlate, FishPlate and
// ShashlikPlate; the other rows leave that member at its default. Changing the number changes
// those three plates together, so a plate that needs a size of its own should get its own value in
// its row. It has to stay constexpr, because the table below is constexpr and is built from it.
constexpr Vec2 swell = uniform(1.3f);

// clang-format off
constexpr PlateKind kinds[] = {
    // Burgers and fries
    {
        .name = "BurgerPlate",
        .nameOfItem = "BURGERPLATE",
        .unlockKey = keys::unlockScene2PlateRice,
        .locked = Hidden,
        .announcesFirstPlate = true,
        .tutorialKey = keys::ricePlateToturial,
        .combo = ProductsGame::Burger_Table_Burger,
        .slots = {{
            {.takes = BurgerBunRaw, .endsHint = true, .cues = {{{"BU1"}}}},
            {.takes = BurgerPattyRaw, .role = Main, .after = {BurgerBunRaw},
             .cues = {{{"BU1", 1}, {"BU2", 3}}}},
            {.takes = BurgerSaladNew, .after = {BurgerPattyRaw}, .cues = {{{"BU3", 4}}}},
            {.takes = BurgerCheese, .after = {BurgerSaladNew}},
            {.takes = BurgerBunRaw},
        }},
    },
    {
        .name = "FriesPlateNew",
        .nameOfItem = "FRIES_PLATE",
        .unlockKey = keys::unlock_Fryer,
        .combo = ProductsGame::friesComboId,
        .takesPortions = true,
        .slots = {{
            {.takes = Friess, .role = Main, .cues = {{{"FR"}}}},
        }},
    },

    // Italian
    {
        .name = "PizzaBoard",
        .nameOfItem = "PB",
        .unlockKey = keys::unlockPizzaBoard,
        .locked = Hidden,
        .combo = ProductsGame::PizzaComboId,
        .slots = {{
            {.takes = PizzaDoughRaw, .role = Main, .cues = {{{"ITP1", 11}, {"ITP2", 14}}}},
            {.takes = PizzaDougSauce, .role = Main, .insteadOf = PizzaDoughRaw},
            {.takes = PizzaCheese, .role = CueOnly, .after = {PizzaDoughRaw},
             .cues = {{{"ITP2", 43}}}},
            {.takes = PizzaVegies, .after = {PizzaDoughRaw}, .cues = {{{"ITP3", 17}}}},
            {.takes = PizzaMeet, .after = {PizzaVegies}},
        }},
    },
    {
        .name = "PastaPlate",
        .nameOfItem = "PASTA_PLATE",
        .unlockKey = keys::unlockPastaPlates,
        .locked = Hidden,
        .combo = ProductsGame::PastaComboID,
        .slots = {{
            {.takes = Pasta, .role = Main, .cues = {{{"ITPA1"}, {"ITPA2", 15}, {"ITPA1", 11}}}},
            {.takes = PastaGreenVegies, .after = {Pasta}, .cues = {{{"ITPA3", 18}}}},
            {.takes = PastaTomatoVegies, .after = {Pasta}},
            {.takes = PastaMeet, .after = {Pasta}, .cues = {{{"ITPA2", 16}}}},
        }},
    },
    {
        .name = "FrozenYogurtPlate",
        .nameOfItem = "YOGURT_PLATE",
        .unlockKey = keys::UpgradePizzaCheeze,
        .combo = ProductsGame::Yogurt,
        .takesPortions = true,
        .slots = {{
            {.takes = FrozebYogurtRaw, .role = Main, .cues = {{{"Y1"}, {"Y2", 16}}}},
            {.takes = YogurtAdon, .after = {FrozebYogurtRaw}},
        }},
    },
    {
        .name = "Cones",
        .nameOfItem = "CONE",
        .unlockKey = keys::unlockIceCones,
        .locked = Never,
        .tapEndsHint = true,
        .combo = ProductsGame::icecreamComboId,
        .slots = {{
            {.takes = StrawberryIcream, .role = Main, .cues = {{{"ITC1"}}}},
            {.takes = PistachioIcream, .role = Main, .insteadOf = StrawberryIcream,
             .cues = {{{"ITC1"}}}},
            {.takes = ChoclateIcecream, .role = Main, .insteadOf = StrawberryIcream,
             .cues = {{{"ITC1"}}}},
        }},
    },

    // Breakfast and dessert
    {
        .name = "EggBeconPlate",
        .nameOfItem = "EGG_BACON_PLATE",
        .unlockKey = keys::UnlockDonutPlate,
        .locked = Hidden,
        .combo = ProductsGame::EGGBACON,
        .slots = {{
            {.takes = RawEgg, .role = Main, .cues = {{{"EB1"}}}},
            {.takes = RawBacon, .cues = {{{"EB1"}, {"EB2", 32}}}},
            {.takes = ButterBread, .after = {RawEgg, RawBacon}, .cues = {{{"EB3", 34}}}},
            {.takes = Beans, .after = {ButterBread}},
        }},
    },
    {
        .name = "PanCakePlate",
        .nameOfItem = "PANCAKE_PLATE",
        .unlockKey = keys::UnlockWafflesPlate,
        .locked = Hidden,
        .combo = ProductsGame::PAN_CAKE,
        .slots = {{
            {.takes = RawPanCake, .role = Main, .cues = {{{"PC1"}, {"PC2", 33}}}},
            {.takes = PanCakeSyrup, .after = {RawPanCake}, .cues = {{{"PC3", 35}}}},
            {.takes = Berries, .after = {PanCakeSyrup}},
        }},
    },
    {
        .name = "DounetPlate",
        .nameOfItem = "DP",
        .unlockKey = keys::UnlockDonutPlate,
        .combo = ProductsGame::DonutComboId,
        .slots = {{
            {.takes = RawDounet, .role = Main, .cues = {{{"DD1"}, {"DD2", 82}}}},
            {.takes = DounetSauce, .after = {RawDounet}, .cues = {{{"DD3", 84}}}},
            {.takes = DounetSprinkles, .after = {DounetSauce}, .cues = {{{"DD4", 86}}}},
            {.takes = DounetCoffe, .after = {DounetSprinkles}},
        }},
    },
    {
        .name = "WaffolesPlates",
        .nameOfItem = "WP",
        .unlockKey = keys::UnlockWafflesPlate,
        .combo = ProductsGame::WaffoleComboId,
        .slots = {{
            {.takes = WaffoleBater, .role = Main, .cues = {{{"DW1"}, {"DW2", 83}}}},
            {.takes = WaffoleSyrup, .after = {WaffoleBater}, .cues = {{{"DW3", 85}}}},
            {.takes = WaffoleFruits, .after = {WaffoleSyrup}, .cues = {{{"DW4", 87}}}},
            {.takes = WaffoleIceCream, .after = {WaffoleFruits}},
        }},
    },

    // Dosa and poori
    {
        .name = "DosaPlate",
        .nameOfItem = "DOSA_PLATE",
        .unlockKey = keys::unlockDosaPlates,
        .tutorialKey = keys::dosaPlateToturial,
        .combo = ProductsGame::dosaComboId,
        .squash = swell,
        .servesItself = true,
        .slots = {{
            {.takes = Dosa, .role = Main, .cues = {{{"A2_1", 46}, {"A1_1"}}}},
            {.takes = AdOn3_2, .after = {Dosa}},
            {.takes = AdOn1_2, .after = {Dosa}, .cues = {{{"A3_1", 50}}}},
        }},
    },
    {
        .name = "PooriPlate",
        .nameOfItem = "POORI_PLATE",
        .unlockKey = keys::unlockPooriPlate,
        .tutorialKey = keys::pooriPlateToturial,
        .combo = ProductsGame::pooriComboId,
        .servesItself = true,
        .reminder = {.cue = {"B2_1", 47}, .holding = {Poori, Bhaji}},
        .slots = {{
            {.takes = Poori, .role = Main, .cues = {{{"B1_1"}}}},
            {.takes = Bhaji, .cues = {{{"B1_1"}}}},
            {.takes = AdOn2_2, .after = {Poori, Bhaji}},
            {.takes = AdOn4_2, .after = {Poori, Bhaji}, .arrival = FromSidePlate,
             .cues = {{{"B3_1", 52}}}},
        }},
    },
    {
        .name = "OnionPlate",
        .unlockKey = keys::unlockOnionPlate,
        .tutorialKey = keys::pooriSaladPlateToturial,
        .isSidePlate = true,
        .slots = {{
            {.takes = AdOn4_2, .cues = {{{"B2_1"}}}},
        }},
    },

    // Steak and fish
    {
        .name = "PattyPlate",
        .nameOfItem = "STEAK_PLATE",
        .unlockKey = keys::unlockPlates,
        .tutorialKey = keys::pattyPlateToturial,
        .combo = ProductsGame::steakComboId,
        .servesItself = true,
        .slots = {{
            {.takes = PattyBun, .role = LooseBun, .after = {Patty}, .before = AdOn1},
            {.takes = Patty, .role = Main, .cues = {{{"A2", 3}, {"A1"}}}},
            {.takes = AdOn1, .after = {Patty}, .cues = {{{"A3", 5}}}},
            {.takes = AdOn3, .after = {Patty}},
        }},
    },
    {
        .name = "FishPlate",
        .nameOfItem = "FISH_PLATE",
        .unlockKey = keys::unlockFishPlates,
        .tutorialKey = keys::fishPlateToturial,
        .combo = ProductsGame::fishComboId,
        .squash = swell,
        .servesItself = true,
        .slots = {{
            {.takes = SausagesBun, .role = LooseBun, .after = {Fish}},
            {.takes = AdOn2, .after = {Fish}, .cues = {{{"B3", 7}}}},
            {.takes = Fish, .role = Main, .cues = {{{"B2", 4}, {"B1"}}}},
            {.takes = AdOn4, .after = {Fish}},
        }},
    },

    // Skewers and rice burgers
    {
        .name = "ShashlikPlate",
        .nameOfItem = "SHASHLIK_PLATE",
        .unlockKey = keys::unlockScene2Plates,
        .tutorialKey = keys::shashlikPlateToturial,
        .combo = ProductsGame::shashlikComboId,
        .squash = swell,
        .servesItself = true,
        .slots = {{
            {.takes = AdOn3_1, .after = {Shashlik}},
            {.takes = Shashlik, .role = Main, .cues = {{{"A2_0", 3}, {"A1_0"}}}},
            {.takes = AdOn1_1, .after = {Shashlik}, .cues = {{{"A3_0", 5}}}},
        }},
    },
    {
        .name = "ChiniesRicePlate",
        .nameOfItem = "RICE_PLATE",
        .unlockKey = keys::unlockScene2PlateRice,
        .tutorialKey = keys::ricePlateToturial,
        .combo = ProductsGame::chiniesRiceComboId,
        .servesItself = true,
        .slots = {{
            {.takes = AdOn2_1, .cues = {{{"B1_0"}}}},
            {.takes = ChiniesRice, .role = Main, .after = {AdOn2_1},
             .cues = {{{"Fries", 4}, {"B1_0"}}}},
            {.takes = BurgerSalad, .after = {AdOn2_1}},
            {.takes = AdOn4_1, .after = {ChiniesRice}, .cues = {{{"B3_0", 7}}}},
            {.takes = AdOn2_1},
        }},
    },

    // Jalebi and paratha
    {
        .name = "SheeraPlate",
        .unlockKey = keys::unlockSheeraPlate,
        .tutorialKey = keys::sheeraPlateToturial,
        .isSidePlate = true,
        .slots = {{
            {.takes = Jalaibi, .cues = {{{"A1_2"}}}},
        }},
    },
    {
        .name = "JalaibiPlate",
        .nameOfItem = "JALEBI_PLATE",
        .unlockKey = keys::unlockJalaibiPlates,
        .tutorialKey = keys::jalaibiToturial,
        .combo = ProductsGame::jalaibiComboId,
        .servesItself = true,
        .slots = {{
            {.takes = Jalaibi, .role = Main, .arrival = FromSidePlate,
             .cues = {{{"A2_2", 86}, {"A1_2"}}}},
            {.takes = AdOn1_3, .after = {Jalaibi}, .cues = {{{"A3_2", 90}}}},
            {.takes = AdOn3_3, .after = {Jalaibi}},
        }},
    },
    {
        .name = "PrathaPlate",
        .nameOfItem = "PARATHA_PLATE",
        .unlockKey = keys::unlockPrathaPlate,
        .tutorialKey = keys::prathaPlateToturial,
        .combo = ProductsGame::prathaComboId,
        .servesItself = true,
        .slots = {{
            {.takes = Pratha, .role = Main, .cues = {{{"B2_2", 87}, {"B1_2"}}}},
            {.takes = AdOn4_3, .after = {Pratha, Kabab}, .cues = {{{"B3_2", 92}}}},
            {.takes = Kabab, .cues = {{{"B1_2"}}}},
            {.takes = AdOn2_3, .after = {Pratha, Kabab}},
        }},
    },

    // Shawarma and mandi
    {
        .name = "ShawarmaPlate",
        .nameOfItem = "SHAWARMA_PLATE",
        .unlockKey = keys::unlockShawarmaPlates,
        .tutorialKey = keys::shawarmaBreadToturial,
        .combo = ProductsGame::shawarmaComboId,
        .servesItself = true,
        .slots = {{
            {.takes = ShawarmaBread, .role = Half, .cues = {{{"A1_3"}}}},
            {.takes = ShawarmaMeat, .role = Half, .after = {ShawarmaBread},
             .cues = {{{"A1_3"}, {"A2_3", 123}}}},
            {.takes = AdOn3_4, .after = {ShawarmaBread}, .cues = {{{"A3_2", 90}}}},
            {.takes = AdOn4_5, .after = {ShawarmaMeat}, .insteadOf = AdOn3_4,
             .arrival = FromSidePlate, .cues = {{{"B3_1", 52}}}},
            {.takes = AdOn1_4, .after = {ShawarmaMeat}, .cues = {{{"A3_3", 125}}}},
        }},
    },
    {
        .name = "FriesPlate",
        .unlockKey = keys::unlockShawarmaPlate,
        .tutorialKey = keys::shawarmaPlateToturial,
        .isSidePlate = true,
        .slots = {{
            {.takes = AdOn4_5},
        }},
    },
    {
        .name = "MandiPlate",
        .nameOfItem = "MANDI_PLATE",
        .unlockKey = keys::unlockMandiPlate,
        .tutorialKey = keys::mandiPlateToturial,
        .combo = ProductsGame::mandiComboId2,
        .servesItself = true,
        .slots = {{
            {.takes = MandiRice, .role = Half, .cues = {{{"B1_3"}}}},
            {.takes = MandiMeat, .role = Half, .cues = {{{"B1_3"}, {"B2_3", 124}}}},
            {.takes = AdOn2_4, .after = {MandiRice}, .cues = {{{"B3_3", 127}}}},
            {.takes = AdOn4_4, .after = {MandiRice, MandiMeat}},
        }},
    },
};
// clang-format on

} // namespace

// For walking over all kinds. A row added to the table has to keep what the present rows keep: an
// item named in after, before or insteadOf is also taken by some slot of the same row. The
// position of a slot in the list does not tell when it is filled; PattyPlate lists its bun first
// although that comes after the Patty. An item may appear twice in a row, as BurgerBunRaw does at
// the bottom and the top of BurgerPlate, so code that looks up a slot by item can meet more than
// one.
std::span<const PlateKind> plateKinds() {
    // The span takes its length from the array, so a new row needs no count to be updated. It
    // refers to the table without copying it, and the table lives as long as the program, so
    // callers may keep the span or pointers to its rows. The rows are also ready before any
    // dynamic initialisation runs, which lets start-up code in other files read them.
    return kinds;
}

// The name is what tells the rows apart, since the store keys do not. BurgerPlate and
// ChiniesRicePlate share both unlockScene2PlateRice and ricePlateToturial, EggBeconPlate shares
// its unlock key with DounetPlate, and PanCakePlate shares its own with WaffolesPlates. Side
// plates have no nameOfItem and no combo, so a search by either of those would miss them. The
// result is null for a name that has no row, and the caller has to test for that before using it.
const PlateKind* findPlateKind(std::string_view name) {
    // Compares the whole name, with case, and in table order. That matters for FriesPlateNew and
    // FriesPlate, which are different kinds: the longer name stands earlier in the table, so a
    // match by prefix would return the wrong row for the shorter one. Names are unique today; if
    // two rows had the same name, the first would win and the second could be reached only through
    // plateKinds. The spelling must be copied as it stands, for example WaffolesPlates.
    const auto* found = std::ranges::find(kinds, name, &PlateKind::name);
    // Searching a plain array gives a pointer, and a failed search gives the one past the last
    // row. That pointer must not be read, so it is turned into null here. A pointer that was found
    // stays valid for the whole run, and two lookups of the same name give the same address, so
    // kinds can be compared by pointer.
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace ladle
