/*
 * Keeps one number, the seconds or customers left, and writes each change to the label. The clock
 * is a sequence that lowers it once a second and reports its end to uiManager, whereas the
 * customer count changes only when called and reports nothing.
 */
#include "gameplay/level/timer_or_customer.hpp"

#include "gameplay/level/level_interface.hpp"

namespace ladle {

void TimerOrCustomer::setTargetIconAndText(Limit iconNumber, int totalTarget) {
    iconNumberActive_ = iconNumber;
    customerOfTimer->sprite = iconOf(iconNumber);
    setLeft(totalTarget);
    if (iconNumber == Limit::Time)
        runClock();
}

void TimerOrCustomer::subtractCustomer() {
    if (iconNumberActive_ == Limit::Customers)
        setLeft(totalToDecrease_ - 1);
}

void TimerOrCustomer::stopTime() {
    timeCoroutine_.stop();
    // Without this, resumeClockTime would restart a clock that was stopped on purpose.
    isTimeRunning_ = false;
}

void TimerOrCustomer::resumeClockTime() {
    if (isTimeRunning_)
        runClock();
}

void TimerOrCustomer::addSecondsTime() {
    totalToDecrease_ += timeToAdd;
    runClock();
}

void TimerOrCustomer::decreaseCustomer() {
    setLeft(extraCustomers);
}

void TimerOrCustomer::runClock() {
    // Two countdowns at once would take off two seconds for each one that passes.
    timeCoroutine_.stop();
    isTimeRunning_ = true;
    timeCoroutine_ = start(countDown());
}

Sequence TimerOrCustomer::countDown() {
    // Waits before it lowers the number: from 3 the label shows 2, 1 and 0, and the level ends
    // after three seconds.
    do {
        co_await wait(1);
        setLeft(totalToDecrease_ - 1);
    } while (totalToDecrease_ > 0);
    // Cleared before the report, so a clock restarted in response keeps its own flag.
    isTimeRunning_ = false;
    uiManager->timeEndOfLevel();
}

void TimerOrCustomer::setLeft(int left) {
    totalToDecrease_ = left;
    textOfTask->text = std::to_string(left);
}

} // namespace ladle
