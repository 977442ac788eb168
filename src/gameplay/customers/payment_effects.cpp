/*
 * Animates a customer's payment: an icon flies to the target display while the amount rises and
 * fades. pay() drives both, the coin shower is started separately, and clear() hides all three.
 */
#include "gameplay/customers/payment_effects.hpp"

#include "engine/node.hpp"

namespace ladle {
namespace {

constexpr Vec2 iconHome{0, 102};
/// The icon dips before it flies off.
constexpr Vec2 iconRunUp{20, 78};
constexpr Vec2 amountHome{-130, -20};
constexpr Vec2 amountEnd{-130, 50};

} // namespace

void PaymentEffects::showIcon(bool shown) {
    Node& icon = targetedImage->node();
    icon.position = iconHome;
    icon.child(0).setActive(false);
    icon.setActive(shown);
}

void PaymentEffects::showerCoins() {
    coinsParticles->setActive(true);
}

Tween PaymentEffects::pay(int coins, bool shown) {
    Node& icon = targetedImage->node();
    showIcon(shown);
    // showIcon() has just switched the highlight off, so this has to come after it.
    icon.child(0).setActive(shown);
    if (shown)
        floatAmount(coins);
    // The flight runs for a hidden icon too, so the tween takes 0.6 seconds either way.
    return tween(icon)
        .moveLocalTo(iconRunUp, 0.2f)
        .moveTo(targetDisplay->worldPosition(), 0.4f)
        .then([this] { showIcon(false); });
}

void PaymentEffects::clear() {
    showIcon(false);
    coinsParticles->setActive(false);
    coinsText->node().setActive(false);
}

void PaymentEffects::floatAmount(int coins) {
    Node& amount = coinsText->node();
    coinsText->text = "+" + std::to_string(coins);
    amount.position = amountHome;
    // The last fade left this at 0.
    amount.opacity = 1;
    amount.setActive(true);
    tween(amount).moveLocalTo(amountEnd, 1);
    tween(amount).opacityTo(0, 1).ease(Ease::InQuad).then([&amount] { amount.setActive(false); });
}

} // namespace ladle
