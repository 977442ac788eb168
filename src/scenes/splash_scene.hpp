#pragma once

namespace ladle {

class Node;

/// Builds the first scene, and with it the services that then lead on to the main menu.
void buildSplashScene(Node& scene);

} // namespace ladle
