/*
 * Adds moving parts to two ovens: a lid picture that shuts and opens around the waffle, and a
 * warning light for the pizza. Both leave tweens running after the method that starts them, so
 * later steps and release must kill these before resetting the pictures.
 */
#include "kitchen/stoves/ovens.hpp"

namespace ladle {

namespace {

constexpr float secondsToShut = 0.2f;
constexpr float secondsToOpen = 0.1f;

constexpr Color alarmColor = Color::rgb(0xff0000);
constexpr float lightPulseStrength = 0.1f;
constexpr float lightPulseSeconds = 0.5f;

} // namespace

Sequence WaffoleMaker::placeItem() {
    co_await popItem(0);
    parts().timer->open(kind().ring);
    // Not awaited, so placing ends while the lid is still open. The tween belongs to this stove,
    // which lets onCooked and release cancel it.
    tween(*this).delay(secondsToShut).then([this] { image().show(MakerCooking_); });
}

void WaffoleMaker::onCooked() {
    // Instant cooking is done before the lid has shut.
    killTweens(*this);
    image().show(MakerNormal_);
    tween(itemOnStove()->node()).scaleTo(1, secondsToOpen);
}

void WaffoleMaker::release() {
    Stove::release();
    killTweens(*this);
    image().show(MakerNormal_);
}

void PizzaStove::getItem(CookingItem& item) {
    Stove::getItem(item);
    ShadowOfPizza_->setActive(true);
}

void PizzaStove::showBurning(float seconds) {
    Stove::showBurning(seconds);
    Node& light = PizzaStoveLight_->node();
    light.setActive(true);
    flash(*PizzaStoveLight_, alarmColor);
    // The pulse runs on the node and the flash on the image, so each is killed separately. Burning
    // stops only the pulse.
    tween(light).punchScale(uniform(lightPulseStrength), lightPulseSeconds, 0).repeatForever();
}

void PizzaStove::showBurnt() {
    Stove::showBurnt();
    stopLightPulse();
}

void PizzaStove::release() {
    Stove::release();
    FreePizzaStove();
}

// The shadow stays: once the oven has baked, its floor keeps the mark.
void PizzaStove::FreePizzaStove() {
    stopLightPulse();
    killTweens(*PizzaStoveLight_);
    PizzaStoveLight_->node().setActive(false);
}

void PizzaStove::stopLightPulse() {
    killTweens(PizzaStoveLight_->node());
    // A pulse killed midway would leave the light at an odd size.
    PizzaStoveLight_->node().setScale(1);
}

} // namespace ladle
