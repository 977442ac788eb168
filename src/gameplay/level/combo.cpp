/*
 * Each serve restarts a countdown ring. When it runs out the chain falls to zero, but the bonus
 * coins stay counted.
 */
#include "gameplay/level/combo.hpp"

#include "data/sound_effects.hpp"
#include "data/stocks.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"
#include "gameplay/level/floating_picture.hpp"

namespace ladle {
namespace {

constexpr float secondsPerStep = 2;
constexpr std::size_t stepsWithoutBanner = 3;

} // namespace

void Combo::doComboOn(int coins) {
    // The old countdown would otherwise still end the chain.
    killTweens(*animateCircle);
    if (comboCounter_ < comboCounterImages.size())
        extendChain();
    // Drawn after the chain has grown, with the upper end excluded: the first serve earns nothing,
    // and the third, of a 10-coin item, earns 0, 10 or 20.
    const int bonus = coins * rng().range(0, chainLength());
    comboCoins_ += bonus;
    SET_GET_TOTAL_COINS_OF_GAME.add(bonus);
    animateCircle->fillAmount = 1;
    // With a comboTimer of 4, the first serve leaves 6 seconds and the second 8.
    const float seconds = comboTimer + secondsPerStep * static_cast<float>(comboCounter_);
    tween(*animateCircle).fillTo(0, seconds).then([this] { endChain(); });
}

void Combo::extendChain() {
    Neonobject->setActive(true);
    if (comboCounter_ < stepsWithoutBanner) {
        itemRecieveSound.play(0.5f);
    } else if (const auto banner = comboCounter_ - stepsWithoutBanner;
               banner < CombosImage.size()) {
        itemRecieveSound.play();
        floatCopyOf(*CombosImage[banner]);
    }
    comboCounterImages[comboCounter_++]->visible = true;
}

void Combo::endChain() {
    comboCounter_ = 0;
    Neonobject->setActive(false);
    for (const Handle<Image>& step : comboCounterImages)
        step->visible = false;
}

} // namespace ladle
