#pragma once

#include "engine/input.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ladle {

class Assets;
class Stage;

/// There is no display, or it cannot be drawn on.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game's window: the canvas, scaled to any size with bars, and the player's input.
class Window {
public:
    struct Options {
        std::string title;
        /// The picture asset that stands for the window in a task bar; "" for none.
        std::string icon;
        bool fullscreen = false;
        bool vsync = true;
        /// Draws at 1280x720 with no display, for screenshots.
        bool offscreen = false;
    };

    /// What happened since the last poll, and the window's state now.
    struct Events {
        std::vector<InputEvent> input;
        bool closed = false;
        bool minimized = false;
        bool focused = true;
    };

    /// Throws `WindowError`.
    Window(const Assets& assets, const Options& options);
    ~Window();

    /// While the window is minimised, sleeps until something happens.
    Events poll();
    /// Draws and presents one frame, and returns the number of draw calls it took. The pictures
    /// that only an earlier scene used are freed.
    int draw(const Stage& stage);
    /// Draws one frame into a PNG file. Throws `WindowError`.
    void saveScreenshot(const Stage& stage, const std::string& file);
    /// The files of the atlas pages that are on the graphics card.
    std::vector<std::string> loadedArt() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ladle
