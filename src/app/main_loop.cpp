#include "app/main_loop.hpp"

#include "app/app.hpp"
#include "engine/engine.hpp"
#include "engine/stage.hpp"
#include "engine/window.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace ladle {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A longer stall is not played: nothing should burn while the machine is busy elsewhere.
constexpr Clock::duration longestStep = 250ms;
/// Where the display has no vsync to wait for, this keeps the loop from spinning.
constexpr Clock::duration shortestFrame = 4ms;

/// Passes the player's input and the window's state on to the engine.
Window::Events relay(Window& window) {
    Window::Events events = window.poll();
    engine().setFocused(events.focused);
    engine().setPaused(events.minimized);
    for (const InputEvent& event : events.input)
        engine().send(event);
    return events;
}

} // namespace

void runMainLoop(App& app, Window& window) {
    std::optional<Clock::time_point> lastFrame;
    while (!engine().isQuitRequested()) {
        const Window::Events events = relay(window);
        if (events.closed)
            return;
        if (events.minimized) {
            lastFrame.reset();
            continue;
        }
        const Clock::time_point now = Clock::now();
        const Clock::duration elapsed = std::min(now - lastFrame.value_or(now), longestStep);
        lastFrame = now;
        app.step(std::chrono::duration<double>(elapsed).count());
        window.draw(stage());
        // The player sees the window before the sound card, which may take a while to answer.
        app.openSound();
        std::this_thread::sleep_until(now + shortestFrame);
    }
}

} // namespace ladle
