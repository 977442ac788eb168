/*
 * Draws cooking as frame runs on the item's raw image. One sequence runs at a time: placing leads
 * into an endless floating loop, and burning replaces it. The griddle instead plays its spreading
 * frames as the last part of placing.
 */
#include "kitchen/stoves/frame_stoves.hpp"

#include "engine/animator.hpp"

namespace ladle {

namespace {

constexpr float floatingFrameSeconds = 0.1f;
constexpr float spreadingSeconds = 1.5f;

} // namespace

Sequence FrameStove::placeItem() {
    itemOnStove()->cookedImage().visible = false;
    return Stove::placeItem();
}

void FrameStove::showCooking() {
    play(playPlacing());
}

void FrameStove::onCooked() {
    // Placing may already have reached the loop, which then goes on undisturbed. If cooking ends
    // sooner, the remaining placing frames are cut short.
    if (!isFloating_)
        play(playFloating());
}

void FrameStove::showBurnt() {
    play(playBurning());
}

void FrameStove::play(Sequence run) {
    // Cleared before the new sequence starts, so that it cannot overwrite the flag playFloating
    // sets.
    isFloating_ = false;
    animation_.stop();
    animation_ = start(std::move(run));
}

Sequence FrameStove::playPlacing() {
    co_await playRun(frames_.rawToCookAnimation);
    co_await playRun(frames_.justCookAnimation);
    co_await playFloating();
}

Sequence FrameStove::playFloating() {
    isFloating_ = true;
    while (true)
        co_await showFrames(itemOnStove()->rawImage(), frames_.floatingAnimation,
                            floatingFrameSeconds * float(frames_.floatingAnimation.size()));
}

Sequence FrameStove::playBurning() {
    std::vector<Sprite> run = frames_.cookToBurnAnimation;
    run.front() = itemOnStove()->pictures().burnt;
    co_await playRun(std::move(run));
    itemOnStove()->rawImage().show(frames_.cookToBurnAnimation.back());
}

Sequence FrameStove::playRun(std::vector<Sprite> run) {
    // A still item holds one frame, but for the same seconds, so the timing does not change.
    if (kind().frameRun.standsStill)
        run = {frames_.cookToBurnAnimation.front()};
    return showFrames(itemOnStove()->rawImage(), std::move(run), kind().frameRun.seconds);
}

Sequence DosaStove::placeItem() {
    itemOnStove()->rawImage().show(rawAnimation_.front());
    co_await Stove::placeItem();
    co_await showFrames(itemOnStove()->rawImage(), rawAnimation_,
                        isInstantCook ? 0 : spreadingSeconds);
}

} // namespace ladle
