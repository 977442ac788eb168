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
class UpgradeScreen;

/// What the map needs of the main menu around it.
class MapHost : public Component {
public:
    virtual void showCoins() = 0;
    virtual void showGems() = 0;
    /// Shows the selected level's target screen, once any content that it needs is loaded.
    virtual void openSelectedLevel() = 0;
    /// Loads the kitchen of the selected level.
    virtual void loadGamePlay() = 0;
};

/// The controller of the level map: its worlds and stones, the target screen, and the dialogs that
/// say why a level cannot be played. It lives and ends with its main-menu scene.
class LevelManager : public Component {
public:
    static inline Handle<LevelManager> instance;

    /// A restaurant's own button for its upgrade window, and the level from which it works.
    struct UpgradeBoard {
        int table;
        int fromLevel;
    };
    static constexpr UpgradeBoard burgerHouseBoard{1, 3};
    static constexpr UpgradeBoard trattoriaBoard{2, 11};
    static constexpr UpgradeBoard dessertBarBoard{3, 81};

    Handle<MapHost> mainMenu;
    Handle<UpgradeScreen> upgradeItemManager;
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
    Handle<Node> upgradeButton;
    /// The level that the target screen showed last; 0 before the first.
    int levelNumber = 0;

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
    /// The same after a pause.
    Sequence changeValueOfScroll(Handle<Level> stone);
    /// Once in the map's life: marks the level after `levelDone` as reached.
    void LoadingScreen(int levelDone);
    void LoadLevel(std::string_view levelName);

    // The target screen

    /// For the level that is selected in `ItemsEconomy`.
    void showTargetScreen();
    /// Makes way for another dialog, without a sound.
    void hideTargetScreen();
    void clickOnShowTargetContent();
    void clickOnPlayButtonOfTargetScreen();
    void clickOnCrossButtonOfTargetScreen();

    // Upgrades

    /// Opens the window of the selected level's table.
    void clickOnUpgradeButton();
    void clickOnBurgerHouseForUpgrade() { openUpgradeBoard(burgerHouseBoard); }
    void clickOnUpgradeBoardForUpgrade() { openUpgradeBoard(trattoriaBoard); }
    void clickOnUpgradeBoardForUpgradeDessertTable() { openUpgradeBoard(dessertBarBoard); }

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
    /// Shows the target screen's upgrade button, when there is anything left to buy.
    void offerUpgrades();
    void hintAtUpgrades();
    void openUpgradeBoard(UpgradeBoard board);
    void openUpgradeWindow(int table);
    Sequence burst();
    Sequence loadSelectedLevel();

    RunningSequence burst_;
    bool isPressed_ = false;
};

} // namespace ladle
