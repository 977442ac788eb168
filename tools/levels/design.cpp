/*
 * Reads the level design from JSON into restaurants and checks it on the way. Restaurants are read
 * in order, each one handing the number after its last level to the next, so their levels join
 * without gap or overlap. `makeLevels` and the binary search in `parPace` rely on that order.
 */
#include "levels/design.hpp"

#include "data/products_game.hpp"
#include "data/restaurants.hpp"

namespace ladle::levels {

namespace {

// Needs the restaurant's level range to be set already, as a product's level must lie within it.
Restaurant::Family readFamily(const Json& entry, const Restaurant& restaurant) {
    Restaurant::Family family;
    for (const auto& [id, level] : entry.members()) {
        if (!ProductsGame::isProduct(id))
            level.fail("a product's id as the key");
        family.push_back({id, level.asInt(restaurant.firstLevel, restaurant.lastLevel)});
    }
    return family;
}

// The result is a position in the full list, nulls included: in [null, "a", "b"], station "b" is
// 2. Leaving nulls out of the count would unlock the wrong station.
int unlockNumberOf(const std::string& station, const Json& place, int table, const Assets& game) {
    const std::string name(restaurantOf(table));
    const auto unlockable = Json::load(game, "tables/" + name + ".json")["unlockable"].items();
    for (std::size_t number = 0; number < unlockable.size(); ++number)
        if (!unlockable[number].isNull() && unlockable[number].asString() == station)
            return static_cast<int>(number);
    place.fail("as the key a station that the table lists as unlockable");
}

Restaurant readRestaurant(const Json& entry, int firstLevel, const Assets& game) {
    constexpr int mostLevels = 100;
    // The first level has one permitted value, the one that follows the previous restaurant. The
    // last must be at least one higher, because `valueAt` divides by their difference.
    Restaurant restaurant{
        .table = entry["table"].asInt(0, static_cast<int>(restaurantNames.size()) - 1),
        .firstLevel = entry["levels"].at(0).asInt(firstLevel, firstLevel),
        .lastLevel = entry["levels"].at(1).asInt(firstLevel + 1, firstLevel + mostLevels),
        .patience = entry["patience"].asVec2()};
    for (const Json& family : entry["menu"].items())
        restaurant.menu.push_back(readFamily(family, restaurant));
    // Several stations may share a level; they are then appended to one list in the order of the
    // members.
    for (const auto& [station, level] : entry["unlocks"].members())
        restaurant.unlocks[level.asInt(firstLevel, restaurant.lastLevel)].push_back(
            unlockNumberOf(station, level, restaurant.table, game));
    return restaurant;
}

} // namespace

Design readDesign(const Json& root, const Assets& game) {
    Design design{.seed = static_cast<std::uint64_t>(root["seed"].asInt())};
    int nextLevel = 1;
    for (const Json& entry : root["restaurants"].items())
        nextLevel =
            design.restaurants.emplace_back(readRestaurant(entry, nextLevel, game)).lastLevel + 1;
    return design;
}

} // namespace ladle::levels
