#pragma once

namespace ladle {

class Node;

/// Endless idle motions, in real time. Each swings about the pose that the node has now.
namespace motions {

/// Up and down by `height`, once in `seconds`.
void bob(Node& node, float height, float seconds);
/// To either side by `degrees`.
void sway(Node& node, float degrees, float seconds);
/// Larger and smaller by the share `growth`.
void breathe(Node& node, float growth, float seconds);

} // namespace motions
} // namespace ladle
