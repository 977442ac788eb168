#pragma once

#include "engine/graphic.hpp"

#include <vector>

namespace ladle {

/// Rewards quick serving. Each serve extends a chain, gives more time for the next one and may earn
/// bonus coins, which go to the player and not towards the level's target.
class Combo : public Component {
public:
    float comboTimer = 4; ///< Seconds on the ring before the first step adds to them.
    Handle<Image> animateCircle;
    /// One for each serve of the longest chain.
    std::vector<Handle<Image>> comboCounterImages;
    /// The hidden patterns of the banners for the fourth serve and those after it.
    std::vector<Handle<Node>> CombosImage;
    Handle<Node> Neonobject;

    /// One serve, of an item worth `coins`.
    void doComboOn(int coins);
    /// The bonus of the whole play.
    [[nodiscard]] int getComboCoins() const { return comboCoins_; }
    [[nodiscard]] int chainLength() const { return static_cast<int>(comboCounter_); }

private:
    void extendChain();
    void endChain();

    std::size_t comboCounter_ = 0;
    int comboCoins_ = 0;
};

} // namespace ladle
