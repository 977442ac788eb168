#pragma once

#include "engine/sequence.hpp"

#include <algorithm>

namespace ladle {

/// Game time and real time, in seconds since the engine started. Both stand still while the app
/// is in the background.
class Timeline {
public:
    /// Game seconds per real second: 0 while a dialog holds the game.
    float scale = 1;
    /// How many `GameHold`s are shown. Game time stands still while there is one.
    int holds = 0;

    double now(TimeBase base = TimeBase::Game) const { return of(base).now; }
    /// The length of the current step.
    float stepLength(TimeBase base) const { return float(of(base).now - of(base).before); }

    /// When a wait or tween that is started now begins. That is `now`, except in the callback of
    /// one that just ended: then it is the moment of that end, so that no time is lost.
    double cursor(TimeBase base) const { return of(base).cursor; }
    bool hasReached(TimeBase base, double moment) const { return now(base) + slack >= moment; }
    /// The number of steps so far. What starts in one step is first looked at in the next.
    std::uint64_t step() const { return step_; }

    void advance(double realSeconds) {
        ++step_;
        of(TimeBase::Game).advance(holds > 0 ? 0 : realSeconds * scale);
        of(TimeBase::Real).advance(realSeconds);
    }

    /// Runs `callback` with the cursor at `moment`, or as near it as this step reaches.
    template <class Callback>
    void at(TimeBase base, double moment, Callback&& callback) {
        Track& track = of(base);
        const double outer = std::exchange(track.cursor, std::max(moment, track.before));
        callback();
        track.cursor = outer;
    }

private:
    /// Absorbs the rounding of lengths given as floats.
    static constexpr double slack = 1e-4;

    struct Track {
        double before = 0;
        double now = 0;
        double cursor = 0;

        void advance(double seconds) {
            before = now;
            cursor = now += seconds;
        }
    };

    Track& of(TimeBase base) { return base == TimeBase::Game ? game_ : real_; }
    const Track& of(TimeBase base) const { return base == TimeBase::Game ? game_ : real_; }

    Track game_;
    Track real_;
    std::uint64_t step_ = 0;
};

/// The running engine's time.
Timeline& timeline();

} // namespace ladle
