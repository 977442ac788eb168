#include "engine/scroll_view.hpp"

#include "engine/timeline.hpp"

#include <algorithm>

namespace ladle {

namespace {

constexpr float pixelsPerNotch = 120;
/// The share of a glide's speed that is left after a second.
constexpr float glideRetention = 0.02f;
/// Canvas pixels a second.
constexpr float slowestGlide = 10;
constexpr float fastestGlide = 4000;
/// How far an elastic view can be pulled past an end, and the share of that left after a second.
constexpr float longestStretch = 120;
constexpr float stretchRetention = 0.0001f;

} // namespace

void ScrollView::onAttach() {
    Draggable::onAttach();
    node().clipsChildren = true;
    content_ = node().addChild("Content");
}

/// The part of `vector` that points towards the content's end.
float ScrollView::along(Vec2 vector) const {
    return axis_ == Axis::Horizontal ? vector.x : -vector.y;
}

float ScrollView::offset() const {
    return -along(content_->position);
}

float ScrollView::range() const {
    return std::max(0.0f, contentLength - std::abs(along(node().size)));
}

float ScrollView::fraction() const {
    return range() > 0 ? offset() / range() : 0;
}

void ScrollView::moveTo(float pixels, float slack) {
    const float clamped = std::clamp(pixels, -slack, range() + slack);
    if (axis_ == Axis::Horizontal)
        content_->position.x = -clamped;
    else
        content_->position.y = clamped;
}

void ScrollView::setOffset(float pixels) {
    speed_ = 0;
    moveTo(pixels);
}

void ScrollView::onDrag(Vec2 from, Vec2 to) {
    if (!std::exchange(dragging_, true)) {
        speed_ = 0;
        offsetAtLastStep_ = offset();
    }
    const Transform space = node().worldTransform();
    moveTo(offset() - along(space.unapply(to) - space.unapply(from)), elastic ? longestStretch : 0);
}

void ScrollView::onDragEnd() {
    dragging_ = false;
}

void ScrollView::onWheel(float notches) {
    setOffset(offset() + notches * pixelsPerNotch);
}

void ScrollView::onUpdate(float) {
    const float seconds = timeline().stepLength(TimeBase::Real);
    if (dragging_ && seconds > 0) {
        const float latest = (offset() - std::exchange(offsetAtLastStep_, offset())) / seconds;
        speed_ = std::clamp((speed_ + latest) / 2, -fastestGlide, fastestGlide);
    } else if (elastic && (offset() < 0 || offset() > range())) {
        springBack(seconds);
    } else if (std::abs(speed_) > slowestGlide) {
        moveTo(offset() + speed_ * seconds);
        speed_ *= std::pow(glideRetention, seconds);
    }
}

void ScrollView::springBack(float seconds) {
    const float stretch = std::max(-offset(), offset() - range());
    speed_ = 0;
    moveTo(offset(), stretch < 1 ? 0 : stretch * std::pow(stretchRetention, seconds));
}

ScrollBar::ScrollBar(ScrollView& view, Node& knob) : view_(view), knob_(knob) {}

/// From the knob's place at the view's start to its place at the end.
Vec2 ScrollBar::travel() const {
    const Vec2 room = node().size - knob_->size;
    return view_->axis() == ScrollView::Axis::Horizontal ? Vec2{room.x, 0} : Vec2{0, -room.y};
}

void ScrollBar::onDrag(Vec2, Vec2 to) {
    const Vec2 way = travel();
    const Vec2 reach = node().worldTransform().unapply(to) * way;
    if (way != Vec2{})
        view_->setFraction((reach.x + reach.y) / (way.x * way.x + way.y * way.y) + 0.5f);
}

void ScrollBar::onUpdate(float) {
    knob_->position = travel() * (view_->fraction() - 0.5f);
}

} // namespace ladle
