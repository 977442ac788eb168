#pragma once

namespace ladle {

class Stage;

/// Tells the stage every scene's name and builder.
void defineScenes(Stage& stage);

/// Loads the scene that the game opens on.
void loadFirstScene(Stage& stage);

} // namespace ladle
