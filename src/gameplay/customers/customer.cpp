/*
 * Drives one customer through a visit: walk in, order, wait, pay and walk out. The stages are
 * sequences, and `moveOn` ends what still runs before it starts the next. During the wait a
 * countdown runs beside the arriving dishes, and whichever is done first, the order or the
 * patience, leads to `collectReward`. Things in flight carry the number of their visit, since the
 * same figure comes back for others.
 */
#include "gameplay/customers/customer.hpp"

#include "data/items_economy.hpp"
#include "data/sound_effects.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "gameplay/customers/customer_figure.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/customers/order_bubble.hpp"
#include "gameplay/customers/payment_effects.hpp"
#include "gameplay/level/floating_picture.hpp"

#include <algorithm>

namespace ladle {
namespace {

using Look = CustomerFigure::State;

constexpr float cupCakeFlightSeconds = 0.3f;

struct Voice {
    SoundEffect waiting;
    SoundEffect happy;
    SoundEffect angry;
};

Voice voiceOf(const CustomerFigure& figure) {
    return figure.isMan() ? Voice{maleWaitingSound, maleHappySound, maleAngrySound}
                          : Voice{femaleWaitingSound, femaleHappySound, femaleAngrySound};
}

/// A small order is waited for less long.
float patienceFor(std::size_t dishes, int fullSeconds) {
    // Of 30 full seconds, an order of one dish gets 10, one of two gets 15, and a larger one gets
    // all 30.
    const float divisor = dishes == 1 ? 3.f : dishes == 2 ? 2.f : 1.f;
    return static_cast<float>(fullSeconds) / divisor;
}

} // namespace

void Customer::sendCustomerWithOrder(Order orderIDs, Task targetedObjectNumber) {
    resetThing();
    // From here on, a dish or cupcake sent during the last visit fails `isStillWaiting`.
    ++visit_;
    orderID = std::move(orderIDs);
    timeOfCustomer = patienceFor(orderID.size(), totalTime);
    targetedNumber_ = targetedObjectNumber;
    paymentEffects->targetedImage->sprite = iconOf(targetedNumber_);
    paymentEffects->showIcon(targetedNumber_ == Task::ThumbsUp);
    // Walking keeps the face, so an angry one from the last visit would come back in.
    body->calmDown();
    node().position = entrance;
    node().setActive(true);
    moveOn(Stage::WalkingIn, walkIn());
}

Sequence Customer::walkIn() {
    node().setSiblingIndex(0);
    body->playAnimationOfCustomer(Look::Moving);
    const Vec2 seat = customerStayPosition->node().worldPosition();
    co_await tween(node())
        .moveTo(seat, customerStayPosition->timeToReachPosition)
        .ease(Ease::Linear);
    node().bringToFront();
    body->playAnimationOfCustomer(Look::Greeting);
    co_await orderBox->open(orderID.size());
    loadOrders();
}

void Customer::loadOrders() {
    loadOrderSound.play();
    orderBox->show(orderID);
    // Must come before `serveReadyItems`, since `openSlotFor` turns away a customer who is not
    // waiting.
    stage_ = Stage::Waiting;
    // Serving overwrites entries of `orderID`, so the tutorial gets the product names first.
    for (const std::string& product : orderID)
        customerManager->sendIDForTutorial(product);
    if (isAutoServeOn)
        customerManager->serveReadyItems();
    restartTimer(startTimerOfCustomer());
}

void Customer::restartTimer(Sequence countdown) {
    stopTimer();
    timerCoroutineOfCustomer_ = start(std::move(countdown));
}

void Customer::stopTimer() {
    timerCoroutineOfCustomer_.stop();
    orderBox->holdPatience();
}

Sequence Customer::startTimerOfCustomer() {
    const float half = timeOfCustomer / 2;
    orderBox->showPatience();
    // Read as the countdown starts, so setting it later does not halt one that is running.
    if (isAutoOn)
        co_return;
    orderBox->drainPatience(timeOfCustomer);
    // From 15 seconds, `half` is 7.5: anger comes at 7, after eight waits, and the end at 0, after
    // fifteen. A fraction is rounded up, so 6.5 seconds last for seven waits.
    for (;; timeOfCustomer -= 1) {
        if (timeOfCustomer <= half)
            showAnger();
        if (timeOfCustomer <= 0)
            break;
        co_await wait(1);
    }
    giveUp();
}

void Customer::showAnger() {
    if (!isAngery) {
        voiceOf(*body).angry.play();
        wrongPickSound.play();
        orderBox->shake();
    }
    // Repeated on each tick of the angry half, because a dish may have brought a smile in between.
    // The sounds and the shake above come once.
    body->playAnimationOfCustomer(Look::Angry);
    isAngery = true;
    paymentEffects->showIcon(false);
}

void Customer::giveUp() {
    customerManager->customerIsAngry(ItemsEconomy::instance->customerAngryStatusNumber);
    voiceOf(*body).angry.play();
    // The report may have failed the side target, which dismisses everyone.
    if (isWaiting())
        moveOn(Stage::Paying, collectReward());
}

void Customer::waitSound() const {
    voiceOf(*body).waiting.play();
}

std::optional<std::size_t> Customer::openSlotFor(std::string_view product) const {
    const auto slot = std::ranges::find(orderID, product);
    if (!isWaiting() || slot == orderID.end())
        return std::nullopt;
    return slot - orderID.begin();
}

void Customer::receiveDish(std::size_t slot, int price) {
    rewardOfItems += price;
    ++dishesServed;
    start(tickOff(slot));
}

Sequence Customer::tickOff(std::size_t slot) {
    co_await orderBox->tickOff(slot);
    gotFood();
}

void Customer::gotFood() {
    voiceOf(*body).happy.play();
    floatCopyOf(*PostionOfText).get<Image>()->show(rng().pick(HappyDialogues));
    body->playAnimationOfCustomer(Look::Smiling);
    if (orderBox->hasOpenSlot())
        return;
    customerManager->customerServed();
    moveOn(Stage::Paying, collectReward());
}

void Customer::giveCupCakeToCustomer(Node& cupCake) {
    sparckleSound.play();
    const auto arrive = [this, &cupCake, visit = visit_] {
        cupCake.destroy();
        if (isStillWaiting(visit))
            restartTimer(refreshCustomer());
    };
    tween(cupCake)
        .moveTo(node().worldPosition(), cupCakeFlightSeconds)
        .then(whileAlive(*this, arrive));
}

Sequence Customer::refreshCustomer() {
    co_await orderBox->refillPatience();
    isAngery = false;
    paymentEffects->showIcon(targetedNumber_ == Task::ThumbsUp);
    // The full time, not the share from `patienceFor`: a customer who came with 10 of 30 seconds
    // now gets 30.
    timeOfCustomer = static_cast<float>(totalTime);
    co_await startTimerOfCustomer();
}

void Customer::moveOn(Stage stage, Sequence next) {
    stopSequences();
    // Stops a walk that is under way, so a customer dismissed on its way in leaves from where it
    // is.
    killTweens(node());
    orderBox->holdPatience();
    stage_ = stage;
    start(std::move(next));
}

Sequence Customer::collectReward() {
    customerManager->removecustomerFromList(*this);
    coinsAddSound.play();
    if (targetedNumber_ == Task::Coins && rewardOfItems > 0) {
        paymentEffects->showerCoins();
        coinsThroughSound.play();
    }
    // A visit that earned nothing does not count, nor does a thumbs-up from a customer who ends up
    // angry. A cupcake clears the anger and so can still save it.
    const bool counts = rewardOfItems != 0 && !(targetedNumber_ == Task::ThumbsUp && isAngery);
    co_await paymentEffects->pay(rewardOfItems, counts);
    // Reported while the stage is still `Paying`, so `isAnyonePaying` holds until the takings are
    // in.
    customerManager->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
    stage_ = Stage::Leaving;
    co_await quitCustomer();
}

Sequence Customer::quitCustomer() {
    customerManager->DecreseaCustomerCount();
    co_await orderBox->close();
    body->playAnimationOfCustomer(Look::Moving);
    // Read now, because `vacateSeatOf` clears the seat handle.
    const float walkSeconds = customerStayPosition->timeToOutPosition;
    orderID.clear();
    // May call for the next customer. This figure is not idle until it has walked out, so another
    // of the pool has to come.
    customerManager->vacateSeatOf(*this);
    node().setSiblingIndex(0);
    co_await tween(node()).moveLocalTo(exit, walkSeconds).ease(Ease::Linear);
    stage_ = Stage::Idle;
    paymentEffects->clear();
    node().setActive(false);
}

void Customer::resetCustomer() {
    // A customer who is paying or leaving gets through `quitCustomer` anyway, and a second run
    // would count it off twice.
    if (stage_ != Stage::WalkingIn && stage_ != Stage::Waiting)
        return;
    resetThing();
    moveOn(Stage::Leaving, quitCustomer());
}

void Customer::resetThing() {
    rewardOfItems = 0;
    dishesServed = 0;
    timeOfCustomer = static_cast<float>(totalTime);
    isAngery = false;
    orderID.clear();
    paymentEffects->clear();
}

} // namespace ladle
