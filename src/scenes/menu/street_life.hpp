#pragma once

#include "engine/geometry.hpp"

#include <initializer_list>

/// Small things that keep the home screen and the map alive. None of them takes taps.
namespace ladle {

class Node;
class ScrollView;

/// Glints that fade out and in, each at its own pace.
void addTwinkles(Node& parent, std::initializer_list<Vec2> places);
/// A puff that rises from `at` every few seconds.
void addChimneySmoke(Node& parent, Vec2 at);
/// A gleam that crosses `area` a few times after each showing.
void addShine(Node& parent, Rect area);
/// Flickering bulbs round a restaurant's name board.
void addSignLights(Node& building);
/// Now and then he rides along that part of the pavement which `view` shows. `origin` is the
/// street's.
void addPizzaBoy(Node& origin, ScrollView& view);

} // namespace ladle
