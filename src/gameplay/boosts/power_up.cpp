/*
 * Turns the flags that the boost buttons left in the store into effects on the level. Each flagged
 * boost is handed to the game manager, and its icon flies to the next slot. The flags stay set
 * until `resetPowerUps`, so a second pass before that would apply the same boosts again.
 */
#include "gameplay/boosts/power_up.hpp"

#include "data/sound_effects.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "gameplay/boosts/auto_serve_customer_boost.hpp"
#include "gameplay/level/game_manager.hpp"
#include "services/custom_analytics.hpp"

namespace ladle {
namespace {

constexpr float flightSeconds = 1;

} // namespace

void PowerUp::activeAnyPowerUpAvailable() {
    for (const BoostKind* kind : boostsByPowerUp) {
        if (!store().isSet(kind->flagKey))
            continue;
        if (kind == &StoveBoost)
            log::debug(" Yes Come here no burn");
        activePowerUp(kind->powerUp);
        CustomAnalytics::logDesignEvent(kind->events.applied);
    }
}

void PowerUp::activePowerUp(PowerUpNumber powerUpNumber) {
    // With three positions the icons take slots 0, 1 and 2, and a fourth goes to 0. `positions`
    // must not be empty, or `at` throws.
    const std::size_t slot = slotsTaken_ < positions.size() ? slotsTaken_++ : 0;
    gameManager->activePowerUp(powerUpNumber);
    Node& icon = *powerUpImages.at(std::size_t(powerUpNumber));
    icon.setActive(true);
    powerUpActiveSound.play();
    tween(icon).moveLocalTo(positions.at(slot), flightSeconds).ease(Ease::InOutSine);
    tween(icon).scaleTo(1, flightSeconds).ease(Ease::InOutSine);
}

void PowerUp::resetPowerUps() {
    slotsTaken_ = 0;
    for (const BoostKind* kind : boostKinds)
        store().setInt(kind->flagKey, 0);
}

void PowerUp::autoServePowerUpisActive() const {
    gameManager->autoServePowerUpisActive();
}

void PowerUp::clickOnAutoServePowerUp() const {
    autoServe->Particles->setActive(true);
}

void PowerUp::diableAutoServe() const {
    autoServe->unBoostItem();
}

} // namespace ladle
