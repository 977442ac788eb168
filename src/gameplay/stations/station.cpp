/*
 * Looks up the kitchen a station stands under, plays the wobble of a tapped item, and turns
 * purchase flags in the store into an open station or an upgrade level.
 */
#include "gameplay/stations/station.hpp"

#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "gameplay/stations/kitchen.hpp"

#include <stdexcept>

namespace ladle {

void Station::onAttach() {
    Tappable::onAttach();
    kitchen_ = node().getAbove<Kitchen>();
    if (!kitchen_)
        throw std::logic_error("station '" + node().name + "' must be built under a Kitchen");
}

void TappingItems::popObject(Node& target, Rebound rebound) {
    tween(target)
        .scaleTo(1.2f, 0.1f)
        .scaleTo(1, 0.1f)
        .scaleTo(rebound.scale, rebound.seconds)
        .scaleTo(1, rebound.secondsBack);
}

bool isBought(std::string_view unlockKey, int unlockedNumber) {
    return unlockedNumber == 0 || store().isSet(numbered(unlockKey, unlockedNumber));
}

std::size_t upgradeLevel(std::string_view key) {
    if (key.empty())
        return 0;
    // The higher level is asked first, so it counts even when the flag for level 1 is not set.
    if (store().isSet(numbered(key, 2)))
        return 2;
    return store().isSet(numbered(key, 1)) ? 1 : 0;
}

} // namespace ladle
