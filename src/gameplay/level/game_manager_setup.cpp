/*
 * Sets a play up when the gameplay scene starts. The selected level is copied out of ItemsEconomy
 * first, because the customer time, the displays, the choice of sender and the analytics all read
 * those copies. The displays are then filled before customers are sent, and waiting boosts are
 * activated after that. The big banner is hidden on entering the scene and again on leaving it.
 */
#include "data/items_economy.hpp"
#include "data/sound_manager.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "gameplay/boosts/power_up.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/customer_sender.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/level_interface.hpp"
#include "gameplay/tutorials/table_lessons.hpp"
#include "services/custom_analytics.hpp"
#include "services/tallyvane.hpp"

#include <algorithm>

namespace ladle {
namespace {

/// Their first sub-levels send one customer at a time.
constexpr std::array levelsWithTutorialSender{1, 11, 31, 121};

void startMusic(std::string_view ownTrack) {
    // A restaurant's own track wins; otherwise one of the common tracks is drawn at random.
    if (!ownTrack.empty())
        return SoundManager::_instance->changeTrack(ownTrack);
    const auto& tracks = SoundManager::gamePlayMusic;
    // The upper bound is the last valid index, 2 for three tracks, so the list must not be empty.
    const int track = rng().range(0, static_cast<int>(tracks.size()) - 1);
    SoundManager::_instance->changeTrack(tracks[static_cast<std::size_t>(track)]);
}

} // namespace

void GameManager::onDisable() {
    Tallyvane::Instance().hideBigBanner();
}

void GameManager::onStart() {
    Tallyvane::Instance().hideBigBanner();
    playGame();
    showCoins();
    showGems();
    // Clears what an earlier play may have left in the store, so this one starts as not completed.
    store().setInt(GameConstants::isLevelCompleted, 0);
}

void GameManager::playGame() {
    copySelectedLevel();
    startMusic(restaurantMusic);
    kitchen->manager<TableLessons>().doOffClicksOfObjectsForTutorial();
    kitchen->unlockItems(ItemsEconomy::instance->unlockItemNumbers);
    customerManager->setTotalTimeOfCustomer(targetLCustomerTime);
    setUpDisplays();
    startSender();
    powerUps->activeAnyPowerUpAvailable();
    kitchen->UpgradeItemsAllItems();
    CustomAnalytics::logLevelStarted(levelNumber, subLevelNumber);
}

// The fields are copies, so a later change of the selection does not reach into the running play.
// The target time is not kept: setUpDisplays reads it from the selection.
void GameManager::copySelectedLevel() {
    const ItemsEconomy& selected = *ItemsEconomy::instance;
    levelNumber = selected.levelNumber;
    subLevelNumber = selected.subLevelNumber;
    gpNumber = selected.gpNumber;
    totalCustomersOfLevel = selected.totalCustomerOfLevel;
    targetLKeys = selected.targetKeys;
    targetLCustomerTime = selected.targetCustomerTime;
    sideTarget = selected.sideTarget;
    // A level with a positive target time runs against the clock, and one with 0 runs out of
    // customers. The same value later tells playOn whether to add seconds or customers.
    warningNumber = selected.targetTime > 0 ? Limit::Time : Limit::Customers;
    progress = LevelProgress::towards(selected.targetCoins, selected.targetDishes,
                                      selected.targetThumbsUp);
}

void GameManager::setUpDisplays() {
    // A level without a goal gets no target display, and its side target, if it has one, is not
    // introduced either.
    if (progress.goal > 0) {
        if (sideTarget != 0)
            kitchen->sendIDForTutorial(numbered(GameConstants::sideTargetTutorial, sideTarget));
        uiManager->setTotalTarget(progress.currentTask, progress.goal, sideTarget);
    }
    const bool hasClock = warningNumber == Limit::Time;
    uiManager->setTargetIconAndTextForCustomerOrTime(
        warningNumber, hasClock ? ItemsEconomy::instance->targetTime : totalCustomersOfLevel);
}

void GameManager::startSender() const {
    // Both conditions must hold: level 11 at sub-level 0 gets the tutorial sender, while level 11
    // at sub-level 1 and level 12 get the usual one.
    if (subLevelNumber == 0 && std::ranges::count(levelsWithTutorialSender, levelNumber) > 0)
        sender->startTutorial();
    else
        sender->startSendingCustomer();
}

} // namespace ladle
