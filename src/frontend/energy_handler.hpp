#pragma once

#include "engine/component.hpp"

namespace ladle {

class Dialog;
class Label;
class MainMenuUI;

/// The energy meter. One countdown brings back all the missing energy at once; it goes on across
/// pauses and scenes through saved times, and gems cut it short.
class EnergyHandler : public Component {
public:
    /// The most energy that the meter refills to, and the grant of the first run.
    int energyBuyAndAdd = 0;
    /// Minutes for each missing point.
    int energyRefillTimer = 0;
    int gemsPerEnergy = 0;

    Handle<MainMenuUI> mainMenuUI;
    /// On the top bar, where one's parent is shown in place of the other's.
    Handle<Label> textForEnergy;
    Handle<Label> textForEnergyTimer;

    Handle<Dialog> energyBuyDialogue;
    Handle<Dialog> shopDialogue;
    Handle<Node> buyButtonOfBuyEnergy;
    Handle<Label> energyBuyInfo;
    Handle<Label> textForEnergyRefillTimer;
    Handle<Label> fullEnergyText;

    /// Takes the countdown up from where it was saved.
    void calculateEnergy();
    /// Shows the energy, and counts down while some is missing.
    void showEnergy();
    void showEnergyOnScreen();
    void saveEnergyValuesOnApllicationQuit() const;

    void clickOnBuyEnergyDialogue();
    void clickOnBuyEnergyButton();
    void closeEnergyDialogue();
    void clickOnCrossOfDialogues(Dialog& dialogue);

private:
    [[nodiscard]] int missingEnergy() const;
    [[nodiscard]] int refillPrice() const { return gemsPerEnergy * missingEnergy(); }
    [[nodiscard]] bool canPayRefill() const;

    void restoreCountdown();
    void calculateTimerForRefillEnergy();
    Sequence countDown();
    void showCountdown() const;
    void coomonthingsOnEnergyTimerUp();
    void setFullEnergy();
    void showOffer() const;

    int secondsLeft_ = 0;
    /// Whole minutes since the countdown's length was last worked out.
    int minDiffForAddingEnergytime_ = 0;
    RunningSequence energyRefillCoroutine_;
};

} // namespace ladle
