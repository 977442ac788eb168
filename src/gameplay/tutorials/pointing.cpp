/*
 * Decides what a pointer can rest on and fits its hand, ring and bubble onto the canvas, which is
 * centred on the origin with y upwards. Reach is settled by a hit test from the root of the stage,
 * so a thing whose tap goes to something else is no target. The target functions return closures
 * that repeat this test at each call, so their answer changes with the scene.
 */
#include "gameplay/tutorials/pointing.hpp"

#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/stage.hpp"

#include <algorithm>
#include <array>

namespace ladle {
namespace {

constexpr Rect canvas{{}, canvasSize};
/// How far the hand's cuff lies from its fingertip, to the right and down.
constexpr float handReach = 90;
constexpr float sidewaysDegrees = 55;
/// Between a bubble and its thing, for the tail.
constexpr float bubbleGap = 18;
constexpr float edgeMargin = 6;

/// The hand comes from the lower right, so those sides are the last resort.
constexpr std::array<Vec2, 4> bubbleSides{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

// Searches depth first. A hidden node rules out all below it, but one that has the name and is out
// of reach does not end the search: its children and later siblings may bear the name too.
Node* findWithinReach(Node& node, std::string_view name) {
    if (!node.isShown())
        return nullptr;
    if (node.name == name && isWithinReach(node))
        return &node;
    for (Node* child : node.children())
        if (Node* found = findWithinReach(*child, name))
            return found;
    return nullptr;
}

Vec2 keptOnCanvas(Vec2 center, Vec2 size) {
    // On a canvas 1000 wide, a picture 200 wide may have its centre up to 400 - 6 = 394 from the
    // middle.
    const Vec2 limit = (canvasSize - size) / 2 - uniform(edgeMargin);
    return {std::clamp(center.x, -limit.x, limit.x), std::clamp(center.y, -limit.y, limit.y)};
}

} // namespace

Vec2 tapPointOf(const Node& node) {
    return node.worldBounds().center;
}

bool isWithinReach(const Node& node) {
    if (!node.isShown() || !canvas.contains(tapPointOf(node)))
        return false;
    Node* hit = hitTest(stage().root(), tapPointOf(node));
    const Tappable* receiver = hit ? receiverOfTap(*hit) : nullptr;
    // The hit may be another node, such as a picture on a button; what counts is that the tap is
    // received by this very node.
    return receiver && &receiver->node() == &node;
}

PointerTarget targetOn(Node& node) {
    return [target = Handle<Node>(node)] {
        return target && isWithinReach(*target) ? target.get() : nullptr;
    };
}

PointerTarget targetNamed(Node& root, std::vector<std::string> names) {
    return [root = Handle<Node>(root), names = std::move(names)]() -> Node* {
        // The order of the names is their priority: the whole tree is searched for one before the
        // next is tried.
        for (const std::string& name : names)
            if (Node* found = findWithinReach(*root, name))
                return found;
        return nullptr;
    };
}

void keepHandOnScreen(Node& picture) {
    const Vec2 cuff = picture.worldPosition() + Vec2{handReach, -handReach};
    const float side = cuff.x > canvas.high().x ? -1 : 1;
    // Taking the size from `scale.y` sets the mirroring anew, so repeated calls do not flip the
    // hand back and forth.
    picture.scale.x = side * picture.scale.y;
    picture.rotation = cuff.y < canvas.low().y ? side * sidewaysDegrees : 0;
}

void keepOnScreen(Node& picture) {
    // Starting from its own place lets the picture return there once there is room, and keeps
    // earlier shifts from adding up.
    picture.position = {};
    const Rect area = picture.worldBounds();
    picture.setWorldPosition(picture.worldPosition() + keptOnCanvas(area.center, area.size) -
                             area.center);
}

BubblePlace placeBubble(Vec2 size, const Rect& thing, std::span<const Rect> keepClear) {
    // Half of both sizes plus the gap: a thing 100 wide and a bubble 200 wide stand 168 apart from
    // centre to centre. The zero in a side's vector cancels the other axis.
    const Vec2 distance = (thing.size + size) / 2 + uniform(bubbleGap);
    const auto placeOn = [&](Vec2 side) {
        return BubblePlace{keptOnCanvas(thing.center + side * distance, size), -side};
    };
    const auto side = std::ranges::find_if(bubbleSides, [&](Vec2 candidate) {
        const Rect bubble{placeOn(candidate).center, size};
        // The thing itself is tested too, since keeping the bubble on the canvas can push it back
        // over the thing.
        return !bubble.overlaps(thing) && std::ranges::none_of(keepClear, [&](const Rect& area) {
            return bubble.overlaps(area);
        });
    });
    // With no side clear the bubble goes below, whatever it covers there.
    return placeOn(side == bubbleSides.end() ? bubbleSides.back() : *side);
}

} // namespace ladle
