#pragma once

#include "engine/clock.hpp"
#include "engine/geometry.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "platform/analytics.hpp"
#include "playtest/temporary_folder.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ladle {
class App;
class Node;
class Window;
struct LocalDevice;
} // namespace ladle

namespace ladle::playtest {

/// What was asked cannot be done. The game is unharmed.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where a press landed, by node name.
struct Hit {
    /// Who takes it as a tap.
    std::optional<std::string> taker;
    /// What swallows it instead, such as a dialog's shade.
    std::optional<std::string> blocker;
};

/// What some steps cost in all.
struct Cost {
    std::int64_t steps = 0;
    double stepMicros = 0;
    double drawMicros = 0;
    std::int64_t drawCalls = 0;
};

/// Runs the whole game with no display, on a simulated clock, and acts on it as a player would.
/// Points are canvas coordinates. Look at the game through `stage()`, `store()` and screen.hpp.
class Driver {
public:
    static constexpr double stepSeconds = 1.0 / 60;

    using Saved = std::vector<std::pair<std::string, Store::Value>>;

    struct Options {
        /// Empty: a new save, removed at the end.
        std::filesystem::path dataFolder;
        /// Empty: those beside the program.
        std::filesystem::path assets;
        std::uint64_t seed = 1;
        /// Draws every step into a real window, without waiting for vsync.
        bool window = false;
        /// Spares the window all steps but one in so many.
        int stepsPerFrame = 1;
        /// Written to the save before the first start.
        Saved saved;
    };

    /// Starts the app and runs its first step, which brings up the first scene.
    explicit Driver(Options options);
    ~Driver();

    // Time. Once the game has quit, none passes until `restart`.

    void step();
    Cost wait(double seconds);
    /// The length of all steps so far, over all restarts.
    double secondsPlayed() const { return double(stepsPlayed_) * stepSeconds; }
    /// Steps until `done()`; false when that has not come about within `seconds`.
    template <class Condition>
    bool waitUntil(Condition done, double seconds) {
        for (double waited = 0; !done(); waited += stepSeconds) {
            if (waited >= seconds || !isRunning())
                return false;
            step();
        }
        return true;
    }
    /// The app is in the background for that long.
    void away(double seconds);
    /// Ends the app and starts it on the same save, `secondsClosed` later.
    void restart(double secondsClosed = 0);

    // Input, through the real hit test. One step passes, and a few more in a drag.

    Hit press(Vec2 point);
    Hit tap(const Node& node);
    /// The `index`-th shown node of that name. Throws `CommandError` when there is none.
    Hit tap(std::string_view name, int index = 0);
    Hit drag(Vec2 from, Vec2 to);
    void back();

    void drawEveryStep() { options_.stepsPerFrame = 1; }
    /// Opened when first asked for, and closed by a restart.
    Window& window();
    /// Draws the screen to a PNG file.
    void shot(const std::string& file);
    /// The analytics events since the last call.
    std::vector<AnalyticsEvent> takeEvents() { return std::exchange(events_, {}); }
    /// The links that the game would have opened since the last call.
    std::vector<std::string> takeLinks() { return std::exchange(links_, {}); }

    bool isRunning() const { return state_ == State::Running; }
    /// An exception came out of the game, which is then neither stepped nor saved again.
    bool hasFailed() const { return state_ == State::Failed; }
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }
    LocalDevice& device() const { return *device_; }
    /// For those who play at random. It is not the game's own generator.
    Random& dice() { return dice_; }

private:
    enum class State { Running, Ended, Failed };

    template <class Action>
    void enterGame(Action action);
    void start();
    void end();

    Options options_;
    std::optional<TemporaryFolder> temporary_;
    SimulatedClock clock_;
    Random dice_;
    std::vector<AnalyticsEvent> events_;
    std::vector<std::string> links_;
    std::shared_ptr<LocalDevice> device_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Window> window_;
    State state_ = State::Ended;
    std::uint64_t lives_ = 0;
    std::int64_t stepsPlayed_ = 0;
    Cost cost_;
};

} // namespace ladle::playtest
