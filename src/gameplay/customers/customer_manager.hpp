#pragma once

#include "gameplay/customers/customer.hpp"

#include <vector>

namespace ladle {

class GameManager;
class OrderServingScript;

/// A seat at the counter. Its node stands where the customer's head will be.
class CustomerStayPosition : public Component {
public:
    float timeToReachPosition = 0; ///< Seconds from the entrance.
    float timeToOutPosition = 0;   ///< Seconds to the exit.
    Handle<Customer> customerHoldingSpace;

    [[nodiscard]] bool isOccupied() const { return static_cast<bool>(customerHoldingSpace); }
};

/// Seats the customers of a fixed pool, matches served items against their orders, and passes
/// their reports on to the level's controller.
class CustomerManager : public Component {
public:
    // Set by the scene.
    Handle<GameManager> gameManager;
    std::vector<Handle<CustomerStayPosition>> customerStayPosition;
    std::vector<Handle<Customer>> customer;

    /// Those who have a seat and have not begun to pay, in the order they were given it.
    std::vector<Handle<Customer>> customerOnTableList;

    // For the level's controller.

    void setTotalTimeOfCustomer(int targetLCustomerTime);
    /// False when no customer or no seat is free.
    bool sendCustomerWithOrder(const Order& orderIDs, Task task);
    /// Sends the item to the first customer who waits for it.
    void clickedOnItem(OrderServingScript& clickedItem);
    /// The least patient one's place in `customerOnTableList`, or `KitchenHost::nobodyWaiting`.
    [[nodiscard]] int isAnyCustomerWaiting() const;
    void giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber);
    void activeHappyCustomerPowerUp();
    void autoServePowerUpisActive();
    /// Dismisses everyone who is not already paying or leaving.
    void resetCustomer();
    [[nodiscard]] bool isAnyonePaying() const;

    // For the customers.

    void customerIsAngry(int sideTargetNumber);
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
    void removecustomerFromList(Customer& leaving);
    void customerServed();
    void DecreseaCustomerCount();
    void serveReadyItems();
    void sendIDForTutorial(std::string_view id);
    /// Frees the seat and lets the next customers in.
    void vacateSeatOf(Customer& leaving);

private:
    void serveItem(Customer& guest, std::size_t orderNumber, OrderServingScript& item);
    void sendNextCustomer();

    bool isAutoServeOn_ = false;
};

} // namespace ladle
