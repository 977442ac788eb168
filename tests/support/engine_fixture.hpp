#pragma once

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

namespace ladle {

/// A bare engine on the build's assets, with a save in memory and an empty scene.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double stepSeconds = 1.0 / 60;

    Node& scene() { return stage().scene(); }

    void step() { engine_.step(stepSeconds); }

    void run(double seconds) {
        for (long steps = std::lround(seconds / stepSeconds); steps > 0; --steps)
            step();
    }

    /// Presses and releases through the real hit test; one step passes.
    void tapAt(Vec2 point) {
        engine_.send({InputEvent::Kind::Press, point});
        engine_.send({InputEvent::Kind::Release, point});
        step();
    }

    void pressBack() {
        engine_.send({InputEvent::Kind::Back, {}});
        step();
    }

    Assets assets_{buildFolder() / "assets"};
    Store store_;
    SilentAudio audio_;
    SimulatedClock clock_{1'700'000'000'000};
    Engine engine_{{assets_, store_, audio_, clock_, 1}};
};

} // namespace ladle
