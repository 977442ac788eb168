#pragma once

#include "engine/component.hpp"

#include <vector>

namespace ladle {

class GameManager;

/// Sends a level's customers in with their orders, and tells the controller when they have all
/// come and gone or the time is up.
class CustomerSender : public Component {
public:
    Handle<GameManager> gameManager;

    /// One customer at a time: each departure sends one, whatever seats are free.
    bool TutorialLevel = false;
    /// The fixed arrivals are done, so departures fill the free seats.
    bool WaitForSendCustomerCompleted = false;

    /// The first four customers come at fixed times.
    void startSendingCustomer();
    void startTutorial();
    /// Someone has left.
    void sendNextCustomer();
    /// Dismisses the customers, and ends the level once they have gone.
    void timeEndOfLevel();
    /// Calls off the fixed arrivals that are still due.
    void stopArrivals();

    /// Goes through the level's orders again from the first.
    void startOver();
    /// Sends the level's last `customers` orders again.
    void repeatLast(int customers);

private:
    Sequence sendAfter(std::vector<float> waits);
    void commonThingsOnCustomerSend();
    Sequence commonThingsOnGameComplete(float seconds);

    /// Attempts to send, less those that found no room. Attempt k carries order k.
    int customerCounter_ = 0;
    /// Attempts that departures made. One departure can make several, or none.
    int customersInOut_ = 0;
    bool isTimeOut_ = false;
    RunningSequence arrivals_;
};

} // namespace ladle
