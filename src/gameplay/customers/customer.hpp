#pragma once

#include "data/level_data.hpp"
#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/sprite.hpp"
#include "gameplay/level/level_progress.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace ladle {

class CustomerFigure;
class CustomerManager;
class CustomerStayPosition;
class OrderBubble;
class PaymentEffects;

/// One figure of the level's pool. It makes visit after visit: it walks to a seat, waits for its
/// order, pays and walks out, and is hidden in between. A visit pays and leaves once.
class Customer : public Component {
public:
    /// What an entry of `orderID` reads once a dish has been sent for it.
    static constexpr std::string_view servedSlot = "Garbage_Customer";

    enum class Stage : std::uint8_t { Idle, WalkingIn, Waiting, Paying, Leaving };

    // Set by the scene.
    Handle<CustomerManager> customerManager;
    Handle<CustomerFigure> body;
    Handle<OrderBubble> orderBox;
    Handle<PaymentEffects> paymentEffects;
    Handle<Node> PostionOfText; ///< The hidden pattern of the happy bubbles.
    std::vector<Sprite> HappyDialogues;
    Vec2 entrance;
    Vec2 exit;

    // Set by the manager.
    Handle<CustomerStayPosition> customerStayPosition;
    int totalTime = 0;          ///< The full patience, in seconds.
    bool isAutoOn = false;      ///< Its patience does not run.
    bool isAutoServeOn = false; ///< It calls for whatever is ready as soon as it has ordered.

    // The visit.
    Order orderID;
    float timeOfCustomer = 0; ///< Seconds of patience left.
    bool isAngery = false;
    int rewardOfItems = 0;
    int dishesServed = 0;

    [[nodiscard]] Stage stage() const { return stage_; }
    [[nodiscard]] bool isSent() const { return stage_ != Stage::Idle; }
    [[nodiscard]] bool isWaiting() const { return stage_ == Stage::Waiting; }
    /// Tells this figure's visits apart, for things that take time to reach it.
    [[nodiscard]] int visit() const { return visit_; }
    [[nodiscard]] bool isStillWaiting(int visit) const { return isWaiting() && visit == visit_; }

    void setTimeOfCustomer(int setTimer) { totalTime = setTimer; }
    void autoServePowerUpisActive() { isAutoServeOn = true; }
    void sendCustomerWithOrder(Order orderIDs, Task targetedObjectNumber);
    /// The first slot that waits for `product`.
    [[nodiscard]] std::optional<std::size_t> openSlotFor(std::string_view product) const;
    /// The dish for a slot has arrived.
    void receiveDish(std::size_t slot, int price);
    /// The cupcake flies here and is destroyed.
    void giveCupCakeToCustomer(Node& cupCake);
    /// Sends it away without paying. A payment that is under way goes on.
    void resetCustomer();

    void stopTimer();
    void waitSound() const;

private:
    Sequence walkIn();
    void loadOrders();
    void restartTimer(Sequence countdown);
    Sequence startTimerOfCustomer();
    Sequence refreshCustomer();
    void showAnger();
    void giveUp();
    Sequence tickOff(std::size_t slot);
    void gotFood();
    /// Ends whatever the visit was doing, and goes on with `next`.
    void moveOn(Stage stage, Sequence next);
    Sequence collectReward();
    Sequence quitCustomer();
    void resetThing();

    Stage stage_ = Stage::Idle;
    int visit_ = 0;
    Task targetedNumber_ = Task::Coins;
    RunningSequence timerCoroutineOfCustomer_;
};

} // namespace ladle
