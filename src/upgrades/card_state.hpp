#pragma once

#include "upgrades/card_kind.hpp"

namespace ladle {

/// Where a card stands, as the save had it at one moment.
struct CardState {
    /// `mapLevel` is the level selected on the map, on which a discount depends.
    CardState(const CardKind& kind, int mapLevel);

    bool isUnlocked = false;
    bool isUpgradedComplete = false;
    /// The card's discount and habit apply.
    bool isAwake = false;
    int levelsBought = 0;
    /// The level on sale, from 1; one more than the last when complete.
    int unlockedNumber = 1;
    /// The level on sale as it is listed; empty when complete.
    CardLevel offer;
    /// What the player pays for it now.
    int priceOfUpgrade = 0;

    [[nodiscard]] bool isOnSale() const { return isUnlocked && !isUpgradedComplete; }
    [[nodiscard]] bool isAffordable() const;
};

/// Writes into the save what `level` of a card gives, counted from 1. Charges nothing.
void grantLevel(const CardKind& kind, int level);

} // namespace ladle
