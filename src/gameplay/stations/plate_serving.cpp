// A plate's way to the customer or the bin, and back to its place.

#include "data/sound_effects.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "gameplay/stations/plate_manager.hpp"

namespace ladle {

namespace {

constexpr float doubleTapSeconds = 0.5f;
constexpr float autoServeSeconds = 0.5f;
constexpr float binFlightSeconds = 0.3f;
constexpr float awaySeconds = 0.3f;

Sequence waitForSecondTap() {
    co_await wait(doubleTapSeconds);
}

} // namespace

bool Plate::awaitsTap() const {
    return isReady() && isClickable && kitchen().host().isWanted(idOfProduct);
}

void Plate::onTap() {
    if (isReady() && isClickable) {
        endHint();
        clickedOnPlate();
    } else if (isAutoServeOn) {
        increaseDoubleTapCounter();
    }
}

void Plate::endHint() const {
    if (kind_->tapEndsHint || (!kind_->tutorialKey.empty() && store().isSet(kind_->tutorialKey)))
        kitchen().offTutorial();
}

void Plate::clickedOnPlate() {
    kitchen().host().clickedOnItemForServing(*this);
    if (isSentToCustomer)
        liftOffCounter();
}

void Plate::autoServePowerUpisActive() {
    if (kind_->servesItself)
        switchToAutoServe();
}

void Plate::serveAutoITem() {
    if (!isAutoServeOn || !isReady())
        return;
    autoServeWait_.stop();
    autoServeWait_ = start(servePlateAuto(autoServeSeconds));
}

Sequence Plate::servePlateAuto(float seconds) {
    co_await wait(seconds);
    if (isReady())
        clickedOnPlate();
}

void Plate::increaseDoubleTapCounter() {
    if (isSentToCustomer || isLocked_)
        return;
    if (doubleTapWindow_.isRunning())
        flyToBin();
    else
        doubleTapWindow_ = start(waitForSecondTap());
}

void Plate::flyToBin() {
    trashSound.play();
    isSentToCustomer = true;
    liftOffCounter();
    tween(node()).moveTo(kitchen().bin->worldPosition(), binFlightSeconds).then([this] {
        kitchen().itemIsInBin();
        onServingAction();
    });
}

// In flight it passes over the other stations, whatever its place in the layout.
void Plate::liftOffCounter() {
    if (node().parent() != originalPosition_.get())
        return;
    node().scale = node().scale * originalPosition_->scale;
    node().setParent(kitchen().node());
}

void Plate::doFreePlates() {
    if (!isSentToCustomer)
        onServingAction();
}

void Plate::onServingAction() {
    priceOfItems_ = 0;
    isSentToCustomer = false;
    resetProductID();
    orderNames_.clear();
    parentOfItems_->destroyChildren();
    if (kind_->takesPortions)
        kitchen().manager<PlateManager>().freeRawItem(kind_->slots.front().takes);
    comeHome();
}

// Hiding it also ends the double-tap window and the auto-serve wait. It takes items while it is
// away, so it may have a dish to offer when it is back.
void Plate::comeHome() {
    node().setActive(false);
    killTweens(node());
    node().setParent(*originalPosition_);
    node().position = {};
    tween(node()).scaleTo(1, awaySeconds).then([this] {
        node().setActive(true);
        serveAutoITem();
    });
}

} // namespace ladle
