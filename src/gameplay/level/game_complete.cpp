/*
 * Turns the end of a play into stored results and a dialog. A win is recorded first, and then a
 * sequence fills in the dialog's numbers row by row. A loss costs one energy and stops the game's
 * time. Both buttons that lead out pass through leave(), which stores a flag for the level screen,
 * and leaveFor(), which restores the time before the scene changes.
 */
#include "gameplay/level/game_complete.hpp"

#include "data/localization_manager.hpp"
#include "data/sound_manager.hpp"
#include "data/stocks.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "engine/tween.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/level_interface.hpp"
#include "gameplay/map/progress.hpp"
#include "services/custom_analytics.hpp"
#include "services/remote_values.hpp"
#include "services/tallyvane.hpp"

#include <fmt/core.h>

namespace ladle {
namespace {

constexpr std::string_view failuresInARowKey = "LevelFailedConsegtive";
constexpr float rowPopSeconds = 0.2f;
constexpr int countSteps = 20;
constexpr float countStepSeconds = 0.1f;

// Sub-levels count from 0, so the first three pay 3, 5 and 7 gems.
int gemsForWinning(int subLevelNumber) {
    return 3 + 2 * subLevelNumber;
}

/// Waits for the peak of the row's pop, which is when its number changes.
Wait popRowOf(const Label& number) {
    pop(*number.node().parent(), 1.2f, rowPopSeconds);
    return wait(rowPopSeconds);
}

} // namespace

void GameComplete::levelCompleted() {
    // The flag lives in the store and not in this object. It keeps a second call from granting the
    // gems again, and has to be 0 before another win can count.
    if (store().getInt(GameConstants::isLevelCompleted) != 0)
        return;
    store().setInt(GameConstants::isLevelCompleted, 1);
    const int gems = gemsForWinning(gameManager->subLevelNumber);
    // Comes before showGems(), so that the balance shown includes the win.
    recordWin(gems);
    gameManager->showGems();
    gameManager->showCoins();
    SoundManager::_instance->stopMusic();
    levelCompleteSound.play();
    won.levelText->text = nameOfSubLevel();
    // The sub-level just won counts too: winning number 1 shows the stars at 0 and 1.
    for (int sub = 0; const Handle<Node>& star : won.stars)
        star->setActive(sub++ <= gameManager->subLevelNumber);
    labelVideoButtons();
    won.levelCompleteDialogue->open([] {
        if (RemoteValues::isDelayCompleteForLevelCompleteAds())
            Tallyvane::Instance().ShowInterestitial();
    });
    start(countTotalCoins(gems));
}

void GameComplete::recordWin(int gems) {
    const int level = gameManager->levelNumber;
    CustomAnalytics::logLevelCompleted(level, gameManager->subLevelNumber);
    // The coins are only reported here, while the gems are also added to the player's total.
    CustomAnalytics::earn_virtual_currency("coins", gameManager->progress.currentCoins);
    SET_GET_TOTAL_GEMS_OF_GAME.add(gems);
    store().setInt(levelReachedKey(level + 1), 1);
    // Stored as a count of sub-levels, hence the number plus 1.
    store().setInt(subLevelsWonKey(level), gameManager->subLevelNumber + 1);
    store().setInt(keyWonKey(level), gameManager->targetLKeys);
    store().setInt(failuresInARowKey, 0);
}

Sequence GameComplete::countTotalCoins(int gems) {
    co_await countCoinsUpTo(gameManager->progress.currentCoins);

    co_await popRowOf(*won.gemsText);
    // The buttons appear at the peak of the gems row's pop, so the player can leave while the key
    // and combo rows are still being filled in.
    for (const Handle<Node>& button : won.nextButtons)
        button->setActive(true);
    won.gemsText->text = std::to_string(gems);
    co_await wait(rowPopSeconds);

    itemUnlockSound.play();
    co_await popRowOf(*won.keyText);
    won.keyText->text = std::to_string(gameManager->targetLKeys);
    co_await wait(rowPopSeconds);

    itemUnlockSound.play();
    co_await popRowOf(*won.comboText);
    won.comboText->text = "+" + std::to_string(gameManager->getComboCoins());
}

Sequence GameComplete::countCoinsUpTo(int coins) {
    co_await popRowOf(*won.totalCoinsText);
    for (int step = 1;; ++step) {
        coinsCountSound.play(0.1f);
        // The sound plays 20 times but only 19 random numbers appear, 0.1 seconds each. The last
        // step leaves the loop after 1.9 seconds, and the true sum follows.
        if (step == countSteps)
            break;
        won.totalCoinsText->text = std::to_string(rng().range(0, coins));
        co_await wait(countStepSeconds);
    }
    won.totalCoinsText->text = std::to_string(coins);
    coinsAddSound.play();
}

void GameComplete::levelFailed() {
    CustomAnalytics::logLevelFailed(gameManager->levelNumber, gameManager->subLevelNumber);
    SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    SoundManager::_instance->stopMusic();
    levelFailSound.play();
    fillFailedDialog();
    labelVideoButtons();
    failed.levelFailDialogue->open([] { timeline().scale = 0; });
    paceBanner();
    gameManager->showGems();
    gameManager->showCoins();
    if (RemoteValues::isDelayCompleteForLevelFailAds())
        Tallyvane::Instance().ShowInterestitial();
}

void GameComplete::fillFailedDialog() {
    const LevelProgress& progress = gameManager->progress;
    failed.levelText->text = translate("Level") + " " + nameOfSubLevel();
    failed.targetImageOnLevelFail->sprite = iconOf(progress.currentTask);
    failed.progressText->text = std::to_string(progress.reached());
    failed.targetText->text = "/" + std::to_string(progress.goal);
    // Rows are numbered from 1: side target 2 shows the second row alone, and 0 shows none.
    for (int number = 1; const Handle<Node>& row : failed.sideTarget)
        row->setActive(number++ == gameManager->sideTarget);
}

Sequence GameComplete::stopGame(float seconds) {
    co_await wait(seconds);
    timeline().scale = 0;
}

void GameComplete::clickOnNext() {
    leave(true);
}

void GameComplete::clickOnHome() {
    leave(false);
}

void GameComplete::leave(bool toLevelScreen) {
    buttonSound.play();
    Tallyvane::Instance().hideBigBanner();
    // Next and Home load the same scene, and this stored flag is what tells them apart.
    store().setInt(GameConstants::shouldLevelScreenActive, toLevelScreen ? 1 : 0);
    leaveFor(LevelInterface::mainMenuScene);
}

void GameComplete::leaveFor(int scene) {
    for (Dialog* dialog : {won.levelCompleteDialogue.get(), failed.levelFailDialogue.get()})
        if (dialog->isOpen())
            dialog->freeze();
    // After a loss the time stands still, so it has to run again before the next scene is loaded.
    timeline().scale = 1;
    start(changeSceneSoon(scene));
}

Sequence GameComplete::changeSceneSoon(int number) {
    // Puts the change off, so that the button's handler can finish before the scene goes.
    co_await wait(0);
    gameManager->changeScene(number);
}

std::string GameComplete::nameOfSubLevel() const {
    // Both numbers are shown counting from 1, but the sub-level is held from 0.
    return fmt::format("{} - {}", gameManager->levelNumber, gameManager->subLevelNumber + 1);
}

} // namespace ladle
