/*
 * Turns the names and offsets in a layout entry into sprites, picture sets and canvas offsets for
 * the family builders. Lookups go through findSprite, which completes an id with the table's
 * group, and sprite adds the failure that stops the load. The level and frame lookups use the
 * first to choose a naming scheme and the second to demand its pictures. Offsets are flipped here,
 * so builders can add them as canvas values.
 */
#include "scenes/tables/station_plan.hpp"

#include "engine/particles.hpp"
#include "engine/store.hpp"
#include "scenes/kit.hpp"

namespace ladle {
namespace {

/// A layout counts downwards, the canvas upwards.
constexpr Vec2 flipY{1, -1};
constexpr float lockSide = 40;

} // namespace

Sprite StationPlan::findSprite(std::string_view id) const {
    // With the group "burger_house", "patty" becomes "burger_house/patty", while "level/steam" is
    // looked up as it stands.
    const bool namesGroup = id.find('/') != std::string_view::npos;
    return ladle::findSprite(namesGroup ? std::string(id) : group + "/" + std::string(id));
}

Sprite StationPlan::sprite(std::string_view id) const {
    if (const Sprite found = findSprite(id))
        return found;
    entry.fail("art that has a sprite \"" + std::string(id) + "\"");
}

LevelPictures StationPlan::levels(std::string_view base) const {
    const std::string prefix = std::string(base) + "-";
    // The picture of level 0 alone decides. Once it exists, levels 1 and 2 are required too, since
    // sprite fails without them.
    if (!findSprite(numbered(prefix, 0)))
        return {sprite(base), sprite(base), sprite(base)};
    return {sprite(numbered(prefix, 0)), sprite(numbered(prefix, 1)), sprite(numbered(prefix, 2))};
}

bool StationPlan::hasLevels(const std::string& base) const {
    return findSprite(base) || findSprite(base + "-0");
}

std::vector<Sprite> StationPlan::frames(std::string_view base) const {
    const std::string prefix = std::string(base) + "-";
    std::vector<Sprite> run{sprite(numbered(prefix, 0))};
    // A run is never empty, because frame 0 is required, and it ends at the first gap: frames 0, 1
    // and 3 give a run of two.
    while (const Sprite next = findSprite(numbered(prefix, static_cast<int>(run.size()))))
        run.push_back(next);
    return run;
}

LevelFrames StationPlan::framesByLevel(std::string_view base) const {
    const std::string prefix = std::string(base) + "-";
    if (!findSprite(prefix + "0-0"))
        return {frames(base), frames(base), frames(base)};
    return {frames(numbered(prefix, 0)), frames(numbered(prefix, 1)), frames(numbered(prefix, 2))};
}

Vec2 StationPlan::offset(std::string_view member, Vec2 fallback) const {
    // The fallback is flipped as well, so callers give it as right and down.
    return entry.vec2Or(member, fallback) * flipY;
}

Vec2 StationPlan::offsetAt(std::string_view member, std::size_t index) const {
    return entry[member].at(index).asVec2() * flipY;
}

ProgressRing& StationPlan::addRing(Node& parent, Vec2 from, Vec2 usualOffset) const {
    return ProgressRing::addTo(parent, from + offset("ring", usualOffset),
                               entry.floatOr("ringSize", 1));
}

Node& addLock(Node& parent, Vec2 at) {
    return kit::icon(parent, "kit/lock", at, lockSide).node();
}

Node& addSmoke(Node& parent, Vec2 at, std::string_view puff) {
    Node& smoke = parent.addChild("Smoke", at);
    smoke.add<Particles>(ParticleStyle{
        .sprites = {sprite(puff)},
        .count = 2,
        .lifetime = 1.6f,
        .loops = true,
        .area = {28, 4},
        .spread = 16,
        .speed = 34,
        .startScale = 0.5f,
        .endScale = 0.9f,
    });
    return smoke;
}

} // namespace ladle
