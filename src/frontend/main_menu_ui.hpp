#pragma once

#include "data/localization_manager.hpp"

#include <string_view>
#include <vector>

namespace ladle {

class Dialog;
class EnergyHandler;
class Image;
class Label;
class LevelManager;
class Shop;

/// What the home screen and the map share: the top bar, the settings, the exit dialog and the
/// loading screens. Its node is never hidden.
class MainMenuUI : public LanguageMenu {
public:
    static constexpr int gemsForVideo = 2;

    Handle<EnergyHandler> energyHandler;
    Handle<Shop> shop;
    Handle<Node> mainMenuScreen;
    /// Its node is the whole map.
    Handle<LevelManager> levelSelectionScreen;
    Handle<Dialog> exitDialogue;
    Handle<Dialog> consentDialogue;
    Handle<Node> AdButtonForGems;
    /// Shown when the video has paid; it refreshes the gem counter as it lands there.
    Handle<Node> EffectObjectForGems;

    Handle<Node> loading;
    Handle<Image> fillLoadingImage;
    Handle<Node> PizzaLoading;
    Handle<Image> PizzaFillLoadingImage;

    /// Its children fan out to `buttonsPosition`, which is in its own space.
    Handle<Node> settingsButtons;
    std::vector<Vec2> buttonsPosition;
    Handle<Image> sound;
    Handle<Image> music;

    Handle<Label> textForCoins;
    Handle<Label> textForGems;
    Handle<Label> gameVersion;

    /// The map is showing, where the back key opens no exit dialog.
    bool isOnLevelScreen = false;

    // The top bar

    void showCoins();
    void showGems();
    void showEnergy();
    void showEnergyOnScreen();
    void saveEnergyValues();
    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void closeEnergyDialogue();

    // Settings

    void clickOnSettingsButton();
    void moveButtonsBack();
    void clickOnToggleSound();
    void clickOnToggleMusic();
    void btnChangeLanguage();
    void SetLanguge(std::string_view filename);
    void clickOnPrivacyButton();
    void clickOnMoreApp();
    void clickOnLinkButtons(const std::string& link);

    // The video for gems, once a visit to the menu. `clickOnGetFreeCoins` also tells analytics.

    void ClickOnRewardedAdForGems();
    void clickOnGetFreeCoins();

    // Screens and dialogs

    void clickOnHomeButton();
    void clickOnAboutUsOrShop(Dialog& dialogue);
    void clickOnCrossOfDialogues(Dialog& dialogue);
    /// The exit dialog's button to stay.
    void clickOnPlayOn();
    void clickOnQuitButton();
    void ShowWhyWorldCantOpen(int keysNeeded);
    /// Loads the kitchen of the selected level, behind that level's loading screen.
    void loadScene();
    /// Loads a scene in the background, filling `fillLoadingImage`.
    void loadAsync(std::string_view levelName);
    /// From now on, each world's street is elastic in its second half and clamped in its first.
    Sequence CheckForScroll();

protected:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    bool onBack() override;
    void onPause(bool paused) override;

private:
    void RewardedVideoComplete();
    void showSwitches() const;
    void resumeEnergy();
    void suspendEnergy();

    bool toggleSettings_ = false;
    /// The meter's countdown is up to date, and so worth saving.
    bool isEnergyCurrent_ = false;
};

} // namespace ladle
