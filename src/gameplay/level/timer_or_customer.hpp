#pragma once

#include "engine/graphic.hpp"
#include "gameplay/level/level_progress.hpp"

namespace ladle {

class LevelInterface;

/// The head-up display of what is left of the level: its clock, which ends it at 0, or its count
/// of customers. The clock only runs while it is shown.
class TimerOrCustomer : public Component {
public:
    Handle<LevelInterface> uiManager;
    Handle<Label> textOfTask;
    Handle<Image> customerOfTimer;

    void setTargetIconAndText(Limit iconNumber, int totalTarget);
    void subtractCustomer();
    void stopTime();
    /// Restarts a clock that was running when it was hidden, with a whole second.
    void resumeClockTime();
    void addSecondsTime();
    /// Shows the extra customers as all that are left.
    void decreaseCustomer();
    void runClock();

    /// Seconds or customers.
    [[nodiscard]] int left() const { return totalToDecrease_; }

private:
    Sequence countDown();
    void setLeft(int left);

    Limit iconNumberActive_ = Limit::Time;
    int totalToDecrease_ = 0;
    bool isTimeRunning_ = false;
    RunningSequence timeCoroutine_;
};

} // namespace ladle
