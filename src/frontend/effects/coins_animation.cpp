/*
 * Plays a coin pile's two stages: giveCoins shows the pile and arms it, and the first tap swaps it
 * for particles. Further taps do nothing until giveCoins runs again.
 */
#include "frontend/effects/coins_animation.hpp"

#include "data/sound_effects.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"

#include <utility>

namespace ladle {

void CoinsAnimation::giveCoins() {
    coinsThroughSound.play();
    coinsParticles->setActive(false);
    coins->setActive(true);
    node().setActive(true);
    coinAnimation->play();
    isClicked_ = false;
}

void CoinsAnimation::onTap() {
    // Reads and sets the flag in one step, so the burst and its sound come once.
    if (std::exchange(isClicked_, true))
        return;
    coins->setActive(false);
    coinsParticles->setActive(true);
    coinsAddSound.play();
}

Sequence CoinsAnimation::runSoundOfCoins() {
    for (int coin = 0; coin < 10; ++coin) {
        coinsAddSound.play();
        co_await wait(0.1f);
    }
}

} // namespace ladle
