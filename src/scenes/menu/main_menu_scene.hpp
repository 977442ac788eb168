#pragma once

namespace ladle {

class Node;

/// Builds any of the three main-menu scenes: they differ only in name.
void buildMainMenuScene(Node& scene);

} // namespace ladle
