/*
 * Derives a card's standing from the saved flags, and writes the flags and economy values that a
 * purchase gives. A CardState is a snapshot: after grantLevel a new one must be built to see the
 * change, though isAffordable compares its stored price with the present coins.
 */
#include "upgrades/card_state.hpp"

#include "data/stocks.hpp"
#include "engine/store.hpp"
#include "gameplay/map/progress.hpp"

namespace ladle {
namespace {

// Searches downward, so the highest flag wins even if a lower one is unset; 0 means nothing is
// bought.
int highestLevelBought(const CardKind& kind) {
    int level = std::max(kind.paidLevels, 2);
    while (level > 0 && !store().isSet(kind.flag(level)))
        --level;
    return level;
}

int firstPrice(const CardKind& kind, int mapLevel) {
    // With 500 coins and leaves at 100, the price is 400. With 100 coins or fewer nothing is
    // spare, and the listed price applies.
    const int spare = SET_GET_TOTAL_COINS_OF_GAME.get() - kind.discount.leaves;
    const bool discounted = mapLevel > 0 && mapLevel == kind.discount.mapLevel && spare > 0;
    return discounted ? spare : kind.levels.front().price;
}

void raise(const EconomyProperty& property, int amount) {
    if (property)
        property.set(property.get() + amount);
}

} // namespace

CardState::CardState(const CardKind& kind, int mapLevel)
    : isUnlocked(isLevelReached(kind.lock.level)) {
    if (isUnlocked) {
        isAwake = store().isSet(kind.flag(0)) == kind.awaitsFirstStation;
        levelsBought = highestLevelBought(kind);
    }
    unlockedNumber = kind.keepsLevelNumber ? 1 : levelsBought + 1;
    isUpgradedComplete = levelsBought >= kind.paidLevels;
    if (isUpgradedComplete)
        return;
    // Indexed by levelsBought, since unlockedNumber can be held at 1. The return above keeps the
    // index below paidLevels.
    offer = kind.levels[static_cast<std::size_t>(levelsBought)];
    priceOfUpgrade = isAwake && levelsBought == 0 ? firstPrice(kind, mapLevel) : offer.price;
}

bool CardState::isAffordable() const {
    return isOnSale() && SET_GET_TOTAL_COINS_OF_GAME.get() >= priceOfUpgrade;
}

// Call it once for each level: the counter and the economy values are added to, so a repeat would
// raise them again.
void grantLevel(const CardKind& kind, int level) {
    store().setInt(kind.flag(level), 1);
    if (!kind.secondKey.empty())
        store().setInt(numbered(kind.secondKey, level), 1);
    if (const auto& [key, start] = kind.counter; !key.empty())
        store().setInt(key, store().getInt(key, start) + 1);
    raise(kind.value, kind.levels.at(static_cast<std::size_t>(level - 1)).effect);
    raise(kind.burningTime, kind.burningGain);
}

} // namespace ladle
