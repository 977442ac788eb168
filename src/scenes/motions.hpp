#pragma once

namespace ladle {

class Animator;
class Node;
struct Clip;

/// Motions in real time, which go on while the game is paused.
namespace motions {

/// An animator of that one clip, not yet playing.
Animator& add(Node& node, Clip clip);

/// Clockwise without end, once round in `seconds`.
void spin(Node& node, float seconds);

// These swing without end about the pose that the node has now.

/// Up and down by `height`, once in `seconds`.
void bob(Node& node, float height, float seconds);
/// To either side by `degrees`.
void sway(Node& node, float degrees, float seconds);
/// Larger and smaller by the share `growth`.
void breathe(Node& node, float growth, float seconds);

} // namespace motions
} // namespace ladle
