/*
 * Feeds a level's orders to the customer manager, first at fixed times and then as customers
 * leave. Each attempt goes through commonThingsOnCustomerSend(), which also schedules a check for
 * the level's end. The level ends when the time is up or departures have made enough attempts, and
 * nobody is waiting or paying.
 */
#include "gameplay/level/customer_sender.hpp"

#include "data/items_economy.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"

namespace ladle {
namespace {

constexpr float endCheckAfterSend = 2;
constexpr float endCheckAfterTimeOut = 5;

/// Counts from 1. Numbers below that wrap round to the last orders, for a level that is shorter
/// than the run of extra customers.
const Order& prePareOrder(int number) {
    const std::vector<Order>& orders = ItemsEconomy::instance->levelDataList;
    const auto count = static_cast<int>(orders.size());
    // With 10 orders, number 1 gives index 0, number 0 gives 9 and number 11 gives 0. The count is
    // added because % keeps a negative sign.
    return orders[static_cast<std::size_t>(((number - 1) % count + count) % count)];
}

} // namespace

void CustomerSender::startSendingCustomer() {
    stopArrivals();
    // The waits follow one another, so the customers are due after 3, 8, 15 and 24 seconds.
    arrivals_ = start(sendAfter({3, 5, 7, 9}));
}

void CustomerSender::startTutorial() {
    TutorialLevel = true;
    arrivals_ = start(sendAfter({3}));
}

void CustomerSender::stopArrivals() {
    arrivals_.stop();
}

Sequence CustomerSender::sendAfter(std::vector<float> waits) {
    for (const float seconds : waits) {
        co_await wait(seconds);
        commonThingsOnCustomerSend();
    }
    WaitForSendCustomerCompleted = true;
}

void CustomerSender::sendNextCustomer() {
    if (isTimeOut_ || gameManager->sideTargetStatus)
        return;
    ++customersInOut_;
    commonThingsOnCustomerSend();
}

void CustomerSender::commonThingsOnCustomerSend() {
    const int total = gameManager->totalCustomersOfLevel;
    const Task task = gameManager->progress.currentTask;
    const int next = customerCounter_ + 1;
    const bool hasOrder = next <= total && total > 0;
    // The count stays put only when the manager finds no room, so the next attempt carries the
    // same order.
    if (!hasOrder || gameManager->customerManager->sendCustomerWithOrder(prePareOrder(next), task))
        customerCounter_ = next;
    start(commonThingsOnGameComplete(endCheckAfterSend));
}

Sequence CustomerSender::commonThingsOnGameComplete(float seconds) {
    co_await wait(seconds);
    while (gameManager->customerManager->isAnyonePaying())
        co_await wait(0);
    const bool noMoreCome = customersInOut_ >= gameManager->totalCustomersOfLevel || isTimeOut_;
    if (noMoreCome && gameManager->customerManager->customerOnTableList.empty())
        gameManager->commonThingsOnGameComplete();
}

void CustomerSender::timeEndOfLevel() {
    // Set before the dismissals, so that the departures they cause send nobody in.
    isTimeOut_ = true;
    stopArrivals();
    gameManager->customerManager->resetCustomer();
    start(commonThingsOnGameComplete(endCheckAfterTimeOut));
}

void CustomerSender::startOver() {
    isTimeOut_ = false;
    repeatLast(gameManager->totalCustomersOfLevel);
}

void CustomerSender::repeatLast(int customers) {
    // On a level of 10, repeating 4 sets both counts to 6, and order 7 comes next.
    customerCounter_ = customersInOut_ = gameManager->totalCustomersOfLevel - customers;
    startSendingCustomer();
}

} // namespace ladle
