#pragma once

#include "engine/component.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ladle {

class Dialog;
class Label;
class Level;
class ScrollView;
class TargetScreen;

/// What the map needs of the main menu around it.
class MapHost : public Component {
public:
    virtual void showCoins() = 0;
    virtual void showGems() = 0;
    /// Loads the kitchen of the selected level.
    virtual void loadGamePlay() = 0;
};

/// The controller of the level map: its worlds and stones, the target screen, and the dialogs that
/// say why a level cannot be played. It lives and ends with its main-menu scene.
class LevelManager : public Component {
public:
    static inline Handle<LevelManager> instance;

    Handle<MapHost> mainMenu;
    /// In the order of their numbers.
    std::vector<Handle<Level>> level;
    /// One for each world. A view's parent is its whole world.
    std::vector<Handle<ScrollView>> scrolViews;
    /// The labels that show the keys owned.
    std::vector<Handle<Label>> newEateryText;

    Handle<Dialog> targetScreen;
    Handle<TargetScreen> targetDetails;
    /// The bubble that spells the task out.
    Handle<Node> targetContent;
    Handle<Node> ParticleSystem;

    Handle<Dialog> informationDialogue;
    Handle<Label> informationDialogueText;
    Handle<Dialog> noJobAvaiableDialogue;
    Handle<Dialog> GlobeNotificationBeforeUnlocking41Level;
    Handle<Dialog> GlobeNotificationAfterUnlocking41Level;

    // The map

    /// Brings every stone up to date, and shows the world and the place that the player is at.
    void playAnimationsOfLevel();
    void activeScrolView(std::size_t scrolViewNumber);
    /// Scrolls the stone's world to the stone.
    void changeScrollValue(const Level& stone);
    /// Once in the map's life: marks the level after `levelNumber` as reached.
    void LoadingScreen(int levelNumber);
    void LoadLevel(std::string_view levelName);

    // The target screen

    /// For the level that is selected in `ItemsEconomy`.
    void showTargetScreen();
    /// Makes way for another dialog, without a sound.
    void hideTargetScreen();
    void clickOnShowTargetContent();
    void clickOnPlayButtonOfTargetScreen();
    void clickOnCrossButtonOfTargetScreen();

    // Dialogs

    void showInformationDialogue();
    void showEnergyLowMsg();
    void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
    void ShowWhyLevelCantOpenAssetBundle();
    void showNoJobAvailableDialogue();
    void show41LevelNotification();
    void clickOnCrossButtonOfDialogue(Dialog& dialogue);
    void clickOnOkbuttonOfFindJob();
    void OpenPanel(Dialog& panel);
    void ClosePanel(Dialog& panel);

    // Counters

    void showCoins() { mainMenu->showCoins(); }
    void showGems() { mainMenu->showGems(); }
    void addCoins(int coins);
    void updateKeys();

protected:
    void onAttach() override { instance = this; }

private:
    void inform(std::string message);
    Sequence burst();
    Sequence loadSelectedLevel();

    RunningSequence burst_;
    bool isPressed_ = false;
};

} // namespace ladle
