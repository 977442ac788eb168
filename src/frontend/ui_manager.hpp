#pragma once

#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "gameplay/level/level_interface.hpp"

namespace ladle {

class Combo;
class GameManager;
class TargetedScript;
class TimerOrCustomer;

/// The in-level user interface: the pause and exit dialogs, the back key and the way out of the
/// scene. It also passes the level controller's calls on to the head-up display.
class UiMAnager : public LevelInterface {
public:
    Handle<GameManager> gameManager;
    Handle<Dialog> pauseDialogue;
    Handle<Dialog> energyDialogue; ///< Warns that leaving costs one energy.
    Handle<Node> loading;
    Handle<Node> Pizzaloading;
    Handle<Image> fillLoadingImage;
    Handle<TargetedScript> targetedScript;
    Handle<TimerOrCustomer> timerOrCustomer;
    Handle<Combo> combo;

    void clickOnPauseButton();
    void clickOnContineuButton(Dialog& dialogue);
    void clickOnExitButton();
    void clickOnYesEnergyButton();

    /// Shows the loading screen that goes with the selected level.
    void ShowLoadingScreen();
    /// Shows the device's busy sign until the scene ends, over `loading` on the later levels.
    void Load();
    void loadAsync(std::string_view levelName);

    void loadScene(int number) override;
    void dismissDialogs() override;
    void setTotalTarget(Task currentTask, int targetTotal, int sideTarget) override;
    void updateTargetedBar(int numberForUpdateBar) override;
    void setTargetIconAndTextForCustomerOrTime(Limit iconNumber, int totalTarget) override;
    void stopTimer() override;
    void addSecondsTime() override;
    void descreaseCustomerCounter() override;
    void decreaseCustomer() override;
    void timeEndOfLevel() override;
    void adComboCoins(int coins) override;
    [[nodiscard]] int getComboCoins() const override;

protected:
    bool onBack() override;
    void onDisable() override;

private:
    void interruptWith(Dialog& dialogue);
    /// Shows `loading` for the levels that take a while to leave.
    void coverSlowExit();
};

} // namespace ladle
