/*
 * Turns the parsed level file into checked `SubLevel` records and answers lookups by level and
 * sub-level. The constructor reads level by level, sub-level by sub-level and order by order, and
 * a value out of range stops the whole load. Lookups therefore have to check just the numbers they
 * are given, not the data behind them. They return references into `levels_`, which last until the
 * `LevelData` is replaced or destroyed.
 */
#include "data/level_data.hpp"

#include "data/products_game.hpp"
#include "engine/json.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace ladle {

namespace {

constexpr std::size_t mostSubLevels = 3;
constexpr int lastSideTarget = 3;
/// Far above any sensible level, and far below where sums of such numbers overflow.
constexpr int largestNumber = 1'000'000;

// Checks against the static id list, so no `ProductsGame` object has to exist yet.
std::string readProductId(const Json& value) {
    std::string id = value.asString();
    if (!ProductsGame::isProduct(id))
        value.fail(fmt::format("a product id, which \"{}\" is not", id));
    return id;
}

Order readOrder(const Json& customer) {
    constexpr std::size_t most = LevelData::mostDishesInAnOrder;
    if (!customer.isObject() || customer.size() == 0 || customer.size() > most)
        customer.fail(fmt::format("an object of 1 to {} orders", most));
    Order order;
    // The entries are fetched by name and not by position: an order of two dishes must call them
    // "Order 1" and "Order 2".
    for (std::size_t number = 1; number <= customer.size(); ++number)
        order.push_back(readProductId(customer[fmt::format("Order {}", number)]));
    return order;
}

SubLevel readSubLevel(const Json& parameters) {
    const auto number = [&](std::string_view key) {
        return parameters[key].asInt(0, largestNumber);
    };
    SubLevel sub;
    sub.time = number("Time");
    sub.dishes = number("Dishes");
    sub.thumbsUp = number("Thumbs Up");
    sub.coins = number("Coins");
    sub.keys = number("Key");
    sub.customerTime = number("Customer Time");
    sub.sideTarget = parameters["Side Target Number"].asInt(0, lastSideTarget);
    sub.table = parameters["GP_NO"].asInt(0, LevelData::tableCount - 1);
    for (const Json& item : parameters["Unlock Items"].items())
        sub.unlockItems.push_back(item.asInt(0, largestNumber));
    for (const Json& customer : parameters["Customers"].items())
        sub.customers.push_back(readOrder(customer));
    return sub;
}

// The file may hold more sub-levels than the map offers, but not fewer. With 2 offered, a level of
// 2 or 3 passes, while 1 or 4 fails.
std::vector<SubLevel> readLevel(const Json& level, int offeredSubLevels) {
    if (level.size() < static_cast<std::size_t>(offeredSubLevels))
        level.fail(fmt::format("the {} sub-levels that the map offers", offeredSubLevels));
    if (level.size() > mostSubLevels)
        level.fail(fmt::format("at most {} sub-levels", mostSubLevels));
    std::vector<SubLevel> subLevels;
    // A sub-level's parameters are wrapped in a list, of which the first element counts.
    for (const Json& entry : level.items())
        subLevels.push_back(readSubLevel(entry.at(0)));
    return subLevels;
}

} // namespace

LevelData::LevelData(const Json& root, CampaignSize offered) {
    const Json list = root.at(0);
    const std::vector<Json> entries = list.items();
    // Entry 0 is a filler, so 20 offered levels need at least 21 entries. Levels beyond those
    // offered are still read and checked like the rest.
    if (std::ssize(entries) <= offered.levels)
        list.fail(fmt::format("an unused entry and then the {} levels that the map offers",
                              offered.levels));
    // Starting at 1 skips the filler, which puts level 1 at index 0 of `levels_`; `subLevelsOf`
    // subtracts 1 to match.
    for (std::size_t level = 1; level < entries.size(); ++level)
        levels_.push_back(readLevel(entries[level], offered.subLevels));
}

int LevelData::levelCount() const {
    return static_cast<int>(levels_.size());
}

const std::vector<SubLevel>& LevelData::subLevelsOf(int level) const {
    if (level < 1 || level > levelCount())
        throw std::out_of_range(fmt::format("GameData.json has no level {}", level));
    return levels_[static_cast<std::size_t>(level - 1)];
}

const SubLevel& LevelData::subLevel(int level, int sub) const {
    const auto& subLevels = subLevelsOf(level);
    if (sub < 1 || sub > std::ssize(subLevels))
        throw std::out_of_range(
            fmt::format("GameData.json has no sub-level {} of level {}", sub, level));
    return subLevels[static_cast<std::size_t>(sub - 1)];
}

std::optional<int> LevelData::keyPosition(int level) const {
    const auto& subLevels = subLevelsOf(level);
    // Runs from the back so that the last key sub-level wins: keys of 1, 0, 1 give position 2. The
    // test compares before it decrements, so the body sees size - 1 down to 0 and an empty level
    // skips it.
    for (std::size_t position = subLevels.size(); position-- > 0;)
        if (subLevels[position].keys == 1)
            return static_cast<int>(position);
    return std::nullopt;
}

} // namespace ladle
