/*
 * Halts a level around its pause and exit dialogs, leads out of it to another scene, and forwards
 * the level's calls to the head-up display. Time is held by the timeline's scale: opening a dialog
 * hands over `stopTime`, and continuing, leaving or dismissing sets the scale back to 1. Leaving
 * goes through `loadScene`, which clears tweens and covers a slow exit before the load starts.
 */
#include "frontend/ui_manager.hpp"

#include "data/items_economy.hpp"
#include "data/sound_effects.hpp"
#include "engine/node.hpp"
#include "engine/timeline.hpp"
#include "frontend/scene_loading.hpp"
#include "gameplay/level/combo.hpp"
#include "gameplay/level/customer_sender.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/targeted_script.hpp"
#include "gameplay/level/timer_or_customer.hpp"
#include "platform/platform.hpp"
#include "services/custom_analytics.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr int lastLevelLeftWithoutLoadingScreen = 40;

void stopTime() {
    timeline().scale = 0;
}

void runTime() {
    timeline().scale = 1;
}

} // namespace

void UiMAnager::clickOnPauseButton() {
    interruptWith(*pauseDialogue);
    Tallyvane::Instance().ShowInterestitial();
    CustomAnalytics::logDesignEvent("pause_dialog_open");
}

// Returns true only when it has used the key to open the exit question. After the level's end, or
// with either dialog already up, it leaves the key alone.
bool UiMAnager::onBack() {
    const bool isInterrupted = !pauseDialogue->isClosed() || !energyDialogue->isClosed();
    if (gameManager->isGameCompleted() || isInterrupted)
        return false;
    interruptWith(*energyDialogue);
    return true;
}

// Hides the gameplay interface, which `clickOnContineuButton` must show again.
void UiMAnager::interruptWith(Dialog& dialogue) {
    gameManager->gamePlayUI->setActive(false);
    buttonSound.play();
    popUpSound.play();
    dialogue.open(stopTime);
}

void UiMAnager::clickOnContineuButton(Dialog& dialogue) {
    gameManager->gamePlayUI->setActive(true);
    buttonSound.play();
    popDownSound.play();
    runTime();
    // Time runs again at once, but the level's clock resumes only in the callback of `close`.
    dialogue.close([this] { timerOrCustomer->resumeClockTime(); });
}

void UiMAnager::clickOnExitButton() {
    CustomAnalytics::logDesignEvent("exit_from_pause");
    buttonSound.play();
    runTime();
    // The exit question opens from the callback of the pause dialog's `close`, so the two follow
    // each other. Time runs in between and is stopped again by the second `open`; the gameplay
    // interface stays hidden throughout.
    pauseDialogue->close([this] { energyDialogue->open(stopTime); });
}

void UiMAnager::clickOnYesEnergyButton() {
    // Freezing comes before anything that costs the player, since each run of this handler takes
    // one energy.
    energyDialogue->freeze();
    buttonSound.play();
    popDownSound.play();
    gameManager->abandon();
    SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    CustomAnalytics::logDesignEvent("exit_from_energylose");
    runTime();
    loadScene(mainMenuScene);
}

void UiMAnager::dismissDialogs() {
    pauseDialogue->dismiss();
    energyDialogue->dismiss();
    // One may have stopped time in this very step, and the result needs it to count.
    runTime();
}

void UiMAnager::ShowLoadingScreen() {
    const int level = ItemsEconomy::instance->levelNumber;
    // A level number below 1 shows no loading screen at all.
    if (level >= 1)
        (level < firstPizzaLoadingLevel ? loading : Pizzaloading)->setActive(true);
}

void UiMAnager::Load() {
    coverSlowExit();
    Platform::instance->busyIndicator->start();
}

// Stops the sign whether or not `Load` started it, so no path out of the scene has to remember it.
void UiMAnager::onDisable() {
    Platform::instance->busyIndicator->stop();
}

void UiMAnager::coverSlowExit() {
    // Level 40 still leaves without the screen; 41 is the first to show it.
    if (ItemsEconomy::instance->levelNumber > lastLevelLeftWithoutLoadingScreen)
        loading->setActive(true);
}

void UiMAnager::loadScene(int number) {
    killSceneTweens();
    coverSlowExit();
    // Any number other than `mainMenuScene` loads the gameplay scene.
    loadAsync(number == mainMenuScene ? SceneName::mainMenu : SceneName::gamePlay);
}

void UiMAnager::loadAsync(std::string_view levelName) {
    // The name is copied into a string because the sequence goes on after this call returns, when
    // the characters behind the view may be gone.
    start(loadWithProgress(std::string(levelName), fillLoadingImage));
}

void UiMAnager::setTotalTarget(Task currentTask, int targetTotal, int sideTarget) {
    targetedScript->setTargetIconAndText(currentTask, targetTotal, sideTarget);
}

void UiMAnager::updateTargetedBar(int numberForUpdateBar) {
    targetedScript->addToTarget(numberForUpdateBar);
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(Limit iconNumber, int totalTarget) {
    timerOrCustomer->setTargetIconAndText(iconNumber, totalTarget);
}

void UiMAnager::stopTimer() {
    timerOrCustomer->stopTime();
}

void UiMAnager::addSecondsTime() {
    timerOrCustomer->addSecondsTime();
}

// This and `decreaseCustomer` reach different methods of `timerOrCustomer`, so don't swap them for
// their like names.
void UiMAnager::descreaseCustomerCounter() {
    timerOrCustomer->subtractCustomer();
}

void UiMAnager::decreaseCustomer() {
    timerOrCustomer->decreaseCustomer();
}

void UiMAnager::timeEndOfLevel() {
    // Without a `gameManager` this does nothing, while the other forwards need their handles set.
    if (gameManager)
        gameManager->sender->timeEndOfLevel();
}

void UiMAnager::adComboCoins(int coins) {
    combo->doComboOn(coins);
}

int UiMAnager::getComboCoins() const {
    return combo->getComboCoins();
}

} // namespace ladle
