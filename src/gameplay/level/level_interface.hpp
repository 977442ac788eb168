#pragma once

#include "engine/component.hpp"
#include "gameplay/level/level_progress.hpp"

namespace ladle {

/// What the level's controller and its clock need of the in-level user interface.
class LevelInterface : public Component {
public:
    /// For `loadScene`; any other number plays the selected level again.
    static constexpr int mainMenuScene = 0;
    static constexpr int gamePlayScene = 3;

    virtual void setTotalTarget(Task currentTask, int targetTotal, int sideTarget) = 0;
    virtual void updateTargetedBar(int numberForUpdateBar) = 0;

    virtual void setTargetIconAndTextForCustomerOrTime(Limit iconNumber, int totalTarget) = 0;
    virtual void stopTimer() = 0;
    virtual void addSecondsTime() = 0;
    /// A customer has left.
    virtual void descreaseCustomerCounter() = 0;
    /// The extra customers were bought.
    virtual void decreaseCustomer() = 0;
    virtual void timeEndOfLevel() = 0;

    virtual void adComboCoins(int coins) = 0;
    [[nodiscard]] virtual int getComboCoins() const = 0;

    /// The level has ended under a pause or exit dialog that was still opening or closing.
    virtual void dismissDialogs() = 0;
    virtual void loadScene(int number) = 0;
};

} // namespace ladle
