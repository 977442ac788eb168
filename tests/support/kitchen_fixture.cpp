/*
 * Puts one kitchen table on the stage for a test and stands in for the level around it. A layout,
 * made up from its entries or read from a restaurant's file, replaces the scene's children and
 * starts with everything it can unlock unlocked and upgraded. Dishes offered to the host are
 * matched against `orders`: the offer is noted at once, the sale only when the dish has flown to
 * its customer.
 */
#include "support/kitchen_fixture.hpp"

#include "engine/tween.hpp"
#include "engine/window.hpp"
#include "scenes/tables/table_builder.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace ladle {

void RecordingHost::clickedOnItemForServing(OrderServingScript& served) {
    // Copied, since `resetProductID` runs before the sale is noted under this id.
    const std::string id = served.idOfProduct;
    offers.push_back(id);
    const auto order = std::ranges::find(orders, id);
    if (order == orders.end()) {
        if (!isAutoServeOn)
            served.increaseDoubleTapCounter();
        return;
    }
    // Takes out one entry, so an id listed twice needs two dishes.
    orders.erase(order);
    served.isSentToCustomer = true;
    served.resetProductID();
    tween(served.node()).scaleTo(0.4f, 0.3f);
    tween(served.node()).moveTo(fromPixel({415, 200}), flightSeconds).then([this, &served, id] {
        served.onServingAction();
        sales.push_back({id, served.priceOfServingItem});
    });
}

Kitchen& KitchenFixture::buildThings(std::string_view things, std::string_view art) {
    const std::string layout = fmt::format(
        R"({{"art": "{}", "bin": [60, 60], "things": [{}], "unlockable": []}})", art, things);
    return build(Json::parse(layout, "the test's layout"));
}

Kitchen& KitchenFixture::buildRestaurant(std::string_view name) {
    return build(Json::load(fmt::format("tables/{}.json", name)));
}

Kitchen& KitchenFixture::build(const Json& layout) {
    scene().destroyChildren();
    Node& table = scene().addChild("Table");
    // The table stays inactive until the host and the lesson listener are in place.
    table.setActive(false);
    kitchen_ = buildTable(layout, table, table, host_);
    kitchen().lessons = kitchen().node().add<RecordingLessons>();
    table.setActive(true);

    // Holds every index: three unlockable items give 0, 1, 2.
    std::vector<int> unlockable(kitchen().unlockItemsbyLevel.size());
    std::iota(unlockable.begin(), unlockable.end(), 0);
    kitchen().unlockItems(unlockable);
    kitchen().UpgradeItemsAllItems();
    step();
    return kitchen();
}

void KitchenFixture::saveScreenshot(const std::string& file) {
    Window(assets_, {.title = "Kitchen", .offscreen = true}).saveScreenshot(stage(), file);
}

} // namespace ladle
