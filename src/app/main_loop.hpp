#pragma once

namespace ladle {

class App;
class Window;

/// Plays in real time until the window is closed or the game asks to quit. While the window is
/// minimised the game is in the background: it neither steps nor draws.
void runMainLoop(App& app, Window& window);

} // namespace ladle
