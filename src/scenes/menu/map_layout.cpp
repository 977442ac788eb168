/*
 * Turns `map.json` into a `MapLayout` and checks that the art it names exists. The constructor
 * reads the file in order, numbering levels as it goes, and rejects bad values where they stand.
 * `checkMapArt` is a second pass over the same JSON that looks up sprites.
 */
#include "scenes/menu/map_layout.hpp"

#include "engine/json.hpp"
#include "engine/sprite.hpp"

namespace ladle {
namespace {

constexpr int largestValue = 1000;

std::vector<Json> oneOrMore(const Json& list) {
    // Code elsewhere takes `front()` of worlds and restaurants and divides by the number of
    // blocks, so an empty list must stop here.
    if (list.size() == 0)
        list.fail("at least one entry");
    return list.items();
}

MapLayout::Restaurant readRestaurant(const Json& entry, int firstLevel) {
    const int levels = entry["levels"].asInt(1, largestValue);
    // Blocks hold ten stones each, so 20 levels fill two, while 25 would leave one half empty and
    // is refused.
    if (levels % MapLayout::levelsPerBlock != 0)
        entry["levels"].fail("a multiple of ten");
    // The upper limit for keys is the number of earlier levels: a restaurant starting at level 21
    // may ask for 20 at most.
    return {.name = entry["name"].asString(),
            .building = entry["building"].asString(),
            .firstLevel = firstLevel,
            .levels = levels,
            .keys = entry["keys"].asInt(0, firstLevel - 1)};
}

std::vector<MapLayout::Prop> readBlock(const Json& entry) {
    // Flattens sprite names with lists of places: a tree at -200 and 150 becomes two props. Their
    // order here is the order in which they are drawn.
    std::vector<MapLayout::Prop> props;
    for (const auto& [sprite, places] : entry.members())
        for (const Json& x : places.items())
            props.push_back({sprite, x.asFloat()});
    return props;
}

} // namespace

MapLayout::MapLayout(const Json& root) {
    const Json meter = root["energy"];
    energy = {.most = meter["most"].asInt(1, largestValue),
              .minutesPerPoint = meter["minutesPerPoint"].asInt(0, largestValue),
              .gemsPerPoint = meter["gemsPerPoint"].asInt(0, largestValue)};
    // Runs on across restaurants and worlds: with 20 and then 30 levels, they start at 1 and 21,
    // and the next world starts at 51.
    int nextLevel = 1;
    for (const Json& entry : oneOrMore(root["worlds"])) {
        worlds.push_back({entry["name"].asString(), entry["art"].asString(), {}});
        for (const Json& restaurant : oneOrMore(entry["restaurants"])) {
            worlds.back().restaurants.push_back(readRestaurant(restaurant, nextLevel));
            nextLevel += worlds.back().restaurants.back().levels;
        }
    }
    for (const Json& entry : oneOrMore(root["blocks"]))
        blocks.push_back(readBlock(entry));
}

void checkMapArt(const Json& root) {
    for (const Json& world : root["worlds"].items()) {
        // `at` is the JSON value to blame if the sprite lookup fails, so the error points to the
        // place to edit.
        const auto check = [art = world["art"].asString()](const Json& at, const std::string& id) {
            at.answerFor([&] { return sprite(art + "/" + id); });
        };
        // The file does not list the landmark, though the street needs it for blocks without a
        // building, so its absence is reported at the world's art.
        check(world["art"], "landmark");
        for (const Json& restaurant : world["restaurants"].items())
            check(restaurant["building"], restaurant["building"].asString());
        // Blocks are shared by the worlds, so each prop has to exist in the art of every one of
        // them.
        for (const Json& block : root["blocks"].items())
            for (const auto& [prop, places] : block.members())
                check(places, prop);
    }
}

} // namespace ladle
