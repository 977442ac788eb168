/*
 * Finds the node under a point and turns pointer events into taps, holds, drags and wheel turns. A
 * press looks up who would receive a tap and who a drag, and keeps both in a touch until the
 * pointer is released or cancelled. Moving far enough takes the touch away from the tap receiver,
 * and a release taps only where that receiver is still under the point. Touches end in `drop`,
 * which tells the receivers.
 */
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/pointers.hpp"

#include <algorithm>
#include <ranges>

namespace ladle {

namespace {

/// A finger that strays less than this many canvas pixels is still tapping.
constexpr float dragThreshold = 12;

bool takesTapAt(const Node& node, Vec2 local) {
    if (!node.takesTaps || !node.bounds().contains(local))
        return false;
    const Graphic* graphic = node.graphic();
    return !graphic || (graphic->visible && graphic->isSolidAt(local));
}

Node* hitWithin(Node& node, Vec2 pointInParent) {
    // A scale of 0 leaves nothing to hit and a transform that cannot be inverted.
    if (!node.isActive() || node.scale.x == 0 || node.scale.y == 0)
        return nullptr;
    const Vec2 local = node.localTransform().unapply(pointInParent);
    // Children are asked before the node itself and the last child first, so the one that
    // `bringToFront` put at the end wins. Clipping cuts off the children only.
    if (!node.clipsChildren || Rect{{}, node.size}.contains(local))
        for (Node* child : node.children() | std::views::reverse)
            if (Node* hit = hitWithin(*child, local))
                return hit;
    return takesTapAt(node, local) ? &node : nullptr;
}

// One ancestor that is not interactive is enough to block the node. The node is still hit, so it
// swallows the tap.
bool isInteractive(const Node& node) {
    return node.interactive && (!node.parent() || isInteractive(*node.parent()));
}

Draggable* receiverOfDrag(Node& hit) {
    return isInteractive(hit) ? hit.getAbove<Draggable>() : nullptr;
}

} // namespace

void Tappable::onAttach() {
    node().takesTaps = true;
}

void Draggable::onAttach() {
    node().takesTaps = true;
}

void Button::onTap() {
    // A copy, as the action may replace itself.
    if (const auto action = onClick)
        action();
}

void Button::onHold(bool held) {
    node().setPressed(held);
}

Node* hitTest(Node& root, Vec2 point) {
    if (!root.isShown())
        return nullptr;
    return hitWithin(root, root.parent() ? root.parent()->worldTransform().unapply(point) : point);
}

Tappable* receiverOfTap(Node& hit) {
    return isInteractive(hit) ? hit.getAbove<Tappable>() : nullptr;
}

void Pointers::press(Node& root, const InputEvent& event) {
    // Ends a touch left over from the same pointer, so that `find` has at most one to match.
    drop(event.pointer);
    Node* hit = hitTest(root, event.point);
    if (!hit)
        return;
    Tappable* tapped = receiverOfTap(*hit);
    touches_.push_back({event.pointer, event.point, tapped, receiverOfDrag(*hit)});
    if (tapped)
        tapped->onHold(true);
}

void Pointers::move(const InputEvent& event) {
    Touch* touch = find(event.pointer);
    if (!touch || !touch->dragged)
        return;
    // Until the drag starts, `point` stays where the press was, so small moves add up: 8 pixels
    // and then 5 more the same way measure 13 and start it. Once dragging, no move is too small.
    if (!touch->dragging && (event.point - touch->point).length() < dragThreshold)
        return;
    touch->dragging = true;
    // Clearing the receiver here is what keeps the later release from tapping.
    if (const auto tapped = std::exchange(touch->tapped, nullptr))
        tapped->onHold(false);
    touch->dragged->onDrag(std::exchange(touch->point, event.point), event.point);
}

void Pointers::release(Node& root, const InputEvent& event) {
    // The release point counts as a move first, so a jump past the threshold ends as a drag and
    // not as a tap.
    move(event);
    const Touch* touch = find(event.pointer);
    Tappable* tapped = touch ? touch->tapped.get() : nullptr;
    drop(event.pointer);
    Node* hit = tapped ? hitTest(root, event.point) : nullptr;
    if (hit && receiverOfTap(*hit) == tapped)
        tapped->onTap();
}

void Pointers::turnWheel(Node& root, const InputEvent& event) {
    Node* hit = hitTest(root, event.point);
    if (Draggable* dragged = hit ? receiverOfDrag(*hit) : nullptr)
        dragged->onWheel(event.notches);
}

void Pointers::cancel() {
    while (!touches_.empty())
        drop(touches_.back().pointer);
}

void Pointers::drop(std::int64_t pointer) {
    const Touch* found = find(pointer);
    if (!found)
        return;
    // A copy, as erasing invalidates `found`. The callbacks run after the erasure and may change
    // the touches again.
    const Touch touch = *found;
    touches_.erase(touches_.begin() + (found - touches_.data()));
    if (touch.tapped)
        touch.tapped->onHold(false);
    if (touch.dragging && touch.dragged)
        touch.dragged->onDragEnd();
}

Pointers::Touch* Pointers::find(std::int64_t pointer) {
    const auto found = std::ranges::find(touches_, pointer, &Touch::pointer);
    return found == touches_.end() ? nullptr : &*found;
}

} // namespace ladle
