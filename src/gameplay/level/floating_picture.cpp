/*
 * Clones a pattern beside itself, so the pattern stays hidden for the next use and several copies
 * can float at once.
 */
#include "gameplay/level/floating_picture.hpp"

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"

namespace ladle {

Node& floatCopyOf(const Node& pattern) {
    constexpr float seconds = 2;
    const Vec2 drift{static_cast<float>(rng().range(-20, 20)),
                     static_cast<float>(rng().range(0, 50))};
    Node& copy = pattern.copyTo(*pattern.parent());
    copy.setActive(true);
    tween(copy).moveLocalTo(copy.position + drift, seconds);
    // Both tweens last 2 seconds, so the copy is destroyed once it is invisible.
    tween(copy).opacityTo(0, seconds).ease(Ease::InQuad).then([&copy] { copy.destroy(); });
    return copy;
}

} // namespace ladle
