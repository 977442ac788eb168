#include "scenes/tables/station_plan.hpp"

#include "engine/particles.hpp"
#include "engine/store.hpp"

namespace ladle {

Sprite StationPlan::findSprite(std::string_view id) const {
    const bool namesGroup = id.find('/') != std::string_view::npos;
    return ladle::findSprite(namesGroup ? std::string(id) : group + "/" + std::string(id));
}

Sprite StationPlan::sprite(std::string_view id) const {
    if (const Sprite found = findSprite(id))
        return found;
    entry.fail("art that has a sprite \"" + std::string(id) + "\"");
}

std::array<Sprite, 3> StationPlan::levels(std::string_view base) const {
    const std::string prefix = std::string(base) + "-";
    if (!findSprite(numbered(prefix, 0)))
        return {sprite(base), sprite(base), sprite(base)};
    return {sprite(numbered(prefix, 0)), sprite(numbered(prefix, 1)), sprite(numbered(prefix, 2))};
}

std::vector<Sprite> StationPlan::frames(std::string_view base) const {
    const std::string prefix = std::string(base) + "-";
    std::vector<Sprite> run{sprite(numbered(prefix, 0))};
    while (const Sprite next = findSprite(numbered(prefix, static_cast<int>(run.size()))))
        run.push_back(next);
    return run;
}

std::array<std::vector<Sprite>, 3> StationPlan::framesByLevel(std::string_view base) const {
    const std::string prefix = std::string(base) + "-";
    if (!findSprite(prefix + "0-0"))
        return {frames(base), frames(base), frames(base)};
    return {frames(numbered(prefix, 0)), frames(numbered(prefix, 1)), frames(numbered(prefix, 2))};
}

Vec2 StationPlan::offset(std::string_view member, Vec2 fallback) const {
    return entry.vec2Or(member, fallback) * Vec2{1, -1};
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
