#pragma once

#include "engine/tween.hpp"

#include <array>
#include <numbers>
#include <vector>

namespace ladle::detail {

/// One change in a chain.
struct TweenLink {
    enum class Kind : std::uint8_t { Values, WorldPosition, Punch };
    using Channels = std::array<float, 4>;

    Kind kind = Kind::Values;
    /// The fields that change. They lie in the target's node or graphic, so they end with it.
    std::array<float*, 4> fields{};
    /// Where they end; for a punch, its strength.
    Channels to{};
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    int swings = 1;
    float elasticity = 1;
    std::function<void(float)> onUpdate;
    std::function<void()> then;
};

inline float eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack: return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    }
    return t;
}

/// What a `Tween` refers to.
struct TweenChain : Object {
    TweenChain(const Object& owner, Node& changed);

    ObjectId target;
    Node* node;
    std::vector<TweenLink> links;
    bool repeats = false;
    TimeBase base = TimeBase::Game;
    /// The sequence that awaits the chain's end.
    ObjectId waiter;

    /// The link under way, when it began on each time base, and the values it found.
    std::size_t current = 0;
    std::array<double, 2> beganAt;
    std::uint64_t beganInStep;
    bool hasFrom = false;
    TweenLink::Channels from{};

    double start() const { return beganAt[static_cast<std::size_t>(base)]; }
    void end() { retire(); }
    void advance();
    void complete();

private:
    void apply(float share);
    void finishLink(double moment);
};

} // namespace ladle::detail
