/*
 * Lists the upgrade cards in one compile-time array and lets other code walk it or look a card up
 * by name. A builder such as ingredient, stove or plates makes each row from a name, a pair of
 * unlock levels, a style and a flag key, mostly followed by the steps for sale, and chained calls
 * then adjust that row. At run time cardKinds hands out a view of the array, findCardKind scans
 * it, and flag joins a row's prefix and key with a level. The rows are constant, so no player
 * progress is kept in them.
 */
#include "upgrades/card_kind.hpp"

#include "engine/store.hpp"
#include "upgrades/card_rows.hpp"

#include <algorithm>

namespace ladle {
namespace {

using namespace cardRows;
using namespace GameConstants;
using enum CardKind::Style;
using enum CardKind::Habit;

// After the name: {level that unlocks it, level that its lock text names}. An ingredient's level
// is {price, effect}, with a third number where the dialog promises another step.
constexpr CardKind table[] = {
    // Steak, fish, shashlik and rice, whose cards the burgers share
    ingredient("SteakUpgrade", {1, 1}, Badge, meatPattyUpgraded, PRICE_OF_PATTY, {300, 2},
               {800, 2}),
    ingredient("FishUpgrade", {1, 1}, Badge, meatFishUpgraded, PRICE_OF_FISH, {300, 2}, {800, 2}),
    ingredient("ShashlikUpgrade", {1, 1}, Badge, meatShashlikUpgraded, PRICE_OF_SHASHLIK, {350, 2},
               {750, 2}),
    ingredient("Chinies_Rice_Upgrade", {1, 1}, Stars, chiniesRiceUpgraded, PRICE_OF_CHINIES_RICE,
               {160, 2}, {200, 2}),
    ingredient("Chinies_Rice_Sauce_Upgrade", {1, 1}, Stars, unlockChiniesRiceSauce,
               PRICE_OF_CHINIES_RICE_SAUCE, {180, 1}, {220, 1}),
    ingredient("Chinies_Rice_Salad_Upgrade", {2, 1}, Stars, unlockChinies_Rice_Salad,
               PRICE_OF_CHINIES_RICE_SALAD, {200, 1}, {230, 1})
        .discounted(3, 10)
        .with(SelectsWhenRefreshed),
    ingredient("Onion_Mix_Salad_Upgrade", {3, 2}, Stars, unlockOnionSalad, PRICE_OF_ONION_MIX_SALAD,
               {150, 1}, {200, 1}),
    ingredient("TomatoUpgrade", {3, 2}, Badge, unlockTomato, PRICE_OF_VEGITABLE_TOMATO_SALAD,
               {500, 1}, {800, 1}),
    ingredient("Fries_L_Upgrade", {4, 3}, Badge, unlockLettuce, PRICE_OF_VEGITABLE_LETTUCE_SALAD,
               {400, 1}, {700, 1}),
    ingredient("BBQSauceUpgrade", {5, 4}, Stars, unlockBBQSauce, PRICE_OF_BBQ_SAUCE, {200, 1},
               {220, 1}),
    ingredient("KitchupUpgrade", {5, 4}, Badge, unlockKitchup, PRICE_OF_KITCHUP, {500, 1},
               {900, 1}),
    ingredient("Sauce_R_Upgrade", {7, 6}, Badge, unlockSauce, PRICE_OF_SAUCE, {600, 1}, {1000, 1}),
    ingredient("BurgerSaladUpdate", {7, 6}, Badge, unlockBurgerSalad, PRICE_OF_Salad_Burger,
               {400, 1}, {700, 1}),

    // Pasta and pizza
    ingredient("PastaUpgrade", {1, 1}, Stars, UpgradePasta, PRICE_OF_PASTA_ITALIAN_TABLE, {600, 2},
               {1400, 2})
        .with(RefreshesWhenShown),
    ingredient("PastaMeetBallUpgrade", {13, 13}, Stars, UpgradePastaMeet, PRICE_OF_PASTA_MEET,
               {700, 2, 4}, {1500, 4, 8}),
    ingredient("PastaGreenVegiesUpgrade", {15, 15}, Stars, UpgradePastaGreenVegies,
               PRICE_OF_PASTA_GREEN_VEGIES, {650, 2, 4}, {1350, 4, 8}),
    ingredient("PastaTomatoesVegiesUpgrade", {18, 18}, Stars, UpgradePastaTomatoesVegies,
               PRICE_OF_PASTA_TOMATOES_VEGIES, {700, 2, 4}, {1300, 4, 8}),
    ingredient("PizzaDoughUpgrade", {1, 1}, Stars, UpgradePizzaDough, PRICE_OF_PIZZA_DOUGH,
               {550, 2}, {1100, 2}),
    ingredient("PizzaCheeseUpgrade", {13, 13}, Stars, UpgradePizzaCheeze, PRICE_OF_PIZZA_CHEEZE,
               {600, 2, 4}, {1600, 4, 8})
        .quantities({1, 2}, {2, 3}),
    ingredient("PizzaVegiesUpgrade", {14, 14}, Stars, UpgradePizzaVegies, PRICE_OF_PIZZA_VEGIES,
               {700, 2, 4}, {1250, 4, 8}),
    ingredient("PizzaMeetUpgrade", {17, 17}, Stars, UpgradePizzaMeet, PRICE_OF_PIZZA_MEET,
               {800, 2, 4}, {1200, 4, 8}),

    // Donuts and waffles, whose cards the breakfasts share
    ingredient("DonutsUpgrade", {31, 30}, Stars, UnlockDonutsRaw, PRICE_OF_DONUT_RAW, {900, 2},
               {1600, 4})
        .discounted(41, 10)
        .with(SelectsWhenShown),
    ingredient("DonutCoffeUpgrade", {1, 1}, Stars, UnlockDonutCoffe, PRICE_OF_DONUT_COFFE,
               {1050, 2}, {1850, 4})
        .discounted(41, 10),
    ingredient("DonutSyrupUpgrade", {33, 32}, Stars, UnlockDonutSyrup, PRICE_OF_DONUT_SYRUP_DESSERT,
               {950, 2}, {1950, 4})
        .discounted(41, 10),
    ingredient("DonutSprinkle", {35, 34}, Stars, UnlockDonutSprinkle, PRICE_OF_DONUT_SPRINKLES,
               {1200, 2}, {2100, 4})
        .discounted(41, 10),
    ingredient("WafflesUpgrade", {31, 30}, Stars, UnlockWafflesRaw, PRICE_OF_WAFFOLES_DESSERT_TABLE,
               {1000, 2}, {2350, 4})
        .discounted(41, 10),
    ingredient("WafflesIceCreamUpgrade", {1, 1}, Stars, UnlockWafflesIceCream,
               PRICE_OF_WAFFLE_ICECREAM, {1050, 2}, {2100, 4})
        .quantities({1, 1}, {2, 3})
        .discounted(41, 10),
    ingredient("WafflesSyrupUpgrade", {34, 33}, Stars, UnlockWafflesSyrup, PRICE_OF_WAFFLE_SYRUP,
               {1100, 2}, {2700, 4})
        .quantities({1, 1}, {2, 3})
        .discounted(41, 10),
    ingredient("WafflesfruitUpgrade", {36, 35}, Stars, unlockWafflesFruits, PRICE_OF_WAFFLE_FRUIT,
               {1400, 2}, {2700, 4})
        .discounted(41, 10),

    // Indian dishes
    ingredient("BhajiUpgrade", {1, 1}, Badge, bhajiUpgraded, PRICE_OF_BHAJI, {2000, 2}, {3000, 4}),
    ingredient("DosaUpgrade", {1, 1}, Badge, dosaUpgraded, PRICE_OF_DOSA, {2500, 2, 4},
               {4000, 2, 4})
        .quantities({4, 1}, {4, 1}),
    ingredient("DosaSaladUpgrade", {1, 1}, Badge, upgradeDosaSalad, PRICE_OF_DOSA_SALAD, {1700, 2},
               {2500, 4}),
    ingredient("DosaSauceUpgrade", {1, 1}, Badge, unlockDosaSauce, PRICE_OF_DOSA_SAUCE, {1500, 4},
               {2000, 2}),
    ingredient("PooriUpgrade", {1, 1}, Badge, pooriUpgraded, PRICE_OF_POORI, {2000, 4}, {3000, 4}),
    ingredient("PooriSaladUpgrade", {1, 1}, Badge, upgradePooriSald, PRICE_OF_POORI_SALAD,
               {2000, 2}, {5000, 4}),
    ingredient("PooriSauceUpgrade", {1, 1}, Badge, upgradePooriSauce, PRICE_OF_POORI_SAUCE,
               {1700, 4}, {2500, 2}),
    ingredient("PrathaUpgrade", {81, 81}, Badge, prathaUpgraded, PRICE_OF_PRATHA, {4000, 4, 8},
               {11500, 4, 8}),
    ingredient("KababUpgrade", {81, 81}, Badge, kababUpgraded, PRICE_OF_KABAB, {3300, 2, 4},
               {11000, 4, 8}),
    ingredient("JalaibiUpgrade", {81, 81}, Badge, jalaibiUpgraded, PRICE_OF_JALAIBI, {3300, 2, 8},
               {11500, 2, 8})
        .quantities({4, 1}, {4, 1}),
    ingredient("KheerUpgrade", {86, 86}, Badge, upgradeKheer, PRICE_OF_KHEER, {3000, 2, 4},
               {9500, 4, 8}),
    ingredient("PrathaSauceUpgrade", {87, 87}, Badge, upgradePrathaSauce, PRICE_OF_PRATHA_SAUCE,
               {3600, 4, 8}, {9000, 2, 4}),
    ingredient("GulabJamanUpgrade", {90, 90}, Badge, unlockGulabJaman, PRICE_OF_GULAB_JAMAN,
               {3300, 4, 8}, {10000, 2, 4}),
    ingredient("PrathaSaladUpgrade", {92, 92}, Badge, upgradePrathaSald, PRICE_OF_PRATHA_SALAD,
               {3200, 2, 4}, {10800, 4, 8}),

    // Arabic dishes
    ingredient("MandiMeatUpgrade", {1, 1}, Badge, mandiMeatUpgraded, PRICE_OF_MANDI_MEAT, {3300, 2},
               {12500, 2}),
    ingredient("MandiRiceUpgrade", {1, 1}, Badge, mandiRiceUpgraded, PRICE_OF_MANDI_RICE, {3100, 2},
               {14500, 2}),
    ingredient("MandiSaladUpgrade", {125, 126}, Badge, upgradeMandiSalad, PRICE_OF_MANDI_SALAD,
               {2800, 1}, {12250, 1}),
    ingredient("MandiSouceUpgrade", {127, 128}, Badge, upgradeMandiSauce, PRICE_OF_MANDI_SAUCE,
               {2900, 1}, {12250, 1}),
    ingredient("shawarmaBreadUpgrade", {1, 1}, Badge, shawarmaBreadUpgraded,
               PRICE_OF_SHAWARMA_BREAD, {3300, 2}, {9900, 2})
        .alsoSets(ShawarmaMeatwithbreadUpgraded),
    ingredient("shawarmaMeatUpgrade", {1, 1}, Badge, ShawarmaMeatUpgraded, PRICE_OF_SHAWARMA_MEAT,
               {3500, 2}, {14550, 2}),
    ingredient("ShawarmaSouceUpgrade", {123, 124}, Badge, upgradeShawarmaSauce,
               PRICE_OF_SHAWARMA_SAUCE, {2700, 2, 4}, {13550, 4, 8}),
    ingredient("ShawarmaFriesUpgrade", {124, 125}, Badge, unlockShawarmaFries,
               PRICE_OF_SHAWARMA_FRIES, {2400, 2}, {11500, 4})
        .alsoSets(unlockShawarmaPlate),

    // Stoves
    stove("SteakStoveUpgrade", {1, 1}, Badge, unlockPattyStoves, TIMER_OF_COOKING_PATTY_STOVE,
          TIMER_OF_BURNING_PATTY_STOVE, {100, 800})
        .discounted(3, 8),
    stove("FishStoveUpgrade", {1, 1}, Badge, unlockFishStoves, TIMER_OF_COOKING_FISH_STOVE,
          TIMER_OF_BURNING_FISH_STOVE, {200, 800})
        .discounted(5, 7),
    stove("Chinies_Rice_StoveUpgrade", {1, 1}, Stars, unlock_Chinies_Rice_Stoves,
          TIMER_OF_COOKING_CHINIES_RICE_STOVE, TIMER_OF_BURNING_CHINIES_RICE_STOVE, {150})
        .secondStationOnly(),
    stove("ShashlikStoveUpgrade", {1, 2}, Stars, unlockShashlikStoves,
          TIMER_OF_COOKING_SHASHLIK_STOVE, TIMER_OF_BURNING_SHASHLIK_STOVE, {70, 750}),
    stove("BhajiStoveUpgrade", {1, 1}, Badge, unlockBhajiStoves, TIMER_OF_COOKING_BHAJI_STOVE,
          TIMER_OF_BURNING_BHAJI_STOVE, {2000, 3000}),
    stove("DosaStoveUpgrade", {1, 1}, Badge, unlockDosaStoves, TIMER_OF_COOKING_DOSA_STOVE,
          TIMER_OF_BURNING_DOSA_STOVE, {2000, 3000}),
    stove("PooriStoveUpgrade", {1, 1}, Badge, unlockPooriStove, TIMER_OF_COOKING_POORI_STOVE,
          TIMER_OF_BURNING_POORI_STOVE, {2500, 4000}),
    stove("JalaibiStoveUpgrade", {81, 81}, Badge, unlockJalaibiStove,
          TIMER_OF_COOKING_JALAIBI_STOVE, TIMER_OF_BURNING_JALAIBI_STOVE, {4800, 10000}),
    stove("KababStoveUpgrade", {81, 81}, Badge, unlockKababStoves, TIMER_OF_COOKING_KABAB_STOVE,
          TIMER_OF_BURNING_KABAB_STOVE, {4900, 12500}),
    stove("PrathaStoveUpgrade", {81, 81}, Badge, unlockPrathaStove, TIMER_OF_COOKING_PRATHA_STOVE,
          TIMER_OF_BURNING_PRATHA_STOVE, {5200, 11900}),
    stove("ShawarmaBreadStoveUpgrade", {1, 1}, Badge, unlockShawarmaStove,
          TIMER_OF_COOKING_SHAWARMA_STOVE, TIMER_OF_BURNING_SHAWARMA_STOVE, {4300, 13700})
        .discounted(3, 8),
    stove("ShawarmaMeatStoveUpgrade", {1, 1}, Badge, unlockShawarmaMeatStove,
          TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE, TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE, {3800, 12200})
        .discounted(3, 8),
    stove("mandiMeatStoveUpgrade", {1, 1}, Badge, unlockMandiMeatStoves,
          TIMER_OF_COOKING_MANDI_MEAT_STOVE, TIMER_OF_BURNING_MANDI_MEAT_STOVE, {4300, 13700})
        .discounted(3, 8),
    stove("mandiRiceStoveUpgrade", {1, 1}, Badge, unlockRiceCookerStove,
          TIMER_OF_COOKING_RICE_STOVE, TIMER_OF_BURNIG_RICE_STOVE, {2300, 13500})
        .discounted(5, 7),
    stove("FryerUpgrade", {1, 1}, Stars, unlock_Fryer, TIMER_OF_COOKING_FRIES_BURGER_FRYER,
          TIMER_OF_BURNING_FRIES_BURGER_FRYER, {180, 220}),
    stove("DonutStovesUpgrade", {1, 1}, Stars, unlockDonutStove, TIMER_OF_COOKING_DONUT_STOVE,
          TIMER_OF_BURNING_DONUT_STOVE, {1400, 2300})
        .burnsLaterBy(1)
        .discounted(31, 10),
    stove("WafflesStoveUpgrade", {1, 1}, Stars, UnlockWafflesStove, TIMER_OF_COOKING_WAFFLE_MAKER,
          TIMER_OF_BURNING_WAFFLE_MAKER, {1200, 2300})
        .burnsLaterBy(1)
        .discounted(31, 10),
    stove("PastaStoveUpgrade", {1, 1}, Stars, unlockPastaStove, TIMER_OF_COOKING_PASTA_STOVE,
          TIMER_OF_BURNING_PASTA_STOVE, {650, 1450})
        .discounted(3, 8),
    stove("PizzaStoveUpgrade", {1, 1}, Stars, unlockPizzaoven, TIMER_OF_COOKING_PIZZA_OVEN,
          TIMER_OF_BURNING_PIZZA_OVEN, {500, 900})
        .discounted(3, 8),

    // Machines
    machine("CakeMakerUpgrade", {1, 1}, Stars, upgradeCakeMaker, TIMER_OF_CAKE_MAKING, {300, 1100}),
    machine("JuicerMachineUpgrade", {1, 1}, Badge, unlockJuiceGlasses, TIMER_OF_JUICER, {350, 1100})
        .discounted(8, 7),
    machine("SodaMachineUpgrade", {1, 1}, Stars, unlockSodaGlasses, TIMER_OF_SODA_MACHINE,
            {180, 200}),
    machine("JuiceJugUpgrade", {11, 11}, Stars, unlockJugAndGlass, TIMER_OF_SODA_MACHINE)
        .selling({{800, 1, {0, 2}, {1, 2}}, {1500, 1, {0, 2}, {2, 3}}})
        .discounted(4, 10),
    machine("IceCreamMachineUpgrade", {1, 1}, Badge, unlockIceCreamGlasses, TIMER_OF_ICE_CREAM)
        .selling(
            {{400, -2, {0, -2}, {1, 2}}, {800, -2, {0, -2}, {2, 3}}, {1030, -2, {0, -1}, {2, 3}}}),
    machine("GolGappy_MakerUpgrade", {1, 1}, Badge, upgradeGolGappyMaker, TIMER_OF_GOL_GAPPY_MAKING,
            {2500, 4000}),
    machine("HummusMakerUpgrade", {1, 1}, Badge, upgradeHummusMaking, TIMER_OF_HUMMUS,
            {4300, 14000})
        .discounted(7, 10)
        .counts(upgradeHummusMakingCount, 1),
    machine("Lassi_Chatti_Upgrade", {1, 1}, Badge, unlockLassiGlasses, TIMER_OF_CHATTI_LASSI,
            {2500, 4000}),
    machine("PieMakerUpgrade", {1, 1}, Badge, upgradePieMaker, TIMER_OF_PIE_MAKING, {400, 1100}),
    machine("TandoorUpgrade", {84, 84}, Badge, upgradeTandoor, TIMER_OF_TANDOOR, {4800, 14500}),
    machine("TurkishTeaUpgrade", {1, 1}, Badge, unlockCoffee_Cups, TIMER_OF_COFFEE_MACHINE,
            {6500, 17500})
        .discounted(8, 7),
    machine("JuiceSugerCaneMachineUpgrade", {81, 81}, Badge, unlockJuice_Suger_Cane_Glasses,
            TIMER_OF_JUICE_SUGER_CANE_MACHINE, {5000, 13500}),

    // What the machines make
    coins("CakeCoinsUpgrade", {1, 1}, Badge, upgradeCakeMaker, PRICE_OF_CAKE, {600, 2}, {900, 2}),
    coins("GlassCoinsUpgrade", {1, 1}, Badge, unlockJuiceGlasses, PRICE_OF_COLD_DRINK, {600, 2},
          {900, 2}),
    coins("SodaGlassCoinsUpgrade", {1, 1}, Stars, unlockSodaGlasses, PRICE_OF_SODA_COLD_DRINK,
          {150, 2}, {200, 2}),
    coins("ConeUpgrade", {11, 11}, Stars, unlockJugAndGlass, PRICE_OF_JUG_ITALIAN_TABLE, {750, 2},
          {1700, 2})
        .sharingLevels()
        .discounted(4, 10),
    coins("GolGappyCoinsUpgrade", {1, 1}, Badge, upgradeGolGappyMaker, PRICE_OF_GOL_GAPPY,
          {3000, 4}, {5800, 4}),
    coins("HummusCoinsUpgrade", {16, 16}, Stars, upgradeHummusMaking, PRICE_OF_HUMMUS, {700, 2},
          {1300, 2})
        .sharingLevels()
        .counts(hummasUpdateCounter, 0),
    coins("LassiGlassCoinsUpgrade", {1, 1}, Badge, unlockLassiGlasses, PRICE_OF_LASSI_GLASS,
          {3000, 4}, {5800, 4}),
    coins("NanCoinsUpgrade", {84, 84}, Badge, upgradeTandoor, PRICE_OF_NAN, {4000, 4, 8},
          {12000, 4, 8}),
    coins("PieCoinsUpgrade", {1, 1}, Badge, upgradePieMaker, PRICE_OF_PIE, {600, 2}, {900, 2}),
    coins("SugerCaneJuiceCoinsUpgrade", {81, 81}, Badge, unlockJuice_Suger_Cane_Glasses,
          PRICE_OF_JUICE_SUGER_CANE, {3600, 4, 8}, {10500, 4, 8}),

    // Plates
    plates("PlatesUpgrade", {1, 1}, Badge, unlockPlates, {150, 550}).discounted(4, 10),
    plates("PlatesScene2Upgrade", {1, 1}, Badge, unlockScene2Plates, {300, 550}),
    plates("PlateRiceScene2Upgrade", {1, 1}, Stars, unlockScene2PlateRice, {200})
        .secondStationOnly()
        .keepingLevelNumber()
        .discounted(3, 10)
        .with(SelectsWhenRefreshed),
    plates("FishPlatesUpgrade", {1, 1}, Badge, unlockFishPlates, {250, 550}).discounted(6, 5),
    plates("DosaPlatesUpgrade", {1, 1}, Badge, unlockDosaPlates, {2500, 4000}),
    plates("OnionPlatesUpgrade", {1, 1}, Badge, unlockOnionPlate, {2000, 3000}),
    plates("PooriPlatesUpgrade", {1, 1}, Badge, unlockPooriPlate, {3000, 5000}),
    plates("JalaibiPlatesUpgrade", {81, 81}, Badge, unlockJalaibiPlates, {4300, 11000}),
    plates("PrathaPlatesUpgrade", {81, 81}, Badge, unlockPrathaPlate, {5500, 11500}),
    plates("SheeraPlatesUpgrade", {81, 81}, Badge, unlockSheeraPlate, {3000, 9500}),
    plates("ShawarmaPlatesUpgrade", {1, 1}, Badge, unlockShawarmaPlates, {3500, 13500})
        .discounted(4, 10),
    plates("MandiPlatesUpgrade", {1, 1}, Badge, unlockMandiPlate, {3900, 14500}).discounted(4, 10),
    plates("PastaPlateUpgrade", {1, 1}, Stars, unlockPastaPlates, {700, 1400}).discounted(4, 10),
    plates("PizzaBoardUpgrade", {1, 1}, Stars, unlockPizzaBoard, {400, 700})
        .discounted(41, 10)
        .with(SelectsWhenShown),
    plates("DonutPlateUpgrade", {1, 1}, Stars, UnlockDonutPlate, {850, 1300}).discounted(31, 10),
    plates("WafflesPlateUpgrade", {1, 1}, Stars, UnlockWafflesPlate, {1200, 2400})
        .discounted(31, 10)
        .with(SelectsWhenShown),

    // Cards that only write their flags
    keyOnly("BrowneUpgrade", {1, 1}, Stars, UnlockBrowne, {1400, 2700}).discounted(41, 10),
    keyOnly("ShakeMachineUpgrade", {1, 1}, Stars, UnlockShakeMachine, {1200, 2400})
        .discounted(41, 10),
    keyOnly("CupCakeUpgrade", {1, 1}, Badge, cupCakeUpgraded)
        .selling({{500, 0, {7, 15}}, {800, 0, {15, 23}}, {950, 0, {23, 30}}}),
};

} // namespace

// Names the flag of one level of this card. The card's own name is not passed in, which matters
// because each coins row repeats the key of a machine row: CakeCoinsUpgrade and CakeMakerUpgrade
// both carry upgradeCakeMaker. At the same level the key part of their names is equal, and what is
// left to tell the two apart is keyPrefix. Look at both rows before changing either one. The level
// is not compared with the number of steps the row sells, so the caller has to pass one that makes
// sense for the card.
std::string CardKind::flag(int level) const {
    // The prefix becomes a std::string first so that the + has an owning string on its left, and
    // the result is a new string that does not point into the table. The text serves as an
    // identifier: altering a prefix, a key or the way the level is added gives a different name,
    // and a flag written under the old name is then no longer reached through this method.
    return std::string(keyPrefix) + numbered(key, level);
}

// Gives the rows in the order they are written, from SteakUpgrade to CupCakeUpgrade. A position is
// no identity, since a row added in the middle moves those after it. The number of steps varies
// too: most rows sell two, Chinies_Rice_StoveUpgrade and PlateRiceScene2Upgrade one,
// IceCreamMachineUpgrade and CupCakeUpgrade three, so a loop over levels must take its end from
// the row. Rows in the Stars style have at most two, which suits the three stars of a card; with a
// third step, all stars would be lit after two purchases while one step was still unsold.
std::span<const CardKind> cardKinds() {
    // The array converts to a span together with its length, which the compiler counts from the
    // initializer, so a new row needs no change here. Nothing is copied: the span points at a
    // constexpr array with static storage, which is ready before any dynamic initialization and
    // lives until the program ends. Callers may therefore keep the span, or pointers to its
    // elements. The elements are const, so anything that changes during play, such as the levels
    // bought, has to live elsewhere.
    return table;
}

// Wants the exact name, letter case included. The names follow no single pattern from which a
// caller could build one: shawarmaBreadUpgrade starts with a small letter, BurgerSaladUpdate ends
// in Update, and DonutSprinkle has no such ending. An unknown name gives null, so the result must
// be tested before use. Names have to stay unique, because the first match wins and a second row
// of the same name could be reached only through cardKinds. The argument is read only during the
// call, so a view of a temporary string will do.
const CardKind* findCardKind(std::string_view name) {
    // The projection &CardKind::name makes the search compare names alone; without it a whole row
    // would have to be comparable with a string_view. The scan runs from the front and stops at
    // the first match: for "TomatoUpgrade" it passes seven rows and stops at index 7. A name that
    // is not there costs a comparison with every row, so code that needs a card often does better
    // to keep the pointer than to search again. Iterators of a plain array are pointers, which is
    // why auto* fits.
    const auto* found = std::ranges::find(table, name, &CardKind::name);
    // A failed search yields the position one past the last row, which must not be dereferenced,
    // so it is turned into null. Any other result points into the table itself: it is not the
    // caller's to delete, it stays valid for the whole run, and it is the address of the same
    // element in cardKinds(), so equal pointers mean the same card. Looking up "DonutsUpgrade",
    // for example, leads to the row with the unlock pair {31, 30}: the card opens at level 31,
    // while its lock text names level 30.
    return found == std::end(table) ? nullptr : found;
}

} // namespace ladle
