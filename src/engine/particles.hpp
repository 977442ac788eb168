#pragma once

#include "engine/graphic.hpp"

#include <vector>

namespace ladle {

/// Distances are in the node's own space and times in seconds.
struct ParticleStyle {
    /// Each particle takes one of these pictures and, when there are any, one of these tints.
    std::vector<Sprite> sprites;
    std::vector<Color> tints;
    /// How many are in the air at once.
    int count = 12;
    float lifetime = 0.8f;
    /// A steady stream, in place of one burst.
    bool loops = false;
    /// They start anywhere in a box of this size.
    Vec2 area;
    /// Degrees counter-clockwise from the right, and the width of the fan around it.
    float direction = 90;
    float spread = 360;
    /// The fastest particle's; the slowest has half of it.
    float speed = 160;
    /// Downwards.
    float gravity = 0;
    float startScale = 1;
    float endScale = 0.4f;
    /// At most, in degrees a second.
    float spin = 0;
    TimeBase timeBase = TimeBase::Game;
};

/// An effect that starts over each time its node is shown. Every particle is a function of the
/// effect's age, so it costs nothing to step and takes nothing from the game's random numbers.
class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style) : style_(std::move(style)) {}

    void restart();
    void draw(Painter& painter) const override;

protected:
    void onEnable() override { restart(); }

private:
    void drawParticle(Painter& painter, std::uint64_t seed, float age) const;

    ParticleStyle style_;
    double startedAt_ = 0;
};

} // namespace ladle
