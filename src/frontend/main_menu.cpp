/*
 * Acts as the map's host: it forwards the counters and the loading of a level to MainMenuUI, and
 * decides whether a selected level first needs a bundle from the assets loader. Its start goes
 * straight to the map and hides this node.
 */
#include "frontend/main_menu.hpp"

#include "data/game_constants.hpp"
#include "data/items_economy.hpp"
#include "data/sound_manager.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "frontend/content/assets_loading_script.hpp"
#include "frontend/main_menu_ui.hpp"
#include "services/tallyvane.hpp"

namespace ladle {

void MainMenu::onStart() {
    Tallyvane::Instance().hideBigBanner();
    clickOnPlayButton();
    // Written only while it is empty, so later starts keep the first date.
    if (store().getString(GameConstants::installDateDay).empty())
        store().setString(GameConstants::installDateDay, wallClock().format("%m/%d/%Y"));
}

void MainMenu::clickOnPlayButton() {
    maineMenuUI->isOnLevelScreen = true;
    Tallyvane::Instance().hideBanner();
    levelSelection->node().setActive(true);
    node().setActive(false);
    levelSelection->playAnimationsOfLevel();
    SoundManager::_instance->changeTrack(SoundManager::levelSelectionMusic);
}

void MainMenu::showCoins() {
    maineMenuUI->showCoins();
}

void MainMenu::showGems() {
    maineMenuUI->showGems();
}

void MainMenu::showEnergy() {
    maineMenuUI->showEnergy();
}

void MainMenu::openSelectedLevel() {
    AssetsLoadingScript& loader = *AssetsLoadingScript::instance;
    const auto bundle = loader.bundleOf(ItemsEconomy::instance->gpNumber);
    // A level without a bundle needs no loader and goes directly to its target screen.
    if (!bundle)
        return levelSelection->showTargetScreen();
    loader.counter = *bundle;
    loader.LoadDLCButton();
}

void MainMenu::loadGamePlay() {
    maineMenuUI->loadScene();
}

} // namespace ladle
