/*
 * Draws a world's street from its sprites: sky and skyline behind, then pavement, props and
 * buildings. Callers first make an origin at the left end of the street and then add things to it
 * by their x, while the backdrop goes straight into the parent. `addView` runs these steps in that
 * order for a still picture one canvas wide.
 */
#include "scenes/menu/street.hpp"

#include "scenes/kit.hpp"

#include <numbers>

namespace ladle::street {
namespace {

// One tile is as long as one full wave of the lane, 520, so the same ground picture fits at each
// repeat.
constexpr float groundTileWidth = 4 * stride;
constexpr float laneY = -204;
constexpr float laneSwing = 42;

// Where the centres of the pictures lie, so that each stands on the pavement or behind it.
constexpr float skyY = 155;
constexpr float skylineY = 108;
constexpr float groundY = -200;
constexpr float houseY = 84;
constexpr float furnitureY = 44;
constexpr float buildingY = 92;

/// Moves a node by a share of a view's scrolling, starting over after each canvas's width.
class Parallax : public Component {
public:
    explicit Parallax(ScrollView& view) : view_(view) {}

protected:
    void onUpdate(float) override {
        // An offset of 100 moves the skyline 35 to the left. The wrap goes unseen because
        // `addBackdrop` puts a second, identical skyline one canvas to the right.
        node().position.x = -std::fmod(view_->offset() * share, canvasSize.x);
    }

private:
    static constexpr float share = 0.35f;

    Handle<ScrollView> view_;
};

} // namespace

// At x = 130 the lane is at its highest, -204 + 42 = -162; at 260 it is back at -204, and at 390
// it is down at -246.
Vec2 lanePoint(float x) {
    return {x, laneY + laneSwing * std::sin(x / groundTileWidth * 2 * std::numbers::pi_v<float>)};
}

Node& addOrigin(Node& parent) {
    return parent.addChild("Street", {-canvasSize.x / 2, 0});
}

void addBackdrop(Node& parent, const MapLayout::World& world, ScrollView* view) {
    kit::picture(parent, world.sprite("sky"), {0, skyY});
    Node& skyline = parent.addChild("Skyline", {0, skylineY});
    kit::picture(skyline, world.sprite("skyline"));
    if (!view)
        return;
    kit::picture(skyline, world.sprite("skyline"), {canvasSize.x, 0});
    skyline.add<Parallax>(*view);
}

void addGround(Node& origin, const MapLayout::World& world, float length) {
    // Goes on until the length is covered, so the last tile may reach past it: a length of 1000
    // takes two tiles, 1040 in all. A length of 0 adds none.
    for (int tile = 0; float(tile) * groundTileWidth < length; ++tile)
        kit::picture(origin, world.sprite("ground"),
                     {(float(tile) + 0.5f) * groundTileWidth, groundY});
}

void addProp(Node& origin, const MapLayout::World& world, const MapLayout::Prop& prop) {
    // The sprite's name decides the height, so a new house picture must have a name that starts
    // with "house".
    const float y = prop.sprite.starts_with("house") ? houseY : furnitureY;
    kit::picture(origin, world.sprite(prop.sprite), {prop.x, y});
}

Node& addBuilding(Node& origin, const MapLayout::World& world,
                  const MapLayout::Restaurant& restaurant, float x) {
    Node& building = kit::picture(origin, world.sprite(restaurant.building), {x, buildingY}).node();
    kit::text(building, restaurant.name, {0, 9}, {232, 38}, kit::ink(27));
    return building;
}

Node& addView(Node& parent, const MapLayout::World& world) {
    addBackdrop(parent, world);
    Node& origin = addOrigin(parent);
    addGround(origin, world, canvasSize.x);
    return origin;
}

} // namespace ladle::street
