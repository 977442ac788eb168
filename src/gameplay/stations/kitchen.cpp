#include "gameplay/stations/kitchen.hpp"

#include "data/items_economy.hpp"
#include "engine/assets.hpp"
#include "engine/store.hpp"
#include "gameplay/stations/first_showing.hpp"

#include <algorithm>

namespace ladle {

int Kitchen::levelNumber() const {
    return ItemsEconomy::instance->levelNumber;
}

void Kitchen::unlockItems(const std::vector<int>& numbers) {
    for (const int number : numbers) {
        const auto position = static_cast<std::size_t>(number);
        if (position >= unlockItemsbyLevel.size())
            throw AssetError(numbered("GameData.json: level ", levelNumber()) +
                             numbered(": expected \"Unlock Items\" of its table, not ", number));
        if (Node* unlocked = unlockItemsbyLevel[position].get())
            unlockByLevel(*unlocked);
    }
}

void Kitchen::UpgradeItemsAllItems() {
    tellAll(&Station::upgradeItems);
}

void Kitchen::tellAll(void (Station::*operation)()) const {
    std::vector<Station*> ranked = all();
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
    if (cue.level == 0 || cue.level == levelNumber())
        sendIDForTutorial(cue.id);
}

void Kitchen::offTutorial() const {
    if (lessons)
        lessons->offTutorial();
}

} // namespace ladle
