#include "playtest/earlier_levels.hpp"

#include "data/game_constants.hpp"
#include "data/items_economy.hpp"
#include "engine/store.hpp"
#include "gameplay/map/progress.hpp"
#include "scenes/tables/table_builder.hpp"

#include <algorithm>

namespace ladle::playtest {

namespace {

void storeUnlocks(const SubLevel& played) {
    for (const int number : played.unlockItems) {
        const Json name = loadTableLayout(played.table)["unlockable"].at(std::size_t(number));
        if (name.isNull())
            continue;
        const std::string key = std::string(GameConstants::unlockItemsStatus) + name.asString();
        store().setInt(key, 1);
        store().setInt(key + "Particles", 1);
    }
}

/// Gives the keys that those wins brought.
int storeWins(int level, int wins) {
    int keys = 0;
    for (int sub = 1; sub <= wins; ++sub) {
        const SubLevel& played = ItemsEconomy::instance->orderData.subLevel(level, sub);
        storeUnlocks(played);
        keys += played.keys;
    }
    // The map only reads the count of wins once the next level is reached, and takes 1 before.
    store().setInt(subLevelsWonKey(level), std::max(wins, 1));
    store().setInt(levelReachedKey(level), 1);
    store().setInt(levelReachedKey(level + 1), wins > 0);
    store().setInt(keyWonKey(level), keys > 0);
    store().setInt(keyCountedKey(level), keys > 0);
    return keys;
}

} // namespace

void storeEarlierLevels(int level, int sub) {
    int keys = 0;
    for (int earlier = 1; earlier < level; ++earlier)
        keys += storeWins(earlier, ItemsEconomy::instance->campaignSize.subLevels);
    keys += storeWins(level, sub - 1);
    store().setInt(GameConstants::keyValue, keys);
}

} // namespace ladle::playtest
