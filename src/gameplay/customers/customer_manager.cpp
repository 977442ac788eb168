/*
 * Matches idle figures to free seats, and finished dishes to orders. A figure and a seat are
 * claimed together when a customer is sent, and the seat is given up as the customer walks out,
 * which may call for the next one. `customer` is the whole pool, while `customerOnTableList`
 * holds, in order of arrival, those who have come and not begun to pay. Much of the rest passes
 * the customers' reports on to the game manager.
 */
#include "gameplay/customers/customer_manager.hpp"

#include "data/game_constants.hpp"
#include "data/sound_effects.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "gameplay/customers/order_bubble.hpp"
#include "gameplay/level/customer_sender.hpp"
#include "gameplay/level/game_manager.hpp"

#include <algorithm>

namespace ladle {
namespace {

constexpr float servedScale = 0.4f;
// Shorter than the flight, so the dish is small before it arrives.
constexpr float shrinkSeconds = 0.3f;
constexpr float flightSeconds = 0.5f;

/// On these levels the pool takes turns, where otherwise the first idle figure comes again.
bool poolTakesTurns(int level) {
    return level == 1 || level == 41;
}

} // namespace

void CustomerManager::setTotalTimeOfCustomer(int targetLCustomerTime) {
    for (const Handle<Customer>& each : customer)
        each->setTimeOfCustomer(targetLCustomerTime);
}

bool CustomerManager::sendCustomerWithOrder(const Order& orderIDs, Task task) {
    // Both are looked up before anything changes, so a refusal leaves the pool and the seats as
    // they were.
    const auto idle = std::ranges::find_if_not(customer, &Customer::isSent);
    const auto seat =
        std::ranges::find_if_not(customerStayPosition, &CustomerStayPosition::isOccupied);
    if (idle == customer.end() || seat == customerStayPosition.end())
        return false;
    Customer& guest = **idle;
    // If A of A, B, C is sent, the pool becomes B, C, A, and B is first in line. `guest` refers to
    // the figure itself, so the rotation does not affect it.
    if (poolTakesTurns(gameManager->levelNumber))
        std::rotate(idle, idle + 1, customer.end());
    (*seat)->customerHoldingSpace = guest;
    guest.customerStayPosition = *seat;
    customerOnTableList.emplace_back(guest);
    guest.sendCustomerWithOrder(orderIDs, task);
    return true;
}

void CustomerManager::clickedOnItem(OrderServingScript& clickedItem) {
    if (clickedItem.isSentToCustomer)
        return;
    // Of several who want the product, the one who came first gets it. Those still walking in are
    // passed over.
    for (const Handle<Customer>& guest : customerOnTableList)
        if (const auto slot = guest->openSlotFor(clickedItem.idOfProduct))
            return serveItem(*guest, *slot, clickedItem);
    if (!isAutoServeOn_)
        clickedItem.increaseDoubleTapCounter();
}

void CustomerManager::serveItem(Customer& guest, std::size_t orderNumber,
                                OrderServingScript& item) {
    itemThrowSound.play();
    // Dish and slot are both claimed before the flight, so a second tap cannot send the dish
    // again, nor can another dish take the slot.
    item.isSentToCustomer = true;
    item.resetProductID();
    guest.orderID[orderNumber] = Customer::servedSlot;
    gameManager->kitchen->offTutorial();
    const auto arrive = [this, &guest, &item, orderNumber, visit = guest.visit()] {
        // Read before `onServingAction`, so nothing that does to the item can alter what is paid.
        const int price = item.priceOfServingItem;
        item.onServingAction();
        // The dish is used up even if its customer has given up meanwhile, but then it earns
        // nothing.
        if (!guest.isStillWaiting(visit))
            return;
        itemTapSound.play();
        guest.receiveDish(orderNumber, price);
        gameManager->adComboCoins(price);
    };
    tween(item.node()).scaleTo(servedScale, shrinkSeconds);
    tween(item.node())
        .moveTo(guest.orderBox->placeOfSlot(orderNumber), flightSeconds)
        .then(whileAlive(guest, arrive));
}

int CustomerManager::isAnyCustomerWaiting() const {
    int leastPatient = KitchenHost::nobodyWaiting;
    auto leastSeconds = static_cast<float>(gameManager->targetLCustomerTime);
    for (std::size_t i = 0; i < customerOnTableList.size(); ++i) {
        const Customer& guest = *customerOnTableList[i];
        // The `<=` lets in a customer who has the full time left, and gives a tie to the later
        // one: with 12, 8 and 8 seconds left, the result is 2.
        if (guest.isWaiting() && guest.timeOfCustomer <= leastSeconds) {
            leastSeconds = guest.timeOfCustomer;
            leastPatient = static_cast<int>(i);
        }
    }
    return leastPatient;
}

// The number is a place in `customerOnTableList`, as `isAnyCustomerWaiting` returns it, and goes
// stale when someone before it leaves the list. `at` throws if it lies outside.
void CustomerManager::giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber) {
    customerOnTableList.at(static_cast<std::size_t>(waitingCustomerNumber))
        ->giveCupCakeToCustomer(cupCake);
}

void CustomerManager::activeHappyCustomerPowerUp() {
    for (const Handle<Customer>& each : customer)
        each->isAutoOn = true;
}

void CustomerManager::autoServePowerUpisActive() {
    isAutoServeOn_ = true;
    for (const Handle<Customer>& each : customer)
        each->autoServePowerUpisActive();
}

void CustomerManager::resetCustomer() {
    for (const Handle<Customer>& each : customer)
        each->resetCustomer();
    // Those dismissed skip `collectReward`, where a customer otherwise leaves the list.
    customerOnTableList.clear();
}

bool CustomerManager::isAnyonePaying() const {
    return std::ranges::count(customer, Customer::Stage::Paying, &Customer::stage) > 0;
}

void CustomerManager::customerIsAngry(int sideTargetNumber) {
    gameManager->setSideTargetStatus(sideTargetNumber);
}

void CustomerManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    gameManager->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

void CustomerManager::removecustomerFromList(Customer& leaving) {
    std::erase(customerOnTableList, Handle<Customer>(leaving));
}

void CustomerManager::customerServed() {
    store().add(GameConstants::customerServingCounter, 1);
}

void CustomerManager::DecreseaCustomerCount() {
    gameManager->decreaseCustomerCount();
}

void CustomerManager::serveReadyItems() {
    gameManager->serveReadyItems();
}

void CustomerManager::sendIDForTutorial(std::string_view id) {
    gameManager->sendIDForTutorial(id);
}

void CustomerManager::vacateSeatOf(Customer& leaving) {
    // Freed before the next customer is called, so that this seat can be taken again.
    leaving.customerStayPosition->customerHoldingSpace = nullptr;
    leaving.customerStayPosition = nullptr;
    const CustomerSender& sender = *gameManager->sender;
    if (sender.TutorialLevel)
        return sendNextCustomer();
    if (!sender.WaitForSendCustomerCompleted)
        return;
    // Calls once for each seat found free, so two empty seats bring two calls.
    for (const Handle<CustomerStayPosition>& seat : customerStayPosition)
        if (!seat->isOccupied())
            sendNextCustomer();
}

void CustomerManager::sendNextCustomer() {
    gameManager->sender->sendNextCustomer();
}

} // namespace ladle
