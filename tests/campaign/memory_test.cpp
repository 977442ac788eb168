#include "data/stocks.hpp"
#include "gameplay/map/progress.hpp"
#include "playtest/campaign.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/map_route.hpp"
#include "playtest/memory.hpp"
#include "support/app_test.hpp"

namespace ladle {
namespace {

using namespace playtest;

/// One in each restaurant.
constexpr int levels[] = {8, 18, 28, 38, 48, 68, 78, 88, 108, 128};

/// Plays them all in the running life of the app, and measures on the map.
MemoryInUse afterTour(Driver& game) {
    for (const int level : levels) {
        store().setInt(SET_GET_TOTAL_ENERGY_OF_GAME.key, 5);
        enterLevel(game, level);
        cookLevel(game, 0.5);
        store().setInt(subLevelsWonKey(level), 1);
    }
    goToMap(game);
    game.wait(10);
    goToMap(game);
    game.takeEvents();
    return memoryInUse();
}

TEST_F(AppTest, TheMapHoldsNoMoreAfterFortyLevelsThanAfterTen) {
    game();
    storeEarlierLevels(140, 1);
    for (const int level : levels)
        store().setInt(subLevelsWonKey(level), 1);
    game().restart();

    const MemoryInUse early = afterTour(game());
    afterTour(game());
    afterTour(game());
    const MemoryInUse late = afterTour(game());
    // Less than one object, and a few keys in the save, for each level.
    EXPECT_LT(late.objects - early.objects, 10);
    EXPECT_LT(late.heapBytes - early.heapBytes, 64 * 1024);
}

} // namespace
} // namespace ladle
