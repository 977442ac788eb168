#pragma once

#include "engine/geometry.hpp"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ladle {

class Node;

/// Finds what a pointer is to rest on, anew in every step. Null while there is nothing to tap.
using PointerTarget = std::function<Node*()>;

/// The middle of the node's tap area, on the canvas.
Vec2 tapPointOf(const Node& node);
/// Whether a tap on that point would reach the node now.
bool isWithinReach(const Node& node);

/// The node, while it is within reach.
PointerTarget targetOn(Node& node);
/// A node within reach below `root` that bears the first such of `names`.
PointerTarget targetNamed(Node& root, std::vector<std::string> names);

/// Turns a picture of a hand about its fingertip, so that it stays on screen.
void keepHandOnScreen(Node& picture);
/// Moves a picture from its place in its parent as little as keeps all of it on screen.
void keepOnScreen(Node& picture);

/// Where a speech bubble stands beside what it speaks of.
struct BubblePlace {
    Vec2 center;
    /// The unit vector from the bubble towards the thing.
    Vec2 tail;
};

/// A place on the canvas for a bubble of `size` that covers neither `thing` nor any of
/// `keepClear`.
BubblePlace placeBubble(Vec2 size, const Rect& thing, std::span<const Rect> keepClear);

} // namespace ladle
