/*
 * Most of these effects are sequences started when their node is enabled, which loop with random
 * pauses or run once. The image fill instead works out its amount from the time at every update.
 */
#include "frontend/effects/blinking.hpp"

#include "engine/animator.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/timeline.hpp"
#include "engine/tween.hpp"

namespace ladle {

Sequence FadeInOut::twinkle() {
    for (;;) {
        const float seconds = rng().between(MinTimeOfFade, MaxTimeOfFade);
        // Goes to the nearest full turn, so the node never spins the long way: 350 degrees goes on
        // to 360, and 170 goes back to 0.
        tween(*this).rotateTo(360 * std::round(node().rotation / 360), seconds);
        co_await tween(*this).fadeTo(0, seconds).fadeTo(1, seconds);
    }
}

// Ends the turn and the fades, so that they cannot pull against those of the next showing.
void FadeInOut::onDisable() {
    killTweens(*this);
}

Sequence OnOffChild::blink() {
    for (;;) {
        const float seconds = rng().between(MinTime, MaxTime);
        for (const bool on : {true, false}) {
            node().child(0).setActive(on);
            co_await waitRealTime(seconds);
        }
    }
}

Sequence lamponoff::flicker() {
    for (bool on = false;; on = !on) {
        co_await waitRealTime(rng().between(0.5f, 1.5f));
        node().child(0).setActive(on);
    }
}

Sequence StopShineAnimation::shine() {
    Animator& animator = *node().get<Animator>();
    // The previous run left the animator disabled.
    animator.enabled = true;
    animator.play();
    co_await waitRealTime(TimeOfAnimation);
    animator.enabled = false;
}

void ImageFillController::onCreate() {
    node().get<Image>()->fillAmount = 0;
    createdAt_ = timeline().now();
}

void ImageFillController::onUpdate(float) {
    const auto filling = float(timeline().now() - createdAt_) - delay;
    // With a delay of 1 and a duration of 30, 16 seconds after creation gives 15 / 30, half full.
    // The lower bounds keep the image empty during the delay, and avoid 0 / 0 when the duration is
    // zero.
    node().get<Image>()->fillAmount =
        filling >= duration ? 1 : std::max(filling, 0.0f) / std::max(duration, 1e-6f);
}

} // namespace ladle
