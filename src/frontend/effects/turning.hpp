#pragma once

#include "engine/component.hpp"

namespace ladle {

/// Turns its node clockwise like a ratchet: a degree every tenth of a second of real time.
class RotateInLoop : public Component {
protected:
    void onEnable() override { start(turn()); }

private:
    Sequence turn();
};

/// Turns its node counter-clockwise by a tenth of a degree in every step.
class rotate : public Component {
protected:
    void onUpdate(float seconds) override;
};

/// Spins its node about its upright axis, like a coin on a table.
class Rotate : public Component {
protected:
    void onCreate() override;
    void onUpdate(float seconds) override;

private:
    /// Degrees.
    float angle_ = 0;
    float fullWidth_ = 1;
};

} // namespace ladle
