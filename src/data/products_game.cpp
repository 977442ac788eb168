/*
 * Holds the fixed list of product ids, a recipe for each of them and the pictures handed in by the
 * current table. Recipes are read once, at construction, and stay; pictures are cleared and set
 * anew. `isProduct` needs just the static list, so it works without an instance.
 */
#include "data/products_game.hpp"

#include "engine/json.hpp"

#include <algorithm>
#include <array>

namespace ladle {

namespace {

// The last id doubles as the fallback of `getIngridientsList`, so a new id belongs before it. Each
// id listed here must have a recipe in `recipes.json`.
constexpr auto productIds = std::to_array<std::string_view>(
    {"A1",   "A2",   "A3",   "B1",    "B2",    "B3",    "C1",    "D1",   "A1_0", "A2_0", "A3_0",
     "B1_0", "B2_0", "B3_0", "C1_0",  "D1_0",  "A1_1",  "A2_1",  "A3_1", "B1_1", "B2_1", "B3_1",
     "C1_1", "D1_1", "A1_2", "A2_2",  "A3_2",  "B1_2",  "B2_2",  "B3_2", "C1_2", "D1_2", "A1_3",
     "A2_3", "A3_3", "B1_3", "B2_3",  "B3_3",  "C1_3",  "D1_3",  "ITC1", "ITC2", "ITC3", "ITP1",
     "ITP2", "ITP3", "ITJ1", "ITPA1", "ITPA2", "ITPA3", "ITPA4", "DD1",  "DD2",  "DD3",  "DD4",
     "DW1",  "DW2",  "DW3",  "DW4",   "DB",    "DSHK",  "BU1",   "BU2",  "BU3",  "DR",   "FR",
     "Y1",   "Y2",   "EB1",  "EB2",   "EB3",   "PC1",   "PC2",   "PC3"});

/// As many as an order's slot in the bubble has pictures.
constexpr std::size_t mostLayers = 6;

std::vector<std::string> readRecipe(const Json& list) {
    if (!list.isArray() || list.size() == 0 || list.size() > mostLayers)
        list.fail("a list of one to six ingredient names");
    std::vector<std::string> names;
    for (const Json& name : list.items())
        names.push_back(name.asString());
    return names;
}

} // namespace

ProductsGame::ProductsGame() {
    const Json recipes = Json::load("recipes.json");
    // The map's keys are views of the literals in `productIds`, which outlive it. Recipes under
    // other names in the file are not looked at.
    for (const std::string_view id : productIds)
        listOfIngridients_[id] = readRecipe(recipes[id]);
    instance = this;
}

ProductsGame::~ProductsGame() {
    instance = nullptr;
}

bool ProductsGame::isProduct(std::string_view id) {
    return std::ranges::find(productIds, id) != productIds.end();
}

const std::vector<std::string>&
ProductsGame::getIngridientsList(std::string_view idOfString) const {
    // `at` finds an entry in both cases, since the constructor filled one for each listed id.
    return listOfIngridients_.at(isProduct(idOfString) ? idOfString : productIds.back());
}

void ProductsGame::clearSprites() {
    sprites_.clear();
}

void ProductsGame::setSprite(std::string_view spriteName, Sprite sprite) {
    // A station that has no picture for an ingredient leaves another station's in place.
    if (sprite)
        sprites_.insert_or_assign(std::string(spriteName), sprite);
}

Sprite ProductsGame::getSprite(std::string_view spriteName) const {
    const auto found = sprites_.find(spriteName);
    return found == sprites_.end() ? nullptr : found->second;
}

} // namespace ladle
