#pragma once

#include "engine/component.hpp"
#include "engine/geometry.hpp"

#include <functional>

namespace ladle {

/// Something the player did, in canvas coordinates.
struct InputEvent {
    enum class Kind : std::uint8_t { Press, Move, Release, Wheel, Back };

    Kind kind;
    Vec2 point;
    /// Tells fingers apart; the mouse is 0.
    std::int64_t pointer = 0;
    /// Wheel notches; positive scrolls on towards the end of the content.
    float notches = 0;
};

/// Receives the taps that land on its node or, through them, on the nodes below it. A tap is a
/// press and a release on the same receiver with no drag of a scroll view in between.
class Tappable : public Component {
public:
    virtual void onTap() = 0;
    /// A finger goes down on it (true) or leaves it (false).
    virtual void onHold(bool /*held*/) {}

protected:
    /// Makes the node take taps.
    void onAttach() override;
};

/// Dips while held, and runs its action when tapped.
class Button : public Tappable {
public:
    explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

    std::function<void()> onClick;

    void onTap() override;
    void onHold(bool held) override;
};

/// Receives the drags that start on its node or below it. Points are in canvas coordinates.
class Draggable : public Component {
public:
    virtual void onDrag(Vec2 from, Vec2 to) = 0;
    virtual void onDragEnd() {}
    virtual void onWheel(float /*notches*/) {}

protected:
    /// Makes the node take taps.
    void onAttach() override;
};

/// The topmost shown node at or below `root` that takes a tap at `point`, or null.
Node* hitTest(Node& root, Vec2 point);
/// Who receives a tap that lands on `hit`; null when it is swallowed.
Tappable* receiverOfTap(Node& hit);

} // namespace ladle
