/*
 * Lets a seeded soak loose on the game, once for each restaurant's table and four times with no
 * table, and judges from the trail whether it got anywhere.
 */
#include "data/restaurants.hpp"
#include "playtest/campaign.hpp"
#include "playtest/map_route.hpp"
#include "playtest/memory.hpp"
#include "playtest/soak.hpp"
#include "support/app_test.hpp"

namespace ladle {
namespace {

using namespace playtest;

constexpr int actions = 2000;

/// By table number.
class MonkeyInKitchen : public testing::TestWithParam<int> {};

TEST_P(MonkeyInKitchen, BreaksNothingAndLeavesAWayToTheMap) {
    Driver game({.seed = static_cast<std::uint64_t>(GetParam())});
    const MonkeyTrail trail = soak(game, actions, GetParam());
    // More than 2000 / 5 = 400 actions must fall at work, so a run that idles in menus fails even
    // if nothing breaks.
    EXPECT_GT(trail.actionsAtWork, actions / 5);
    EXPECT_GT(trail.taps.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Each, MonkeyInKitchen,
                         testing::Range(0, static_cast<int>(restaurantNames.size())),
                         [](const auto& table) {
                             return std::string(restaurantNames[std::size_t(table.param)]);
                         });

TEST(MonkeyInMenus, BreaksNothingAndLeavesAWayToTheMap) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Driver game({.seed = seed});
        EXPECT_GT(soak(game, actions, std::nullopt).taps.size(), 25u) << "seed " << seed;
    }
}

} // namespace
} // namespace ladle
