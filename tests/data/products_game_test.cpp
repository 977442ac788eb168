/*
 * Checks the two directions between dishes and ingredients: getIngridientsList() turns an id into
 * names, and the combo functions turn the names on a plate into an id. The first test sends each
 * dish round the whole circle, and the second lists plates that match no recipe exactly. The rest
 * cover the fallback for unknown ids, the pictures set for ingredients, and recipe files that must
 * stop the load.
 */
#include "support/data_fixture.hpp"

#include <gmock/gmock.h>

namespace ladle {
namespace {

using Names = std::vector<std::string>;
using Products = DataFixture;
using P = ProductsGame;

// Reads through the shared P::instance, so it is for use inside tests whose fixture has loaded the
// products.
Names recipe(std::string_view id) {
    return P::instance->getIngridientsList(id);
}

// Takes the list by value, so the extra name goes into a copy and the caller's recipe stays as it
// was.
Names with(Names names, std::string extra) {
    names.push_back(std::move(extra));
    return names;
}

TEST_F(Products, WhatTheBubbleShowsMakesTheDishThatWasOrdered) {
    for (const ComboFunction& combo : {P::steakComboId,
                                       P::fishComboId,
                                       P::shashlikComboId,
                                       P::dosaComboId,
                                       P::jalaibiComboId,
                                       P::shawarmaComboId,
                                       P::mandiComboId2,
                                       P::pooriComboId,
                                       P::prathaComboId,
                                       P::mandiComboId,
                                       P::chiniesRiceComboId,
                                       P::icecreamComboId,
                                       P::PizzaComboId,
                                       P::DonutComboId,
                                       P::WaffoleComboId,
                                       P::PastaComboID,
                                       P::EGGBACON,
                                       P::PAN_CAKE,
                                       P::Yogurt,
                                       P::Burger_Table_Burger,
                                       P::friesComboId})
        for (const ComboTest& test : combo.tests) {
            // An entry without an id names no dish. recipe() answers ids it doesn't know with the
            // last recipe, so looking one up would prove nothing.
            if (test.id.empty())
                continue;
            Names names = recipe(test.id);
            // The names are handed over backwards, so a combo that depended on the order of the
            // recipe would fail here.
            std::ranges::reverse(names);
            EXPECT_TRUE(P::isProduct(test.id)) << test.id;
            EXPECT_EQ(combo(names), test.id);
        }
}

// Each combo treats odd plates in its own way. An empty steak plate is still "A1", an added "SOAP"
// is overlooked, and chiniesRiceComboId goes by the count here: five names of any kind give
// "B2_0", while three or seven give "Garbage".
TEST_F(Products, PlatesThatDifferFromARecipe) {
    const struct {
        ComboFunction combo;
        Names names;
        std::string_view id;
    } cases[] = {
        {P::steakComboId, {}, "A1"},
        {P::steakComboId, {"STEAK_PLATE", "STEAK", "KETCHUP"}, "Garbage"},
        {P::steakComboId, with(recipe("A3"), "SOAP"), "A3"},
        {P::shawarmaComboId, {"SHAWARMA_BREAD", "SHAWARMA_MEAT", "SHAWARMA_SAUCE"}, "A2_3"},
        {P::mandiComboId2, {"MANDI_MEAT", "MANDI_RICE", "MANDI_SAUCE", "MANDI_SALAD"}, "B3_3"},
        {P::pooriComboId, {"POORI_PLATE", "POORI"}, "Garbage"},
        {P::pooriComboId, with(recipe("B1_1"), "SOAP"), "B1_1"},
        {P::chiniesRiceComboId, Names(3, "ANY"), "Garbage"},
        {P::chiniesRiceComboId, Names(5, "ANY"), "B2_0"},
        {P::chiniesRiceComboId, Names(7, "ANY"), "Garbage"},
        {P::icecreamComboId, {"CONE", "ITC2", "ITC1"}, "ITC1"},
        {P::icecreamComboId, {"ITC1"}, "Garbage"},
        {P::Burger_Table_Burger, with(recipe("BU1"), "CHEESE"), "BU1"},
        {P::Burger_Table_Burger, {"BUN2", "BUN1"}, "Garbage"},
    };
    // The names are printed on failure, because the ids alone would not tell which plate went
    // wrong.
    for (const auto& plate : cases)
        EXPECT_EQ(plate.combo(plate.names), plate.id) << testing::PrintToString(plate.names);
}

TEST_F(Products, AnUnknownIdGivesTheLastRecipe) {
    EXPECT_EQ(recipe("Garbage"), recipe("PC3"));
    // PC2 and PC3 differ, so the check above does single out the last recipe and not just one of
    // several alike.
    EXPECT_NE(recipe("PC2"), recipe("PC3"));
}

TEST_F(Products, AnIngredientShowsThePictureLastSetForIt) {
    const SpriteInfo plain, upgraded;
    P& products = data_->products;
    products.setSprite("PATTY", &plain);
    products.setSprite("PATTY", &upgraded);
    // Setting null is ignored and does not remove the picture: "upgraded" stays until
    // clearSprites(). Names are case-sensitive, so "patty" has no picture.
    products.setSprite("PATTY", nullptr);
    EXPECT_EQ(products.getSprite("PATTY"), &upgraded);
    EXPECT_EQ(products.getSprite("patty"), nullptr);

    products.clearSprites();
    EXPECT_EQ(products.getSprite("PATTY"), nullptr);
}

TEST_F(Products, AMissingOrEmptyRecipeStopsTheLoad) {
    // A1 is in order here, so the complaint must be about A2, which is missing. With an empty A1
    // the load stops at A1 itself.
    replaceAsset("recipes.json", R"({"A1": ["STEAK"]})");
    EXPECT_THAT(loadError(), testing::ContainsRegex("recipes.json.*A2"));
    replaceAsset("recipes.json", R"({"A1": []})");
    EXPECT_THAT(loadError(), testing::ContainsRegex("recipes.json.*A1"));
}

} // namespace
} // namespace ladle
