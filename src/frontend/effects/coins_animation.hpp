#pragma once

#include "engine/input.hpp"

namespace ladle {

class Animator;

/// A pile of coins that drops in, and bursts when it is tapped. It is only a show: it pays nothing.
class CoinsAnimation : public Tappable {
public:
    Handle<Node> coins;
    Handle<Animator> coinAnimation;
    Handle<Node> coinsParticles;

    void giveCoins();
    void onTap() override;
    /// The sound of ten coins, one after another.
    Sequence runSoundOfCoins();

private:
    bool isClicked_ = false;
};

} // namespace ladle
