#pragma once

#include "engine/input.hpp"
#include "engine/node.hpp"

namespace ladle {

/// A window of its node's `size` onto longer content, moved by drags and the wheel.
///
/// Things go under `content()`, whose origin lies at the window's centre while the view is at
/// its start (the left or the top).
class ScrollView : public Draggable {
public:
    enum class Axis : std::uint8_t { Horizontal, Vertical };

    ScrollView(Axis axis, float length) : contentLength(length), axis_(axis) {}

    /// Along the axis, in canvas pixels.
    float contentLength;
    /// A drag may pull the content a little past its ends, from where it springs back.
    bool elastic = false;

    Node& content() const { return *content_; }
    Axis axis() const { return axis_; }
    /// How far the view is from its start, from 0 to `range()` canvas pixels.
    float offset() const;
    float range() const;
    /// Clamps, and ends any glide.
    void setOffset(float pixels);
    /// The offset as a share of the range, from 0 to 1.
    float fraction() const;
    void setFraction(float share) { setOffset(share * range()); }

    void onDrag(Vec2 from, Vec2 to) override;
    void onDragEnd() override;
    void onWheel(float notches) override;

protected:
    void onAttach() override;
    void onUpdate(float seconds) override;

private:
    float along(Vec2 vector) const;
    void moveTo(float pixels, float slack = 0);
    void springBack(float seconds);

    Axis axis_;
    Handle<Node> content_;
    bool dragging_ = false;
    float offsetAtLastStep_ = 0;
    /// Canvas pixels a second.
    float speed_ = 0;
};

/// On a track's node: keeps `knob`, a child of the track, in step with a view, and moves the view
/// when dragged.
class ScrollBar : public Draggable {
public:
    ScrollBar(ScrollView& view, Node& knob);

    void onDrag(Vec2 from, Vec2 to) override;

protected:
    void onUpdate(float seconds) override;

private:
    Vec2 travel() const;

    Handle<ScrollView> view_;
    Handle<Node> knob_;
};

} // namespace ladle
