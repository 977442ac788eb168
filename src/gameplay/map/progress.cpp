/*
 * Builds the store keys of a level's progress in one place, so that writers and readers agree on
 * them.
 */
#include "gameplay/map/progress.hpp"

#include "data/game_constants.hpp"
#include "engine/store.hpp"

namespace ladle {

std::string levelReachedKey(int level) {
    return numbered(GameConstants::levelNumber, level);
}

std::string subLevelsWonKey(int level) {
    return std::string(GameConstants::levelNumber) + numbered(GameConstants::subLevels, level);
}

std::string keyWonKey(int level) {
    return numbered(GameConstants::keyGot, level);
}

std::string keyCountedKey(int level) {
    // A changed spelling would no longer find the values stored under the old one.
    return std::string(GameConstants::keyGot) + numbered("isAdded of", level);
}

bool isLevelReached(int level) {
    return store().isSet(levelReachedKey(level));
}

} // namespace ladle
