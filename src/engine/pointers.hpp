#pragma once

#include "engine/input.hpp"

#include <vector>

namespace ladle {

/// Turns the presses, moves and releases of the mouse and of each finger into taps and drags.
/// The engine's own.
class Pointers {
public:
    void press(Node& root, const InputEvent& event);
    void move(const InputEvent& event);
    void release(Node& root, const InputEvent& event);
    void turnWheel(Node& root, const InputEvent& event);
    /// Lets go of everything without a tap.
    void cancel();

private:
    struct Touch {
        std::int64_t pointer;
        Vec2 point;
        Handle<Tappable> tapped;
        Handle<Draggable> dragged;
        bool dragging = false;
    };

    void drop(std::int64_t pointer);
    Touch* find(std::int64_t pointer);

    std::vector<Touch> touches_;
};

} // namespace ladle
