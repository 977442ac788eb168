#pragma once

#include "engine/graphic.hpp"
#include "engine/tween.hpp"

namespace ladle {

/// What a paying customer shows: the amount, a shower of coins and the icon that flies to the
/// target display. On a thumbs-up level the icon also hangs over the customer while it is content.
class PaymentEffects : public Component {
public:
    Handle<Image> targetedImage; ///< Its first child is a highlight.
    Handle<Label> coinsText;
    Handle<Node> coinsParticles;
    Handle<Node> targetDisplay; ///< Where the icon flies to.

    void showIcon(bool shown);
    void showerCoins();
    /// Ends when the icon has arrived, and takes as long when nothing is `shown`.
    Tween pay(int coins, bool shown);
    /// Hides whatever is still showing.
    void clear();

private:
    void floatAmount(int coins);
};

} // namespace ladle
