/*
 * Moves a node through timed poses: `play` picks a clip, and each update turns the time elapsed
 * into a phase for the clip's pose function.
 */
#include "engine/animator.hpp"

#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/timeline.hpp"

#include <stdexcept>

namespace ladle {

// Twelve frames over 0.6 seconds show for 0.05 each. An empty list ends at once, before any
// division.
Sequence showFrames(Handle<Image> image, std::vector<Sprite> frames, float seconds) {
    for (const Sprite frame : frames) {
        image->show(frame);
        co_await wait(seconds / float(frames.size()));
    }
}

Animator::Animator(std::vector<Clip> clips, TimeBase base)
    : clips_(std::move(clips)), base_(base) {}

void Animator::play(std::string_view name) {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    if (found == clips_.end())
        throw std::logic_error("node '" + node().name + "' has no clip '" + std::string(name) +
                               "'");
    current_ = static_cast<std::size_t>(found - clips_.begin());
    playing_ = true;
    elapsed_ = 0;
    found->pose(node(), 0);
}

// Needs at least one clip, as `stop` does.
void Animator::play() {
    play(clips_.front().name);
}

void Animator::stop() {
    playing_ = false;
    clips_[current_].pose(node(), 0);
}

std::string_view Animator::playing() const {
    return playing_ ? std::string_view(clips_[current_].name) : "";
}

void Animator::onUpdate(float) {
    if (!playing_ || !enabled)
        return;
    const Clip& clip = clips_[current_];
    elapsed_ += timeline().stepLength(base_);
    // Keeps the overshoot, so a loop of 1 second at 1.05 goes on from 0.05 and never counts as
    // finished.
    if (clip.loops && elapsed_ >= clip.seconds)
        elapsed_ = std::fmod(elapsed_, clip.seconds);
    playing_ = elapsed_ < clip.seconds;
    // A clip that ends gets exactly phase 1 before its successor starts from 0.
    clip.pose(node(), playing_ ? elapsed_ / clip.seconds : 1);
    if (!playing_ && !clip.next.empty())
        play(clip.next);
}

} // namespace ladle
