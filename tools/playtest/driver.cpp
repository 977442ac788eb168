/*
 * Plays the game one fixed step at a time on a simulated clock. Starting, stepping, going away and
 * ending all pass through `enterGame`, which does nothing unless the state is Running, and marks
 * the driver Failed when an exception escapes. The input methods note what lies under the point,
 * send events to the engine and then step, so the game has had a step to react when they return. A
 * restart replaces the app and the window but keeps the clock, the data folder, the device and the
 * collected events.
 */
#include "playtest/driver.hpp"

#include "app/app.hpp"
#include "app/folders.hpp"
#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/timeline.hpp"
#include "engine/window.hpp"
#include "frontend/content/assets_loading_script.hpp"
#include "platform/local/local_platform.hpp"
#include "playtest/screen.hpp"
#include "services/tallyvane.hpp"

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

namespace ladle::playtest {
namespace {

using Kind = InputEvent::Kind;

/// Noon on 5 January 2026: always the same, so that a run replays exactly.
constexpr std::int64_t firstMoment = 1'767'614'400'000;
/// In a data folder that is kept, when the last run ended: the clock must not go back on a save.
constexpr const char* clockFile = "playtest-clock";
constexpr int stepsOfDrag = 6;

std::int64_t startingMoment(const std::filesystem::path& dataFolder) {
    std::int64_t moment = 0;
    // A missing or unreadable file makes the extraction fail, and the fixed moment is used
    // instead.
    const bool known = !dataFolder.empty() && std::ifstream(dataFolder / clockFile) >> moment;
    return known ? moment : firstMoment;
}

// Runs before the app exists, so that its first start already finds these values. A value that is
// neither an int nor a string makes `std::get` throw.
void writeSave(const std::filesystem::path& dataFolder, const Driver::Saved& values) {
    Store save(App::saveFileIn(dataFolder));
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            save.setInt(key, *number);
        else
            save.setString(key, std::get<std::string>(value));
    }
    save.commit();
}

Hit hitAt(Vec2 point) {
    if (const Node* taker = takerAt(point))
        return {.taker = taker->name};
    const Node* blocker = hitTest(stage().root(), point);
    return blocker ? Hit{.blocker = blocker->name} : Hit{};
}

bool isFirstSceneLingering() {
    constexpr double lingeringSeconds = 1;
    return stage().sceneName() == Tallyvane::SplashSceneName && !stage().isLoading() &&
           timeline().now(TimeBase::Real) > lingeringSeconds;
}

/// The first scene and the content loader may wait for a server, whose time is the machine's own.
void keepPaceWithServer() {
    // Sleeps as long as one step simulates, about 17 ms. Otherwise simulated seconds would race by
    // while a server has had only moments to answer.
    if (isFirstSceneLingering() || AssetsLoadingScript::instance->isDownloading())
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::stepSeconds));
}

template <class Work>
double microsOf(Work work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
        .count();
}

} // namespace

// The clock is set while `dataFolder` may still be empty, so a run on a temporary save starts at
// the fixed moment. The inverted seed keeps `dice_` apart from the generator that the app seeds
// with `seed`.
Driver::Driver(Options options)
    : options_(std::move(options)), clock_(startingMoment(options_.dataFolder)),
      dice_(~options_.seed), device_(std::make_shared<LocalDevice>()) {
    if (options_.dataFolder.empty())
        options_.dataFolder = temporary_.emplace().path();
    if (options_.assets.empty())
        options_.assets = shippedAssetsFolder();
    if (!options_.saved.empty())
        writeSave(options_.dataFolder, options_.saved);
    // Set before `start`, or the events of the first step would be lost.
    device_->onAnalyticsEvent = [this](const AnalyticsEvent& event) { events_.push_back(event); };
    device_->onOpenLink = [this](const std::string& link) { links_.push_back(link); };
    start();
}

// No exception may leave a destructor, so a failed shutdown is only logged. After a failure the
// clock file keeps its earlier moment.
Driver::~Driver() {
    try {
        end();
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
    if (!hasFailed())
        std::ofstream(options_.dataFolder / clockFile) << clock_.unixMilliseconds() << '\n';
}

// Calls may nest, as when `step` ends the app: the state is still Running then, and an exception
// passes through both levels.
template <class Action>
void Driver::enterGame(Action action) try {
    if (isRunning())
        action();
} catch (...) {
    state_ = State::Failed;
    throw;
}

// The state must be Running first, or `enterGame` would skip the construction. Each life gets its
// own seed: with seed 1 the first is 1, and after a restart 2.
void Driver::start() {
    state_ = State::Running;
    enterGame([this] {
        app_ = std::make_unique<App>(App::Options{.assets = options_.assets,
                                                  .dataFolder = options_.dataFolder,
                                                  .clock = clock_,
                                                  .device = device_,
                                                  .seed = options_.seed + lives_++,
                                                  .silent = true});
    });
    step();
}

void Driver::end() {
    enterGame([this] {
        app_->shutDown();
        state_ = State::Ended;
    });
}

// After a quit or a failure `end` does nothing, so this also revives a game that has stopped. The
// window goes before the app, as it does when the driver is destroyed.
void Driver::restart(double secondsClosed) {
    end();
    window_.reset();
    app_.reset();
    clock_.advance(secondsClosed);
    start();
}

void Driver::step() {
    enterGame([this] {
        keepPaceWithServer();
        clock_.advance(stepSeconds);
        ++cost_.steps;
        ++stepsPlayed_;
        cost_.stepMicros += microsOf([this] { app_->step(stepSeconds); });
        // With `stepsPerFrame` 3, steps 3, 6 and 9 are drawn.
        if (options_.window && stepsPlayed_ % options_.stepsPerFrame == 0) {
            if (window().poll().closed)
                engine().requestQuit();
            cost_.drawMicros += microsOf([this] { cost_.drawCalls += window().draw(stage()); });
        }
        // Ends the app within the step that asked for it, so callers see `isRunning()` false as
        // soon as `step` returns.
        if (engine().isQuitRequested())
            end();
    });
}

Cost Driver::wait(double seconds) {
    cost_ = {};
    // Rounds to whole steps: 0.4 seconds are 24 steps, and 0.005 seconds are none.
    for (auto left = std::llround(seconds / stepSeconds); left > 0 && isRunning(); --left)
        step();
    return cost_;
}

void Driver::away(double seconds) {
    enterGame([&] {
        engine().setFocused(false);
        engine().setPaused(true);
        // Time jumps without any steps, so `secondsPlayed` grows only by the one step below.
        clock_.advance(seconds);
        engine().setFocused(true);
        engine().setPaused(false);
    });
    step();
}

Hit Driver::press(Vec2 point) {
    // Looked up before the step, which may change the screen. A point off the canvas sends no
    // events, yet the step still passes.
    const Hit hit = hitAt(point);
    if (isOnCanvas(point)) {
        engine().send({Kind::Press, point});
        engine().send({Kind::Release, point});
    }
    step();
    return hit;
}

Hit Driver::tap(const Node& node) {
    return press(node.worldBounds().center);
}

Hit Driver::tap(std::string_view name, int index) {
    const Node* node = findShown(name, index);
    if (!node)
        throw CommandError(fmt::format("\"{}\" has no shown node \"{}\" (number {})",
                                       stage().sceneName(), name, index));
    return tap(*node);
}

Hit Driver::drag(Vec2 from, Vec2 to) {
    const Hit hit = hitAt(from);
    engine().send({Kind::Press, from});
    // A drag from x = 0 to x = 60 moves to 10, 20 and so on up to 60, one step each, before the
    // release.
    for (int done = 1; done <= stepsOfDrag; ++done) {
        engine().send({Kind::Move, from + (to - from) * (float(done) / stepsOfDrag)});
        step();
    }
    engine().send({Kind::Release, to});
    step();
    return hit;
}

void Driver::back() {
    engine().send({.kind = Kind::Back});
    step();
}

void Driver::shot(const std::string& file) {
    window().saveScreenshot(stage(), file);
}

Window& Driver::window() {
    if (!window_) {
        const Window::Options look{
            .title = "Ladle Lane playtest", .vsync = false, .offscreen = !options_.window};
        window_ = std::make_unique<Window>(assets(), look);
    }
    return *window_;
}

} // namespace ladle::playtest
