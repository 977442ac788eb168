/*
 * Connects the home screen and the map to what lies behind them: energy calls go to the energy
 * handler, language calls to the localization manager and videos to the ads manager. The energy
 * follows the menu's life, taken up on start and on return, and saved on a pause or when the menu
 * is disabled. The sound and music switches live in the store, and their icons are redrawn from
 * there after each change. loadScene ends the visit by stopping the scene's tweens and loading the
 * kitchen behind a progress bar.
 */
#include "frontend/main_menu_ui.hpp"

#include "data/items_economy.hpp"
#include "data/sound_manager.hpp"
#include "engine/audio.hpp"
#include "engine/dialog.hpp"
#include "engine/engine.hpp"
#include "engine/graphic.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/scroll_view.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "frontend/energy_handler.hpp"
#include "frontend/scene_loading.hpp"
#include "gameplay/map/level_manager.hpp"
#include "services/custom_analytics.hpp"
#include "services/tallyvane.hpp"

#include <utility>

namespace ladle {
namespace {

constexpr float fanSeconds = 0.3f;
constexpr float scrollCheckSeconds = 0.1f;

bool isSwitchedOn(std::string_view key) {
    // A switch that was never stored counts as on.
    return store().getInt(key, 1) == 1;
}

/// Gives the new state.
bool flipSwitch(std::string_view key) {
    const bool on = !isSwitchedOn(key);
    store().setInt(key, on ? 1 : 0);
    return on;
}

} // namespace

void MainMenuUI::onCreate() {
    LocalizationManager::instance->attachMenu(*this);
}

void MainMenuUI::onStart() {
    showSwitches();
    // Comes before the counters and may itself change the stock, as the first run grants energy
    // here.
    resumeEnergy();
    gameVersion->text = "V:" LADLE_VERSION;
    showCoins();
    showGems();
}

void MainMenuUI::onDisable() {
    suspendEnergy();
}

void MainMenuUI::onPause(bool paused) {
    log::debug("{}", paused ? "Application goes in Background" : "Application comin in Front");
    if (paused)
        suspendEnergy();
    else
        resumeEnergy();
}

bool MainMenuUI::onBack() {
    if (isOnLevelScreen)
        return false;
    Tallyvane::Instance().ShowInterestitial();
    clickOnAboutUsOrShop(*exitDialogue);
    return true;
}

void MainMenuUI::resumeEnergy() {
    isEnergyCurrent_ = true;
    energyHandler->calculateEnergy();
}

void MainMenuUI::suspendEnergy() {
    // Saves at most once for each resume. If a pause has saved 100 seconds and the menu is
    // disabled 50 seconds later, a second save would pair the same 100 with a later moment, and
    // those 50 seconds would not count.
    if (std::exchange(isEnergyCurrent_, false))
        saveEnergyValues();
}

void MainMenuUI::showCoins() {
    textForCoins->text = std::to_string(SET_GET_TOTAL_COINS_OF_GAME.get());
}

void MainMenuUI::showGems() {
    textForGems->text = std::to_string(SET_GET_TOTAL_GEMS_OF_GAME.get());
}

void MainMenuUI::showEnergy() {
    energyHandler->showEnergy();
}

void MainMenuUI::showEnergyOnScreen() {
    energyHandler->showEnergyOnScreen();
}

void MainMenuUI::saveEnergyValues() {
    energyHandler->saveEnergyValuesOnApllicationQuit();
}

void MainMenuUI::clickOnBuyEnergyDialogue() {
    energyHandler->clickOnBuyEnergyDialogue();
    CustomAnalytics::logDesignEvent("get_energy_opened");
}

void MainMenuUI::clickOnBuyEnergyButton() {
    energyHandler->clickOnBuyEnergyButton();
    CustomAnalytics::logDesignEvent("buy_energy_from_diamond");
}

void MainMenuUI::closeEnergyDialogue() {
    energyHandler->closeEnergyDialogue();
    CustomAnalytics::logDesignEvent("get_energy_closed");
}

void MainMenuUI::clickOnSettingsButton() {
    buttonSound.play();
    // Marks the fan as open and tells whether it already was, so a second click folds it.
    // moveButtonsBack clears the mark again.
    if (std::exchange(toggleSettings_, true))
        return moveButtonsBack();
    popUpSound.play();
    settingsButtons->interactive = true;
    for (int index = 0; index < settingsButtons->childCount(); ++index) {
        Node& button = settingsButtons->child(index);
        button.setActive(true);
        // A fold still under way has to be dropped, because its last step would hide the button
        // that was just shown.
        killTweens(button);
        // The lookup throws when there is no such entry, so buttonsPosition needs one for every
        // child of settingsButtons.
        tween(button).moveLocalTo(buttonsPosition.at(std::size_t(index)), fanSeconds);
    }
}

void MainMenuUI::moveButtonsBack() {
    buttonSound.play();
    popDownSound.play();
    toggleSettings_ = false;
    // The buttons stay visible while they move back, so presses are shut off right away.
    settingsButtons->interactive = false;
    for (Node* button : settingsButtons->children()) {
        killTweens(*button);
        // Each button is hidden only on arrival at the origin, which keeps the movement in view
        // and makes the origin the start of the next fan.
        tween(*button).moveLocalTo({}, fanSeconds).then([button] { button->setActive(false); });
    }
}

void MainMenuUI::clickOnToggleSound() {
    flipSwitch(GameConstants::soundStatus);
    showSwitches();
}

void MainMenuUI::clickOnToggleMusic() {
    // The new state is stored before the music reacts and before showSwitches reads it back for
    // the icon.
    if (flipSwitch(GameConstants::musicStatus))
        SoundManager::_instance->playMusic();
    else
        SoundManager::_instance->stopMusic();
    showSwitches();
}

void MainMenuUI::showSwitches() const {
    sound->sprite =
        sprite(isSwitchedOn(GameConstants::soundStatus) ? "kit/sound-on" : "kit/sound-off");
    music->sprite =
        sprite(isSwitchedOn(GameConstants::musicStatus) ? "kit/music-on" : "kit/music-off");
}

void MainMenuUI::btnChangeLanguage() {
    store().setInt(GameConstants::isLanguageSelected, 0);
    LocalizationManager::instance->chandobject();
}

void MainMenuUI::SetLanguge(std::string_view filename) {
    LocalizationManager::instance->LoadLocalizedText(filename);
}

void MainMenuUI::clickOnPrivacyButton() {
    buttonSound.play();
    consentDialogue->open();
}

void MainMenuUI::clickOnMoreApp() {
    openLink(Tallyvane::Instance().links.developerPage);
    // Folding the buttons also plays the click sound, so none is played here.
    moveButtonsBack();
}

void MainMenuUI::clickOnLinkButtons(const std::string& link) {
    buttonSound.play();
    openLink(link);
}

void MainMenuUI::ClickOnRewardedAdForGems() {
    // The reward arrives later and uses this menu, so the callback is tied to the menu's life.
    Tallyvane::Instance().showRewardedVideoAds(
        whileAlive(*this, [this] { RewardedVideoComplete(); }));
}

void MainMenuUI::clickOnGetFreeCoins() {
    // Overwrites the shop's marker, so a shop video that finishes after this no longer passes the
    // shop's own check.
    ItemsEconomy::instance->checkForWatchVideo = "MainMenucheck";
    buttonSound.play();
    CustomAnalytics::logDesignEvent("Watch Video button Clicked");
    ClickOnRewardedAdForGems();
    CustomAnalytics::logDesignEvent("rewarded_ad_shown_coins");
}

void MainMenuUI::RewardedVideoComplete() {
    AdButtonForGems->setActive(false);
    store().add(GameConstants::totalGems, gemsForVideo);
    EffectObjectForGems->setActive(true);
}

// Undoes what MainMenu::clickOnPlayButton did: the flag, the music track and the two screens all
// change back.
void MainMenuUI::clickOnHomeButton() {
    isOnLevelScreen = false;
    SoundManager::_instance->changeTrack(SoundManager::mainMenuMusic);
    // Running effects are cut before the click is played; the other way round would cut the click
    // as well.
    audio().stopEffects();
    buttonSound.play();
    mainMenuScreen->setActive(true);
    levelSelectionScreen->node().setActive(false);
}

void MainMenuUI::clickOnAboutUsOrShop(Dialog& dialogue) {
    dialogue.open();
    // This also runs when the fan is already folded, as it can be on the back key. The buttons
    // then move from the origin to the origin and stay hidden afterwards.
    moveButtonsBack();
    CustomAnalytics::logDesignEvent("shop_opened_plus_button");
}

void MainMenuUI::clickOnCrossOfDialogues(Dialog& dialogue) {
    buttonSound.play();
    popUpSound.play();
    dialogue.close();
}

void MainMenuUI::clickOnPlayOn() {
    clickOnCrossOfDialogues(*exitDialogue);
}

void MainMenuUI::clickOnQuitButton() {
    buttonSound.play();
    engine().requestQuit();
}

void MainMenuUI::ShowWhyWorldCantOpen(int keysNeeded) {
    levelSelectionScreen->ShowWhyLevelCantOpen(keysNeeded, false);
}

void MainMenuUI::loadScene() {
    log::debug("bigBannerIscalledOnloading");
    const int level = ItemsEconomy::instance->levelNumber;
    // Nothing is loaded for a level below 1, and the menu stays as it is.
    if (level < 1)
        return;
    // The tweens end while the nodes they move still exist, before the load replaces the scene.
    killSceneTweens();
    // One choice picks both the screen and its bar, which must belong together: level 10 uses
    // loading, level 11 uses PizzaLoading.
    const bool pizza = level >= firstPizzaLoadingLevel;
    (pizza ? PizzaLoading : loading)->setActive(true);
    if (pizza)
        start(loadWithProgress(std::string(SceneName::gamePlay), PizzaFillLoadingImage));
    else
        loadAsync(SceneName::gamePlay);
}

void MainMenuUI::loadAsync(std::string_view levelName) {
    start(loadWithProgress(std::string(levelName), fillLoadingImage));
}

// The loop has no end of its own and looks at each view ten times a second. A view at 0.49 is
// clamped, and one at 0.5 is elastic.
Sequence MainMenuUI::CheckForScroll() {
    for (;;) {
        for (const Handle<ScrollView>& view : levelSelectionScreen->scrolViews)
            view->elastic = view->fraction() >= 0.5f;
        co_await wait(scrollCheckSeconds);
    }
}

} // namespace ladle
