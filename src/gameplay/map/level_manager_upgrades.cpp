// The map's ways into the upgrade screen.

#include "data/items_economy.hpp"
#include "data/sound_effects.hpp"
#include "engine/dialog.hpp"
#include "engine/store.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/progress.hpp"
#include "gameplay/map/upgrade_screen.hpp"
#include "gameplay/tutorials/main_menu_tutorial.hpp"
#include "gameplay/tutorials/tutorial.hpp"

namespace ladle {
namespace {

/// Between these levels the player is shown that there is a second rack page.
constexpr int firstLevelWithArrowHint = 6;
// It also ends the hand hint, which begins at `UpgradeScreen::firstLevel`: levels 3 to 5 get the
// hand alone, 6 to 8 the arrow as well.
constexpr int lastLevelWithHint = 8;

} // namespace

void LevelManager::offerUpgrades() {
    // Relies on showTargetScreen having set `levelNumber`. Below the first upgrade level the cards
    // are not even refreshed, because the second test is skipped.
    if (levelNumber < UpgradeScreen::firstLevel || upgradeItemManager->checkIsAllItemsUpgraded())
        return;
    hintAtUpgrades();
    upgradeButton->setActive(true);
    guide::report(guide::Event::UpgradeButtonShown);
    if (levelNumber == guide::secondUpgradeLevel)
        guide::report(guide::Event::UpgradeButtonShownAgain);
}

void LevelManager::hintAtUpgrades() {
    // The hint is over for a level only when it was given there and the upgrade window has been
    // opened at least once. Until that first opening it returns each time, even on a level already
    // hinted at; afterwards each new level up to 8 gets it once.
    const std::string hintedHere = numbered(GameConstants::isThisLEvelUpgradeClicked, levelNumber);
    const bool isKnown =
        store().isSet(GameConstants::isUpgradeClickedTutorialPlayed) && store().isSet(hintedHere);
    if (levelNumber > lastLevelWithHint || isKnown)
        return;
    store().setInt(hintedHere, 1);
    if (levelNumber >= firstLevelWithArrowHint)
        upgradeItemManager->animateFirstArrow();
    Tutorial::instance->MoveHandOnPositionAndClick(*upgradeButton);
}

void LevelManager::clickOnUpgradeButton() {
    openUpgradeWindow(ItemsEconomy::instance->gpNumber);
    guide::report(guide::Event::WindowOpened);
}

void LevelManager::openUpgradeBoard(UpgradeBoard board) {
    if (!isLevelReached(board.fromLevel))
        return;
    openUpgradeWindow(board.table);
    // Of the three boards only the burger house's starts at this level (3), so the other two, from
    // 11 and 81, open without a report.
    if (board.fromLevel == UpgradeScreen::firstLevel)
        guide::report(guide::Event::WindowOpened);
}

void LevelManager::openUpgradeWindow(int table) {
    // Both the target screen's button and the boards come through here, so either way counts as
    // the opening that hintAtUpgrades looks for.
    store().setInt(GameConstants::isUpgradeClickedTutorialPlayed, 1);
    Tutorial::instance->offTutorial();
    targetScreen->dismiss();
    targetContent->setActive(false);
    buttonSound.play();
    popUpSound.play();
    upgradeItemManager->openWindow(table);
}

} // namespace ladle
