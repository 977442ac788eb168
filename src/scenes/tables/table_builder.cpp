/*
 * Loads a table's layout and turns it into a kitchen. The room and the counter are drawn first,
 * then the kitchen node with its bin, and then the things in layout order, one for each place of
 * an entry. Each thing is offered to the family builders in turn until one accepts it. The list of
 * unlockable stations is resolved last, because it finds them by node name among the things
 * already built.
 */
#include "scenes/tables/table_builder.hpp"

#include "data/products_game.hpp"
#include "data/restaurants.hpp"
#include "engine/stage.hpp"
#include "scenes/kit.hpp"
#include "scenes/tables/plate_builder.hpp"
#include "scenes/tables/side_order_builder.hpp"
#include "scenes/tables/station_plan.hpp"
#include "scenes/tables/stove_builder.hpp"
#include "scenes/tables/topping_builder.hpp"

#include <algorithm>

namespace ladle {

namespace {

constexpr Vec2 roomPlace = fromPixel({640, 180});
constexpr Vec2 counterPlace = fromPixel({640, 520});
constexpr int highestNumber = 99;

bool buildPicture(const StationPlan& plan) {
    if (!plan.entry.find("picture"))
        return false;
    plan.node.add<Image>(plan.sprite(plan.kind));
    return true;
}

// Pictures come first because their kind is an art id: an entry with "picture" is settled before a
// builder can compare that id with its station names.
constexpr FamilyBuilder families[] = {
    buildPicture, buildPlate,   buildSideOrder,     buildRawItem,
    buildStove,   buildTopping, buildToppingHolder,
};

void buildThing(Kitchen& kitchen, const std::string& group, const Json& entry, std::size_t index) {
    const std::string kind = entry[entry.find("picture") ? "picture" : "kind"].asString();
    Node& place = kitchen.node().addChild("Place", fromPixel(entry["at"].at(index).asVec2()));
    place.setScale(entry.floatOr("scale", 1));
    const auto numbers = entry.find("numbers");
    // "numbers" runs parallel to "at": with [2, 3], the second place gets number 3. Without it the
    // second place gets 1.
    const int number =
        numbers ? numbers->at(index).asInt(0, highestNumber) : static_cast<int>(index);
    // The scale sits on the place and the station gets a child of it, so a station that moves or
    // resizes its node can return to {0, 0} and 1.
    const StationPlan plan{kitchen, entry, group, kind, place.addChild(kind), number};
    // any_of stops at the first builder that returns true, so an entry is built once. A builder
    // must return false before it adds anything to the node.
    if (!std::ranges::any_of(families, [&](FamilyBuilder build) { return build(plan); }))
        entry["kind"].fail("the name of a kind of station");
    if (const auto size = entry.find("tapSize"))
        plan.node.tapArea = Rect{plan.offset("tapOffset"), size->asVec2()};
}

Node* findUnlockable(const Kitchen& kitchen, const Json& name) {
    // A null name keeps its slot in the list, so the numbers of the stations after it do not
    // shift.
    if (name.isNull())
        return nullptr;
    if (Node* found = kitchen.node().find(name.asString()))
        return found;
    name.fail("the name of a station on this table");
}

} // namespace

Json loadTableLayout(int gpNumber) {
    const std::string name(restaurantNames.at(static_cast<std::size_t>(gpNumber)));
    return Json::load("tables/" + name + ".json");
}

Kitchen& buildTable(const Json& layout, Node& behindCustomers, Node& beforeCustomers,
                    KitchenHost& host) {
    const std::string group = layout["art"].asString();
    ProductsGame::instance->clearSprites();
    layout["art"].answerFor([&] {
        stage().holdArt(group);
        kit::picture(behindCustomers, group + "/room", roomPlace);
        kit::picture(beforeCustomers, group + "/counter", counterPlace);
    });

    Kitchen& kitchen = beforeCustomers.addChild("Kitchen").add<Kitchen>(host);
    kitchen.bin =
        kit::picture(kitchen.node(), "level/bin", fromPixel(layout["bin"].asVec2())).node();
    for (const Json& entry : layout["things"].items())
        for (std::size_t index = 0; index < entry["at"].size(); ++index)
            entry.answerFor([&] { buildThing(kitchen, group, entry, index); });
    for (const Json& name : layout["unlockable"].items())
        kitchen.unlockItemsbyLevel.emplace_back(findUnlockable(kitchen, name));
    return kitchen;
}

} // namespace ladle
