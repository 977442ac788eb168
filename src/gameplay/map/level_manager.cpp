/*
 * Refreshes the map's stones, opens and closes its dialogs, and leads from a selected level to its
 * kitchen. The selection lives in `ItemsEconomy`; showTargetScreen copies its number into
 * `levelNumber` before it opens the screen, because the upgrade offer made from the opening
 * callback reads that copy. The messages about a refused level share one dialog, so a later text
 * replaces an earlier one.
 */
#include "gameplay/map/level_manager.hpp"

#include "data/items_economy.hpp"
#include "data/localization_manager.hpp"
#include "data/sound_effects.hpp"
#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "engine/scroll_view.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "gameplay/map/level.hpp"
#include "gameplay/map/progress.hpp"
#include "gameplay/map/target_screen.hpp"
#include "gameplay/map/upgrade_screen.hpp"
#include "gameplay/tutorials/tutorial.hpp"
#include "services/remote_values.hpp"
#include "services/tallyvane.hpp"

#include <fmt/core.h>

#include <utility>

namespace ladle {
namespace {

constexpr float burstSeconds = 3;
constexpr float lateScrollSeconds = 2;
/// The globe lists the worlds once the first restaurant is behind the player.
constexpr int firstLevelWithGlobe = 11;

} // namespace

void LevelManager::playAnimationsOfLevel() {
    for (const Handle<Level>& stone : level)
        stone->playAnimations();
    updateKeys();
    // A one-time request to open the target screen. It is cleared before the screen opens, so the
    // next refresh does not open it again; without energy or a selected level it stays set for a
    // later refresh.
    if (store().isSet(GameConstants::shouldTargetScreenOn) &&
        SET_GET_TOTAL_ENERGY_OF_GAME.get() > 0 && ItemsEconomy::instance->levelNumber >= 1) {
        store().setInt(GameConstants::shouldTargetScreenOn, 0);
        mainMenu->openSelectedLevel();
    }
}

void LevelManager::activeScrolView(std::size_t scrolViewNumber) {
    // Only the world with this number stays active; a number past the end would hide them all.
    for (std::size_t world = 0; world < scrolViews.size(); ++world)
        scrolViews[world]->node().parent()->setActive(world == scrolViewNumber);
}

void LevelManager::changeScrollValue(const Level& stone) {
    scrolViews.at(stone.scrolViewNumber)->setFraction(stone.valueOfScroll);
}

// The handle comes by value, so the suspended coroutine holds its own copy and not a reference to
// the caller's.
Sequence LevelManager::changeValueOfScroll(Handle<Level> stone) {
    co_await wait(lateScrollSeconds);
    changeScrollValue(*stone);
}

void LevelManager::LoadingScreen(int levelDone) {
    // Only the first call gets past this: exchange returns the old value and leaves true behind.
    if (std::exchange(isPressed_, true))
        return;
    // With `levelDone` 4 this marks level 5. It comes before the refresh, so the flag is already
    // stored when the stones are updated.
    store().setInt(levelReachedKey(levelDone + 1), 1);
    playAnimationsOfLevel();
}

void LevelManager::LoadLevel(std::string_view levelName) {
    stage().loadScene(levelName);
}

void LevelManager::showTargetScreen() {
    levelNumber = ItemsEconomy::instance->levelNumber;
    targetDetails->show(*ItemsEconomy::instance);
    // Hidden until offerUpgrades decides for this level; otherwise the button could stay from the
    // level shown before.
    upgradeButton->setActive(false);
    buttonSound.play();
    popUpSound.play();
    targetScreen->open([this] {
        Level::CheckForFirstTutorial();
        offerUpgrades();
    });
    // An earlier burst would still hide the particles at its own end: on reopening after 2
    // seconds, the new burst would show for 1 second instead of 3.
    burst_.stop();
    burst_ = start(burst());
}

Sequence LevelManager::burst() {
    ParticleSystem->setActive(true);
    co_await waitRealTime(burstSeconds);
    ParticleSystem->setActive(false);
}

void LevelManager::hideTargetScreen() {
    ClosePanel(*targetScreen);
}

void LevelManager::clickOnShowTargetContent() {
    buttonSound.play();
    targetContent->setActive(true);
}

void LevelManager::clickOnPlayButtonOfTargetScreen() {
    targetScreen->freeze();
    Tallyvane::Instance().hideBanner();
    upgradeItemManager->upgradeAllITemStatus();
    buttonSound.play();
    if (RemoteValues::isDelayCompleteForLevelStartAds())
        Tallyvane::Instance().ShowInterestitial();
    start(loadSelectedLevel());
}

Sequence LevelManager::loadSelectedLevel() {
    // This moves the loading one step on, out of the click handler that started the sequence.
    co_await nextStep();
    mainMenu->loadGamePlay();
}

void LevelManager::clickOnCrossButtonOfTargetScreen() {
    clickOnCrossButtonOfDialogue(*targetScreen);
}

void LevelManager::showInformationDialogue() {
    popUpSound.play();
    informationDialogue->open();
}

void LevelManager::inform(std::string message) {
    informationDialogueText->text = std::move(message);
    showInformationDialogue();
}

void LevelManager::showEnergyLowMsg() {
    inform(translate("You don't have enough energy to play this level, Buy some energy"));
}

// For 12 required and 9 owned keys the pieces are "You need", 12, "keys to play" (or "openWorld"
// for a world), 9 and "Play the previous levels", in that order.
void LevelManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
    // The translations carry the spaces and the punctuation between the pieces.
    inform(fmt::format("{}{}{}{}{}", translate("You need"), requiredKeys,
                       translate(isLevel ? "keys to play" : "openWorld"), GET_KEYS.get(),
                       translate("Play the previous levels")));
}

void LevelManager::ShowWhyLevelCantOpenAssetBundle() {
    inform(translate("Asset Downloading Required"));
}

void LevelManager::showNoJobAvailableDialogue() {
    buttonSound.play();
    popUpSound.play();
    noJobAvaiableDialogue->open();
}

void LevelManager::show41LevelNotification() {
    OpenPanel(isLevelReached(firstLevelWithGlobe) ? *GlobeNotificationAfterUnlocking41Level
                                                  : *GlobeNotificationBeforeUnlocking41Level);
}

void LevelManager::clickOnCrossButtonOfDialogue(Dialog& dialogue) {
    Tutorial::instance->offTutorial();
    buttonSound.play();
    popDownSound.play();
    dialogue.close([this] { targetContent->setActive(false); });
}

void LevelManager::clickOnOkbuttonOfFindJob() {
    buttonSound.play();
    popUpSound.play();
    noJobAvaiableDialogue->close();
}

void LevelManager::OpenPanel(Dialog& panel) {
    panel.open();
}

void LevelManager::ClosePanel(Dialog& panel) {
    panel.freeze();
    // The dialog is dismissed only after the 0.2-second scaling. The callback holds a reference,
    // so `panel` must outlive the tween.
    tween(panel.panel()).scaleTo(1.2f, 0.2f).then([&panel] { panel.dismiss(); });
}

void LevelManager::addCoins(int coins) {
    coinsSubtractSound.play();
    SET_GET_TOTAL_COINS_OF_GAME.add(coins);
    showCoins();
}

void LevelManager::updateKeys() {
    for (const Handle<Label>& label : newEateryText)
        label->text = std::to_string(GET_KEYS.get());
}

} // namespace ladle
