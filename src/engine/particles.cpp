/*
 * Works out an effect from the time since it was last started, so no state is kept for single
 * particles. `draw` finds how many lives each index has been through, and hands `drawParticle` a
 * seed and the share of the current life that has passed. A seed holds for one whole life, so each
 * frame repeats the same random draws and only the age moves the particle.
 */
#include "engine/particles.hpp"

#include "engine/random.hpp"
#include "engine/timeline.hpp"

namespace ladle {

namespace {

/// Shares of a particle's life.
constexpr float fadeIn = 0.1f;
constexpr float fadeOut = 0.4f;

} // namespace

void Particles::restart() {
    startedAt_ = timeline().now(style_.timeBase);
}

void Particles::draw(Painter& painter) const {
    const double lives = (timeline().now(style_.timeBase) - startedAt_) / style_.lifetime;
    for (int index = 0; index < style_.count; ++index) {
        // In a stream the births are spread evenly over one lifetime: of 12 particles, index 3
        // starts a quarter of a lifetime late.
        const double own = style_.loops ? lives - double(index) / style_.count : lives;
        if (own < 0 || (!style_.loops && own >= 1))
            continue;
        const auto life = static_cast<std::uint64_t>(own);
        const auto seed = (std::uint64_t{id().slot} << 40) + (life << 16) + std::uint64_t(index);
        drawParticle(painter, seed, float(own - double(life)));
    }
}

/// `age` is the share of the particle's life that has passed.
void Particles::drawParticle(Painter& painter, std::uint64_t seed, float age) const {
    Random random(seed);
    const auto either = [&random] { return random.between(-0.5f, 0.5f); };
    const float seconds = age * style_.lifetime;
    const Vec2 birthplace = style_.area * Vec2{either(), either()};
    const Vec2 heading =
        Transform::of({}, {1, 1}, style_.direction + style_.spread * either()).xAxis;
    const Vec2 place = birthplace + heading * (style_.speed * random.between(0.5f, 1) * seconds) -
                       Vec2{0, style_.gravity * seconds * seconds / 2};
    const float scale = std::lerp(style_.startScale, style_.endScale, age);
    const float turn = style_.spin * 2 * either() * seconds;

    Color tint = style_.tints.empty() ? color : random.pick(style_.tints);
    // The lowest of the three wins: alpha is halved at age 0.05 and again at 0.8, and full from
    // 0.1 to 0.6.
    tint.a *= std::min({age / fadeIn, (1 - age) / fadeOut, 1.0f});
    painter.drawSprite(random.pick(style_.sprites), Transform::of(place, uniform(scale), turn),
                       tint);
}

} // namespace ladle
