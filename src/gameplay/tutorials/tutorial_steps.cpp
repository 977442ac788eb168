/*
 * Holds the script of the lessons as one constant table and finds the step that an id should show
 * next. Progress is not kept here: each row names a store key, and comparing the stored value with
 * the row's own values tells whether the row is due. A caller asks for the next step, marks it
 * shown, and by that makes the following row of the chain the next one. Since the key carries the
 * state, rows of different lessons that name the same key advance together.
 */
#include "gameplay/tutorials/tutorial_steps.hpp"

#include "engine/store.hpp"
#include "gameplay/tutorials/tutorial_flags.hpp"

#include <algorithm>

namespace ladle {
namespace {

using namespace GameConstants;

// Fills a column that a row skips to reach a later one. As -1 it lies outside the entries that the
// rows number from 0.
constexpr int none = TutorialStep::none;

// clang-format off
constexpr TutorialStep steps[] = {
    // Lesson, flag, step, then the objects: made tappable, under the hand, unlockable made tappable.
    {"A1", pattyToturial, 0, 0, 0},
    {"A1", pattyStoveToturial, 1, 1, 1},
    {"A1", pattyPlateToturial, 2, 2, 2},
    {"A2", pattyVegiToturial, 8, 8, 8},
    {"A3", pattySauceToturial, 10, 8, 10},
    {"A1_0", shashlikToturial, 13, 12},
    {"A1_0", shashlikStoveToturial, 14, 13},
    {"A1_0", shashlikPlateToturial, 15, 14},
    {"A2_0", shashlikSaladToturial, 21, 20},
    {"A3_0", BBQSauceToturial, 23, 22},
    {"A1_1", dosaToturial, 27, 26, 26},
    {"A1_1", dosaStoveToturial, 28, 27, 27},
    {"A1_1", dosaPlateToturial, 29, 28, 28},
    {"A2_1", dosaSaladToturial, 38, 37, 37},
    {"A3_1", dosaSauceToturial, 41, 40, 40},
    {"A1_2", jalaibiToturial, 0, 0, 0},
    {"A1_2", jalaibiStoveToturial, 1, 1, 1},
    {"A1_2", sheeraPlateToturial, 2, 2, 2},
    {"A1_2", jalaibiPlateToturial, 3, 3, 3},
    {"A2_2", kheerToturial, 12, 12, 12},
    {"A3_2", gulabJamanToturial, 14, 14, 14},
    {"A1_3", shawarmaBreadToturial, 0, 0, 0},
    {"A1_3", shawarmaBreadStoveToturial, 1, 1, 1},
    {"A1_3", shawarmaMeatToturial, 2, 2, 2},
    {"A1_3", shawarmaMeatStoveToturial, 3, 3, 3},
    {"A1_3", shawarmaPlateToturial, 4, 4, 4},
    {"B1", fishToturial, 3, 3, 3},
    {"B1", fishStoveToturial, 4, 4, 4},
    {"B1", fishPlateToturial, 5, 5, 5},
    {"B2", fishVegiToturial, 9, 9, 9},
    {"B3", fishSauceToturial, 11, 11, 11},
    {"B1_0", riceToturial, 24, 23},
    {"B1_0", riceToturial, 16, 15, none, none, {.due = 1, .shown = 2}},
    {"B1_0", ricePaneToturial, 17, 16},
    {"B1_0", ricePlateToturial, 18, 17},
    {"B2_0", ManchorianSauceToturial, 24, 23, none, none, {.unstored = 1}},
    {"B3_0", BurgerSaladToturial, 28, none, none, 9},
    {"B1_1", pooriToturial, 30, 29, 29},
    {"B1_1", pooriPaneToturial, 31, 30, 30},
    {"B1_1", bhajiToturial, 32, 31, 31},
    {"B1_1", bhajiPaneToturial, 33, 32, 32},
    {"B1_1", pooriPlateToturial, 34, 33, 33},
    {"B2_1", pooriSaladToturial, 39, 38, 38},
    {"B2_1", pooriSaladPlateToturial, 40, 39, 39},
    {"B3_1", pooriSauceToturial, 42, 41, 41},
    {"B1_2", prathaToturial, 4, 4, 4},
    {"B1_2", prathaPaneToturial, 5, 5, 5},
    {"B1_2", kababToturial, 6, 6, 6},
    {"B1_2", kababPaneToturial, 7, 7, 7},
    {"B1_2", prathaPlateToturial, 8, 8, 8},
    {"B2_2", prathaSauceToturial, 14, 14, 14},
    {"B3_2", prathaSaladToturial, 15, 15, 15},
    {"B1_3", mandiRiceToturial, 5, 5, 5},
    {"B1_3", mandiRiceStoveToturial, 6, 6, 6},
    {"B1_3", mandiMeatToturial, 7, 7, 7},
    {"B1_3", mandiMeatStoveToturial, 8, 8, 8},
    {"B1_3", mandiPlateToturial, 9, 9, 9},
    {"B2_3", mandiSaladToturial, 14, 14, 14},
    {"B3_3", mandiSouceToturial, 17, 16, 16},
    {"C1", cakeToturial, 25, 6, 6},
    {"c1_Click", cakePlateToturial, 6, none, 24},
    {"C1_0", pieMakerToturial, 26, 18},
    {"C1_0_Click", pieToturial, 19},
    {"C1_1", lassiGlassToturial, 35, 34, 34},
    {"C1_2", sugerCaneGlassToturial, 9, 9, 9},
    {"C1_3", hummusMachineClickedToturial, 10, 10, 10},
    {"C1_3", hummusClickedToturial, 11, 1, 11},
    {"D1", coldDrinkToturial, 7, 7, 7},
    {"D1_0", sodaDrinkToturial, 20, 19},
    {"D1_1", golGappyMakerClickedToturial, 36, 35, 35},
    {"D1_1_Click", golGappyClickedToturial, 37, none, 36},
    {"D1_2", tandoorClickedToturial, 10, 10, 10},
    {"D1_2_Click", nanClickedToturial, 11, none, 11},
    {"D1_3", coffeeToturial, 12, 12, 12},
    {"DR", sugerCaneGlassToturial, 7},
    {"DB", BrowneOvenTutorial, 48, 9},
    {"DB", BrowneToCustomerTutorial, 49},
    {"DSHK", ShakeGlassToCustomerTutorial, 50},
    {"BU1", riceSaladToturial, 1, 0, none, 6},
    {"BU1", BurgerFriesStoveToturial, 2, 1},
    {"BU1", BurgerFriesToturial, 3},
    {"BU1", prathaPlateToturial, 4},
    {"BU2", tandoorClickedToturial, 5},
    {"BU3", nanClickedToturial, 6},
    {"Fries", riceSaladToturial, 22, none, none, 6},
    {"Fries", BurgerFriesStoveToturial, 22, none, 21},
    {"Fries", BurgerFriesToturial, 29, none, 21},
    {"FR", jalaibiToturial, 8, 3},
    {"FR", jalaibiStoveToturial, 9},
    {"Y1", shawarmaFriesToturial, 15},
    {"Y1", shawarmaFriesPlateToturial, 16},
    {"Y2", shawarmaSouceToturial, 13},
    {"EB1", DonutToStoveFromRawDonutTutorial, 42, 6},
    {"EB1", DonutToPlateFromStoveTutorial, 43},
    {"EB1", DonutPlateToCustomer, 44, 7},
    {"EB1", DonutCofferTutorial, 53},
    {"EB2", DonutSyrupTutorial, 51, none, none, 16},
    {"EB3", DonutSprinkleTutorial, 52, none, none, 18},
    {"PC1", WafflesToStoveFromRawWafflesTutorial, 45, 8},
    {"PC1", WafflesToPlateFromStoveTutorial, 46},
    {"PC1", WafflesPlateToCustomer, 47},
    {"PC2", WafflesSyrupTutorial, 54, none, none, 17},
    {"PC3", WafflesFruitTutorial, 55, none, none, 19},
    {"DW4", DonutCofferTutorial, 56, 48, 33},
    {"DD4", DonutCofferTutorial, 53, 45, 33},
    {"ITP1", PizzaDoughClick, 29, 3},
    {"ITP1", PizzaCheezeClick, 30},
    {"ITP1", PizzaBoardClick, 31},
    {"ITP2", ItalianTablePizzaVegies, 37},
    {"ITP3", ItalianTablePizzaMeet, 38},
    {"ITPA1", PastaRawClick, 32, 4},
    {"ITPA1", PastaStoveClick, 33},
    {"ITPA1", PastaPlateClick, 34},
    {"ITPA2", ItalianTablePastaGreenVegies, 39},
    {"ITPA3", ItalianTablePastaTomatoesVegies, 40},
    {"ITPA4", ItalianTablePastaMeet, 41, 37, 33},
    {"ITC1", StrawBerryIcreamTutorial, 27, 26, 26},
    {"ITC1", StrawBerryIcreamServe, 28, none, 26},
    {"ITJ1", ItalianTableJuice, 35},
};
// clang-format on

} // namespace

// With the usual values, a key that was not stored reads as 0 and is due. A row with unstored set
// to 1 reads 1 against a due value of 0, so it stays silent until a 0 is stored.
bool TutorialStep::isDue() const {
    return store().getInt(flag, values.unstored) == values.due;
}

// Writes the row's own shown value and not a plain 1, because the second riceToturial row has to
// end at 2. If it wrote 1, it would still be due and the chain would not reach ricePaneToturial.
void TutorialStep::markShown() const {
    store().setInt(flag, values.shown);
}

// TableLessons::willFree walks this whole span, as a station may be freed by steps of several
// lessons.
std::span<const TutorialStep> tutorialSteps() {
    return steps;
}

// The rows of one lesson must stand together, because the chain ends at the first row with another
// id. A row placed further down the table would not be reached through its id.
std::span<const TutorialStep> chainOf(std::string_view id) {
    const auto* first = std::ranges::find(steps, id, &TutorialStep::id);
    const auto isOther = [id](const TutorialStep& step) { return step.id != id; };
    // For an unknown id, first is already the end of the table, the search stops there at once,
    // and the span is empty. For A1 it covers three rows, ending where A2 begins.
    return {first, std::find_if(first, std::end(steps), isOther)};
}

// Takes the first due row, whatever the state of the rows after it. On a fresh store B1_0 gives
// step 24, then 16 once the key holds 1, then 17 and 18, and then null.
const TutorialStep* nextStepOf(std::string_view id) {
    const std::span<const TutorialStep> chain = chainOf(id);
    const auto due = std::ranges::find_if(chain, &TutorialStep::isDue);
    // The pointer leads into the constant table and not into the local span, so Tutorial can hold
    // it for as long as a hint waits.
    return due == chain.end() ? nullptr : &*due;
}

} // namespace ladle
