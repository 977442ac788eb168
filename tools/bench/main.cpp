/*
 * Measures what one engine step costs with 10,000 moving nodes, beside a bare loop that does
 * easing arithmetic on as many array elements. Both count one item per mover and iteration, so
 * their rates can be compared directly.
 */
#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"

#include <benchmark/benchmark.h>

namespace ladle {
namespace {

constexpr int tweenCount = 10'000;
constexpr double stepSeconds = 1.0 / 60;
/// No tween ends during a run.
constexpr float tweenSeconds = 1e7f;

// Spreads the goals over a 640 by 360 area: index 641 goes to (1, 281).
Vec2 goalOf(int index) {
    return {float(index % 640), float(index % 360)};
}

/// One step of the engine while 10,000 nodes move.
void tweens_10k(benchmark::State& state) {
    Assets noAssets("");
    Store memory;
    SilentAudio silence;
    const SimulatedClock clock(0);
    Engine running({noAssets, memory, silence, clock});
    for (int index = 0; index < tweenCount; ++index)
        tween(stage().scene().addChild("Mover")).moveLocalTo(goalOf(index), tweenSeconds);
    // One step runs before the timed loop, so work done just on the first step stays out of the
    // result.
    running.step(stepSeconds);

    for (auto _ : state)
        running.step(stepSeconds);
    state.SetItemsProcessed(state.iterations() * tweenCount);
}
BENCHMARK(tweens_10k)->Unit(benchmark::kMicrosecond);

/// The same arithmetic over a plain array: what the engine's bookkeeping is measured against.
void flat_10k(benchmark::State& state) {
    struct Mover {
        Vec2 from;
        Vec2 to;
        double start = 0;
        float seconds = tweenSeconds;
        Vec2 position;
    };
    std::vector<Mover> movers;
    for (int index = 0; index < tweenCount; ++index)
        movers.push_back({.to = goalOf(index)});
    // Lets the array's address escape. Together with the clobber in the loop, this keeps the
    // compiler from dropping positions that nobody reads.
    benchmark::DoNotOptimize(movers.data());

    double now = 0;
    for (auto _ : state) {
        now += stepSeconds;
        for (Mover& mover : movers) {
            // The subtraction is done in double and narrowed afterwards, which keeps small steps
            // exact for longer. The cap holds a finished mover at its goal.
            const float part = std::min(float(now - mover.start) / mover.seconds, 1.f);
            // A quadratic ease-out, fast at first: at half the time, 0.5 * 1.5 = 0.75 of the way
            // is done.
            mover.position = mover.from + (mover.to - mover.from) * (part * (2 - part));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * tweenCount);
}
BENCHMARK(flat_10k)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ladle

BENCHMARK_MAIN();
