#pragma once

#include "engine/component.hpp"
#include "platform/remote_config.hpp"
#include "services/sole_instance.hpp"

#include <array>
#include <optional>

namespace ladle {

/// The game's own pacing of interstitials, on top of the ads manager's: each moment that may show
/// one has a remote delay and a clock that lasts for the run.
class RemoteValues : public Component, public SoleInstance<RemoteValues> {
public:
    // True when more than the delay has passed since the last true answer, which restarts it.

    static bool isDelayCompleteForLevelCompleteAds() { return passes(LevelComplete); }
    static bool isDelayCompleteForLevelFailAds() { return passes(LevelFail); }
    static bool isDelayCompleteForLevelStartAds() { return passes(LevelStart); }
    static bool isDelayCompleteForSelectionSceneAds() { return passes(SelectionScene); }

    static void setTimeForLevelCompleteAds() { restart(LevelComplete); }
    static void setTimeForLevelFailAds() { restart(LevelFail); }
    static void setTimeForLevelStartAds() { restart(LevelStart); }
    static void setTimeForLevelSelectionSceneAds() { restart(SelectionScene); }

    [[nodiscard]] static double getRemoteValue(std::string_view key);
    /// Whether the stored launch date is at least that long ago. A missing one counts as now.
    [[nodiscard]] static bool DaysPast(double days);
    void FetchDataAsync();

private:
    enum Trigger : std::uint8_t { LevelComplete, LevelFail, LevelStart, SelectionScene };

    void onCreate() override { iniliaze(); }
    void iniliaze();
    static void FetchComplete(FetchResult result);
    static bool passes(Trigger trigger);
    static void restart(Trigger trigger);

    /// By trigger, in Unix milliseconds.
    std::array<std::optional<std::int64_t>, 4> lastPassed_;
};

} // namespace ladle
