/*
 * Builds tweens as chains of links, each with a length, the fields it changes and their goals. A
 * `Tween` reaches its chain through a handle that every call resolves anew, so calls on a chain
 * that is gone do nothing. Motions and delays append a link, `ease` and the callbacks apply to the
 * last link, and `inRealTime` and `repeatForever` apply to the whole chain. The free functions at
 * the end pass their work to `tweens()`.
 */
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/sequences.hpp"
#include "engine/tween_chain.hpp"
#include "engine/tweens.hpp"

#include <algorithm>
#include <stdexcept>

namespace ladle {

using detail::TweenChain;
using detail::TweenLink;

namespace {

// Sets the length for every kind of link, so those who build a link leave it out. A negative
// length becomes 0.
void append(TweenChain& chain, float seconds, TweenLink link) {
    link.seconds = std::max(seconds, 0.0f);
    chain.links.push_back(std::move(link));
}

// A chain without links gets an empty one, so that `tween(node).then(callback)` has a place for
// its callback.
TweenLink& lastLink(TweenChain& chain) {
    return chain.links.empty() ? chain.links.emplace_back() : chain.links.back();
}

// The link holds the addresses of the fields, not copies, so it may be used only while their owner
// exists.
TweenLink toPoint(Vec2& field, Vec2 to) {
    return {.fields = {&field.x, &field.y}, .to = {to.x, to.y}};
}

TweenLink toNumber(float& field, float to) {
    return {.fields = {&field}, .to = {to}};
}

// A node without a graphic fails the cast just as one with the wrong kind does. The throw comes
// while the link is being prepared, so the chain does not get a half-made one.
template <class Drawn>
Drawn& graphicOf(const TweenChain& chain) {
    if (auto* drawn = dynamic_cast<Drawn*>(chain.node->graphic()))
        return *drawn;
    throw std::logic_error("node '" + chain.node->name +
                           "' has no graphic that this tween changes");
}

} // namespace

// The cast is unchecked and relies on `chain_` naming nothing but a `TweenChain`. The returned
// copy refers to the same chain, which is what lets calls be strung together.
template <class Change>
Tween Tween::change(Change&& apply) const {
    if (Object* chain = detail::resolve(chain_))
        apply(static_cast<TweenChain&>(*chain));
    return *this;
}

Tween Tween::moveTo(Vec2 worldPoint, float seconds) const {
    return change([&](TweenChain& chain) {
        // No fields are given, unlike in `moveLocalTo`: the goal is a point in the world, not a
        // value for `position`, and the kind says so.
        append(chain, seconds,
               {.kind = TweenLink::Kind::WorldPosition, .to = {worldPoint.x, worldPoint.y}});
    });
}

Tween Tween::moveLocalTo(Vec2 position, float seconds) const {
    return change([&](TweenChain& chain) {
        append(chain, seconds, toPoint(chain.node->position, position));
    });
}

Tween Tween::scaleTo(Vec2 scale, float seconds) const {
    return change(
        [&](TweenChain& chain) { append(chain, seconds, toPoint(chain.node->scale, scale)); });
}

Tween Tween::rotateTo(float degrees, float seconds) const {
    return change([&](TweenChain& chain) {
        append(chain, seconds, toNumber(chain.node->rotation, degrees));
    });
}

Tween Tween::opacityTo(float opacity, float seconds) const {
    return change(
        [&](TweenChain& chain) { append(chain, seconds, toNumber(chain.node->opacity, opacity)); });
}

Tween Tween::punchScale(Vec2 strength, float seconds, int vibrato, float elasticity) const {
    return change([&](TweenChain& chain) {
        TweenLink link = toPoint(chain.node->scale, strength);
        link.kind = TweenLink::Kind::Punch;
        // `vibrato` counts swings per second: 10 over 0.25 seconds gives 2. However short the
        // punch, there is at least one. The link's `to` holds the strength here, not a final
        // scale.
        link.swings = std::max(1, static_cast<int>(float(vibrato) * seconds));
        link.elasticity = elasticity;
        append(chain, seconds, std::move(link));
    });
}

Tween Tween::fadeTo(float alpha, float seconds) const {
    return change([&](TweenChain& chain) {
        // Changes the alpha of the graphic's own color, whereas `opacityTo` changes the node's
        // opacity.
        append(chain, seconds, toNumber(graphicOf<Graphic>(chain).color.a, alpha));
    });
}

Tween Tween::tintTo(Color color, float seconds) const {
    return change([&](TweenChain& chain) {
        Color& tint = graphicOf<Graphic>(chain).color;
        // Alpha is a goal too: tinting a half-transparent graphic to a color with alpha 1 also
        // makes it opaque.
        append(chain, seconds,
               {.fields = {&tint.r, &tint.g, &tint.b, &tint.a},
                .to = {color.r, color.g, color.b, color.a}});
    });
}

Tween Tween::fillTo(float amount, float seconds) const {
    return change([&](TweenChain& chain) {
        append(chain, seconds, toNumber(graphicOf<Image>(chain).fillAmount, amount));
        // Set after `append`, which has taken the link over. An `ease` called next still replaces
        // it.
        chain.links.back().ease = Ease::Linear;
    });
}

Tween Tween::delay(float seconds) const {
    // The link has no fields and only takes time. A `then` that follows belongs to the delay, not
    // to the motion before it.
    return change([&](TweenChain& chain) { append(chain, seconds, {}); });
}

Tween Tween::ease(Ease curve) const {
    return change([&](TweenChain& chain) { lastLink(chain).ease = curve; });
}

Tween Tween::onUpdate(std::function<void(float)> callback) const {
    return change([&](TweenChain& chain) { lastLink(chain).onUpdate = std::move(callback); });
}

Tween Tween::then(std::function<void()> callback) const {
    return change([&](TweenChain& chain) {
        // A second callback on the same link does not replace the first: both run, in the order
        // they were added. An empty one changes nothing.
        std::function<void()>& slot = lastLink(chain).then;
        if (slot && callback)
            slot = [first = slot, second = std::move(callback)] {
                first();
                second();
            };
        else if (callback)
            slot = std::move(callback);
    });
}

Tween Tween::inRealTime() const {
    return change([](TweenChain& chain) { chain.base = TimeBase::Real; });
}

Tween Tween::repeatForever() const {
    return change([](TweenChain& chain) { chain.repeats = true; });
}

void Tween::kill() const {
    change([](TweenChain& chain) { chain.end(); });
}

// The two sides learn of each other: the chain notes the id of the sequence that waits, and the
// sequence sleeps on the chain's handle.
void Tween::await_suspend(Sequence::Frame frame) const {
    detail::SequenceRun& run = *frame.promise().run;
    change([&](TweenChain& chain) { chain.waiter = run.id(); });
    run.sleepUntilWoken(frame, chain_);
}

Tween tween(Node& target) {
    return tweens().start(target, target);
}

// Here `start` gets two different objects, the component and the node it belongs to; for a node
// both are the same.
Tween tween(Component& target) {
    return tweens().start(target, target.node());
}

void killTweens(const Object& target) {
    tweens().kill(target);
}

void completeTweens(const Object& target) {
    tweens().complete(target);
}

void killAllTweens() {
    tweens().killAll();
}

// Each half takes `seconds`, so 0.1 makes a pop of 0.2. It ends at scale 1, whatever the scale was
// before.
Tween pop(Node& target, float peak, float seconds) {
    return tween(target).scaleTo(peak, seconds).scaleTo(1, seconds);
}

} // namespace ladle
