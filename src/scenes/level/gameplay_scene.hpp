#pragma once

#include "engine/json.hpp"

namespace ladle {

class GameManager;
class Node;

/// Builds the scene of the selected level: its restaurant, the customers, the head-up display and
/// the dialogs. The level starts with the scene's first step.
void buildGameplayScene(Node& scene);

/// The same around any table layout.
GameManager& buildLevel(Node& scene, const Json& tableLayout);

} // namespace ladle
