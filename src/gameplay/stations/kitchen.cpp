/*
 * Unlocks the kitchen's items, passes operations on to its stations, and forwards events to the
 * host and the lessons. Lessons are optional, so calls to them do nothing when there are none.
 */
#include "gameplay/stations/kitchen.hpp"

#include "data/items_economy.hpp"
#include "engine/assets.hpp"
#include "gameplay/stations/first_showing.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace ladle {

int Kitchen::levelNumber() const {
    return ItemsEconomy::instance->levelNumber;
}

void Kitchen::unlockItems(const std::vector<int>& numbers) {
    for (std::size_t entry = 0; entry < numbers.size(); ++entry) {
        // A negative number turns into a huge unsigned one, so the single comparison below rejects
        // it as well. Entries before a bad one are already unlocked when the error is thrown.
        const auto position = static_cast<std::size_t>(numbers[entry]);
        if (position >= unlockItemsbyLevel.size())
            throw AssetError(fmt::format(
                "{}: [0][{}][{}][0][\"Unlock Items\"][{}]: expected a position in the table's list "
                "of {} unlockable items, found {}",
                assets().path("GameData.json"), levelNumber(),
                ItemsEconomy::instance->subLevelNumber, entry, unlockItemsbyLevel.size(),
                position));
        // An empty place in the list is skipped without an error.
        if (Node* unlocked = unlockItemsbyLevel[position].get())
            unlockByLevel(*unlocked);
    }
}

void Kitchen::UpgradeItemsAllItems() {
    tellAll(&Station::upgradeItems);
}

void Kitchen::tellAll(void (Station::*operation)()) const {
    std::vector<Station*> ranked = all();
    // Stations act in the order of their ranks; the stable sort keeps those of equal rank in the
    // order `all` gave.
    std::ranges::stable_sort(ranked, {}, &Station::rank);
    for (Station* station : ranked)
        (station->*operation)();
}

void Kitchen::itemIsBurnt() const {
    host_->setSideTargetStatus(ItemsEconomy::instance->burnStatusNumber);
}

void Kitchen::itemIsInBin() const {
    host_->setSideTargetStatus(ItemsEconomy::instance->binStatusNumber);
}

void Kitchen::sendIDForTutorial(std::string_view id) const {
    if (lessons && !id.empty())
        lessons->sendIDForTutorial(id);
}

void Kitchen::sendIDForTutorial(LessonCue cue) const {
    // A cue with level 0 fits every level; another is sent only in its own.
    if (cue.level == 0 || cue.level == levelNumber())
        sendIDForTutorial(cue.id);
}

void Kitchen::offTutorial() const {
    if (lessons)
        lessons->offTutorial();
}

} // namespace ladle
