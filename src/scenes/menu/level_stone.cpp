/*
 * Builds a level's stone on the map and the gate that can stand before it. `buildLevelStone`
 * attaches a `Level` and fills its fields with the sprites and nodes for its various states,
 * starting from the locked look with the extras hidden. Children are added from back to front:
 * highlight, stone, number, stars, key and portrait. `buildKeyGate` works on a finished stone and
 * reads its number and required keys, so the caller has to set `requiredKeys` in between.
 */
#include "scenes/menu/level_stone.hpp"

#include "engine/store.hpp"
#include "gameplay/map/level.hpp"
#include "scenes/kit.hpp"
#include "scenes/motions.hpp"

namespace ladle {
namespace {

constexpr std::array<Vec2, 3> starPlaces{{{-29, -37}, {0, -45}, {29, -37}}};
constexpr Vec2 keyPlace{42, 42};
constexpr Vec2 keyFlight{0, 420};

void addHighlight(Level& stone) {
    // Comes before the stone's own picture, so the ring and the sparkles lie behind it.
    stone.particles = stone.node().addChild("Highlight");
    stone.particles->setActive(false);
    motions::breathe(kit::picture(*stone.particles, "menu/stone-ring").node(), 0.06f, 1.4f);
    stone.particles->addChild("Sparkles")
        .add<Particles>(ParticleStyle{.sprites = {sprite("kit/particle-sparkle")},
                                      .count = 6,
                                      .lifetime = 1.4f,
                                      .loops = true,
                                      .area = {130, 70},
                                      .spread = 50,
                                      .speed = 50,
                                      .startScale = 0.7f});
}

void addStars(Level& stone) {
    stone.starParent = stone.node().addChild("Stars");
    stone.starParent->setActive(false);
    // Added from left to right, so the child's index, 0 to 2, is also the star's place in the row.
    for (const Vec2 place : starPlaces)
        kit::picture(*stone.starParent, "menu/stone-star-empty", place);
}

void addKeyAndPortrait(Level& stone) {
    stone.keyObject = kit::icon(stone.node(), "kit/key", keyPlace, 46);
    stone.keyObject->node().setActive(false);
    // Two points, the one 420 above the key's place first: (42, 462), then (42, 42).
    stone.keyMovePosition = {keyPlace + keyFlight, keyPlace};
    motions::sway(stone.keyObject->node(), 12, 1.8f);

    stone.proPic = kit::picture(stone.node(), "menu/marker", {0, 84}).node();
    stone.proPic->setActive(false);
    motions::bob(*stone.proPic, 5, 1.4f);
}

} // namespace

Level& buildLevelStone(Node& parent, int number, Vec2 at) {
    Node& node = parent.addChild(numbered("Level ", number), at);
    node.size = {104, 104};
    Level& stone = node.add<Level>();
    stone.levelNumber = number;
    // The sprites are loaded into fields up front, so the stone's look can change later without a
    // lookup by name.
    stone.lockImage = sprite("menu/stone-locked");
    stone.unlockLevelStone = sprite("menu/stone-open");
    stone.completeLevelStone = sprite("menu/stone-complete");
    stone.wonStar = sprite("menu/stone-star");

    addHighlight(stone);
    // The same art as `lockImage`, so a new stone looks locked until its image is changed.
    stone.selfImage = kit::picture(node, "menu/stone-locked");
    stone.text = kit::label(node, "", {0, 6}, {74, 46}, kit::outlined(34));
    stone.text->style.outlineColor = Color::rgb(0x77706c);
    addStars(stone);
    addKeyAndPortrait(stone);
    return stone;
}

void buildKeyGate(Node& parent, Level& stone, Vec2 at) {
    Node& gate = parent.addChild(numbered("Gate ", stone.levelNumber), at + Vec2{0, 62});
    // Both pictures share one place, so just one should be active; the gate starts shut.
    stone.shutKeyDoor = kit::picture(gate, "menu/gate-shut").node();
    stone.nextKeyDoor = kit::picture(gate, "menu/gate-open").node();
    stone.nextKeyDoor->setActive(false);
    kit::icon(gate, "kit/key", {-46, 65}, 38);

    // Read once, here: with `requiredKeys` not yet set, the gate would take over the wrong number.
    stone.slotKeys = stone.requiredKeys;
    stone.keyStatus = kit::label(gate, "", {19, 65}, {88, 36}, kit::ink(26));
}

} // namespace ladle
