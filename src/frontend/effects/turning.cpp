#include "frontend/effects/turning.hpp"

#include "engine/node.hpp"

#include <numbers>

namespace ladle {
namespace {

/// Kept within one turn, where a float still tells a tenth of a degree.
void turnBy(float& angle, float degrees) {
    angle = std::fmod(angle + degrees, 360.0f);
}

} // namespace

Sequence RotateInLoop::turn() {
    for (;;) {
        co_await waitRealTime(0.1f);
        turnBy(node().rotation, -1);
    }
}

void rotate::onUpdate(float) {
    turnBy(node().rotation, 0.1f);
}

void Rotate::onCreate() {
    fullWidth_ = node().scale.x;
}

void Rotate::onUpdate(float seconds) {
    constexpr float degreesPerSecond = 100;
    turnBy(angle_, degreesPerSecond * seconds);
    node().scale.x = fullWidth_ * std::cos(angle_ * std::numbers::pi_v<float> / 180);
}

} // namespace ladle
