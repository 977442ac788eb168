#pragma once

#include "engine/geometry.hpp"
#include "scenes/menu/map_layout.hpp"

namespace ladle {

class Node;
class ScrollView;

/// The scenery of a world. Along a street, x counts from its left end and y is the canvas's.
namespace street {

/// From one stone to the next; the lane winds up and down once in four of them.
constexpr float stride = 130;

/// The middle of the lane.
[[nodiscard]] Vec2 lanePoint(float x);
/// A node whose origin is the street's left end, for things that stand in it.
Node& addOrigin(Node& parent);

/// The sky and the skyline. The skyline drifts along with `view`, when there is one.
void addBackdrop(Node& parent, const MapLayout::World& world, ScrollView* view = nullptr);
/// The pavement and the lane.
void addGround(Node& origin, const MapLayout::World& world, float length);
void addProp(Node& origin, const MapLayout::World& world, const MapLayout::Prop& prop);
/// The board that bears a building's name, over the building's middle, is never wider.
constexpr float nameBoardWidth = 270;

/// With its name on its board.
Node& addBuilding(Node& origin, const MapLayout::World& world,
                  const MapLayout::Restaurant& restaurant, float x);
/// A still picture of a world that fills the canvas. Gives its origin.
Node& addView(Node& parent, const MapLayout::World& world);

} // namespace street
} // namespace ladle
