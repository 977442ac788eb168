#pragma once

#include "engine/geometry.hpp"
#include "engine/handle.hpp"
#include "engine/sequence.hpp"

#include <functional>

namespace ladle {

class Component;
class Node;

namespace detail {
struct TweenChain;
}

enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InOutSine, OutBack };

/// A running chain of changes. Each link starts when the one before it ends, from the value it
/// finds then:
///
///     tween(dialog).scaleTo(1.2f, 0.2f).scaleTo(1, 0.2f).then([this] { pause(); });
///
/// The chain goes on while its target is hidden, and ends with its target, without its remaining
/// callbacks. A link of length 0 or less completes in the next tween pass. This object only
/// refers to the chain: dropping it changes nothing.
class Tween {
public:
    Tween() = default;

    // Links that change the target's node. They ease out unless `ease` says otherwise.

    /// To a point of the canvas, wherever the node's parent is.
    Tween moveTo(Vec2 worldPoint, float seconds) const;
    /// To a `position` in the parent's space.
    Tween moveLocalTo(Vec2 position, float seconds) const;
    Tween scaleTo(Vec2 scale, float seconds) const;
    Tween scaleTo(float factor, float seconds) const { return scaleTo(uniform(factor), seconds); }
    Tween rotateTo(float degrees, float seconds) const;
    /// The `opacity` of the whole subtree.
    Tween opacityTo(float opacity, float seconds) const;
    /// Swings the scale out by `strength` and lets it die away, `vibrato` swings a second and at
    /// least one. `elasticity`, from 0 to 1, is how far it swings the other way in between.
    Tween punchScale(Vec2 strength, float seconds, int vibrato = 1, float elasticity = 1) const;

    // Links that change the graphic on the target's node.

    Tween fadeTo(float alpha, float seconds) const;
    Tween tintTo(Color color, float seconds) const;
    /// An `Image`'s fill amount, at an even pace unless `ease` says otherwise.
    Tween fillTo(float amount, float seconds) const;

    /// A link that changes nothing.
    Tween delay(float seconds) const;

    // These apply to the link before them.

    Tween ease(Ease curve) const;
    /// After each change, with how much of the link's time has passed, from 0 to 1.
    Tween onUpdate(std::function<void(float)> callback) const;
    /// When the link ends. Wrap it in `whileAlive` if what it uses can die before the target.
    Tween then(std::function<void()> callback) const;

    // These apply to the whole chain.

    Tween inRealTime() const;
    Tween repeatForever() const;

    bool isRunning() const { return detail::resolve(chain_) != nullptr; }
    /// Stops it where it is, without its callbacks.
    void kill() const;

    /// A sequence can await a chain; when the chain is killed, the sequence ends too.
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Frame frame) const;
    void await_resume() const {}

private:
    friend class Tweens;
    explicit Tween(ObjectId chain) : chain_(chain) {}

    template <class Change>
    Tween change(Change&& apply) const;

    ObjectId chain_;
};

/// Starts a chain. A node and each of its components are separate targets for `killTweens`.
Tween tween(Node& target);
Tween tween(Component& target);

/// Stops the target's chains where they are.
void killTweens(const Object& target);
/// Jumps the target's chains to their ends, callbacks included. Endless ones are killed.
void completeTweens(const Object& target);
void killAllTweens();

/// Scales to `peak` and back to 1, `seconds` each way.
Tween pop(Node& target, float peak = 1.2f, float seconds = 0.2f);

} // namespace ladle
