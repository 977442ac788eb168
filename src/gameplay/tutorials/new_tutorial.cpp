/*
 * Keeps the pointer on the thing to tap next. A call picks the finder function of a position and
 * restarts the glide and the ring; `onUpdate` then asks that finder anew in each step. With no
 * target it hides the picture and the glide stands still. Otherwise it moves the pointer, then
 * fits the ring to the screen, and places the bubble last, because the bubble must clear the ring.
 * Parking drops the finder, so the picture stays hidden until another position is called.
 */
#include "gameplay/tutorials/new_tutorial.hpp"

#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "gameplay/tutorials/tutorial.hpp"

#include <algorithm>
#include <numbers>

namespace ladle {
namespace {

constexpr Vec2 parkingPlace{-624, -134};
constexpr float menuGlideSeconds = 1;
constexpr float emptySeconds = 0.1f;
constexpr float fillSeconds = 1;
constexpr float slowFillSeconds = 1.5f;
/// How near a corner of the bubble its tail may come.
constexpr float tailInset = 30;

/// The target together with the ring around it.
Rect areaAround(const Node& target, const Node& ring) {
    const Rect bounds = target.worldBounds();
    const Rect circle = ring.worldBounds();
    return Rect::between(
        {std::min(bounds.low().x, circle.low().x), std::min(bounds.low().y, circle.low().y)},
        {std::max(bounds.high().x, circle.high().x), std::max(bounds.high().y, circle.high().y)});
}

} // namespace

void NewTutorial::onAttach() {
    if (!Instance)
        Instance = this;
    HandMoveOutFromtheScreenBounds();
}

void NewTutorial::CallForTuttorial(int gameobjectIndex) {
    if (gameobjectIndex == 0 && _ScrollBar)
        _ScrollBar->interactive = false;
    showPosition(gameobjectIndex, menuGlideSeconds);
}

void NewTutorial::CallForTutorialGamePlay(int gameobjectIndex) {
    showPosition(gameobjectIndex, 0);
}

void NewTutorial::showPosition(int index, float glideSeconds) {
    const auto position = PositionofGameobjectsInGamePlay.find(index);
    // An index without an entry leaves an empty function, which `onUpdate` takes as no target.
    findTarget_ = position == PositionofGameobjectsInGamePlay.end() ? nullptr : position->second;
    // Until the next update finds the new target, `restingOn` must not give the old one, which it
    // would after a jump with no glide time.
    target_ = nullptr;
    glideStart_ = node().worldPosition();
    glideLeft_ = glideSeconds;
    refillRing(fillSeconds);
}

void NewTutorial::HandMoveOutFromtheScreenBounds() {
    if (parts_.ring->fillAmount == 1)
        parts_.ring->fillAmount = 0;
    findTarget_ = nullptr;
    target_ = nullptr;
    parts_.picture->setActive(false);
    node().position = parkingPlace;
}

void NewTutorial::refillRing(float seconds) const {
    Image& ring = *parts_.ring;
    // A full ring is emptied at once; one caught partly filled shrinks to nothing over
    // `emptySeconds` before it fills.
    if (ring.fillAmount == 1)
        ring.fillAmount = 0;
    killTweens(ring);
    tween(ring).fillTo(0, emptySeconds).fillTo(1, seconds);
}

Sequence NewTutorial::filltheimage() {
    refillRing(slowFillSeconds);
    co_await waitRealTime(emptySeconds);
    tween(*parts_.ring).fillTo(1, slowFillSeconds);
}

void NewTutorial::onUpdate(float seconds) {
    target_ = findTarget_ ? findTarget_() : nullptr;
    parts_.picture->setActive(bool(target_));
    if (!target_)
        return;
    glideLeft_ = std::max(glideLeft_ - seconds, 0.0f);
    // The square slows the glide towards its end: with 0.5 of 1 second left, a quarter of the way
    // remains. A jump has 0 left and lands on the goal at once. The goal is read in each step, so
    // a moving target is followed even during the glide.
    const float share = glideLeft_ / menuGlideSeconds;
    const Vec2 goal = tapPointOf(*target_);
    node().setWorldPosition(goal + (glideStart_ - goal) * (share * share));
    // Near an edge the ring leaves the middle of the thing rather than the screen.
    keepOnScreen(parts_.ring->node());

    // One hand on a thing is enough.
    parts_.finger->setActive(!Tutorial::instance || Tutorial::instance->underHand() != &*target_);
    keepHandOnScreen(*parts_.finger);
    // The exact comparison holds because `std::max` above stops the glide time at 0.
    parts_.bubble->setActive(glideLeft_ == 0);
    placeBubbleBeside(*target_);
}

void NewTutorial::placeBubbleBeside(const Node& target) const {
    Node& bubble = *parts_.bubble;
    const Rect thing = areaAround(target, parts_.ring->node());
    std::vector<Rect> clear;
    if (keepClear)
        clear.push_back(*keepClear);
    for (const Handle<Node>& node : keepInView)
        if (node && node->isShown())
            clear.push_back(node->worldBounds());
    const auto [center, direction] = placeBubble(bubble.size, thing, clear);
    bubble.setWorldPosition(center);

    Node& tail = bubble.child(0);
    // The tail slides along a bubble above or below the thing, to stay in line with it when the
    // canvas edge has pushed the bubble aside. A bubble 200 wide gives 70 to either side. The
    // bubble must be at least twice `tailInset` wide, or the bounds of the clamp would cross.
    const float slack = bubble.size.x / 2 - tailInset;
    tail.position = direction * (bubble.size / 2 + uniform(1));
    if (direction.x == 0)
        tail.position.x = std::clamp(thing.center.x - center.x, -slack, slack);
    // A tail that points down has no rotation; one that points right, from a bubble left of the
    // thing, gets 90 degrees.
    tail.rotation = std::atan2(direction.x, -direction.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace ladle
