#pragma once

#include "engine/geometry.hpp"

namespace ladle {

class Level;
class Node;

/// Adds the locked stone of level `number`, named "Level N".
Level& buildLevelStone(Node& parent, int number, Vec2 at);
/// Adds the gate that stands before `stone` until the player has the keys that it requires.
void buildKeyGate(Node& parent, Level& stone, Vec2 at);

} // namespace ladle
