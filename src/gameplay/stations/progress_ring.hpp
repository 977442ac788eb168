#pragma once

#include "engine/graphic.hpp"
#include "engine/tween.hpp"

namespace ladle {

/// A ring opens by growing to `pop` and settling at `rest`. At 1 it is 32 pixels across.
struct RingScales {
    float pop = 1.7f;
    float rest = 1.5f;
};

inline constexpr RingScales largeRing{.pop = 2.5f, .rest = 2};

/// The round timer over a station at work. It is hidden until it is opened, and takes no taps.
class ProgressRing : public Component {
public:
    /// How long a full ring takes to shrink away.
    static constexpr float closeSeconds = 0.1f;

    /// Builds one under `station`, which owns it. `size` multiplies all of its scales.
    static ProgressRing& addTo(Node& station, Vec2 at, float size = 1);

    /// Opens, fills in `seconds`, shrinks and hides. The chain ends as it hides; it is
    /// killed when the ring is hidden or opened again before that.
    Tween run(float seconds, RingScales scales = {});

    /// Pops up, empty, in the colour of work in progress.
    void open(RingScales scales = {});
    /// Fills the open ring, and hides it the moment it is full.
    void fillAndHide(float seconds);
    /// Fills again in the colour of danger, then shrinks and hides. With `pulses` it turns red
    /// half-way, and throbs from then on.
    void countDownToBurning(float seconds, bool pulses);
    /// At once, whatever it was doing.
    void hide();

    const Image& fill() const { return *fill_; }

protected:
    void onAttach() override;

private:
    void showEmpty(Color color);
    Tween closeAfter(Tween filling);
    void pulse();

    Handle<Image> fill_;
    Handle<Node> flame_;
    Tween pulse_;
};

} // namespace ladle
