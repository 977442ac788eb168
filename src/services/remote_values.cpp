/*
 * Keeps a clock for each moment that may show an interstitial and measures it against a delay that
 * can be set remotely. On creation the component hands over its built-in delays as defaults and
 * then starts a fetch, whose values take effect once FetchComplete has activated them. A trigger
 * indexes both the delays table and lastPassed_, so the table and the enum must keep the same
 * order.
 */
#include "services/remote_values.hpp"

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "platform/platform.hpp"
#include "services/once.hpp"
#include "services/shorthands.hpp"

#include <ctime>
#include <limits>

namespace ladle {
namespace {

constexpr int cacheSeconds = 60;
constexpr double secondsPerDay = 24 * 60 * 60;

struct Delay {
    std::string_view key;
    std::optional<std::int64_t> defaultSeconds;
    /// How the log tells this delay from the others.
    std::string_view logName;
};

/// In the order of the triggers.
constexpr Delay delays[] = {
    {"AdDelayCompleteScene", 60, ""},
    {"AdDelayFailedScene", 60, "LevelFailAds "},
    {"AdDelayLevelStart", 60, ""},
    {"AdDelaySelectionScene", std::nullopt, "SelectionSceneAds "},
};

void logLine(std::string_view msg) {
    log::debug("RemoteConfig::{}", msg);
}

/// In Unix milliseconds, from a local date with or without a time of day.
std::optional<std::int64_t> momentOf(const std::string& text) {
    // The pattern with a time of day comes first: strptime accepts text that goes on after the
    // match, so the bare date would match too and lose the time. timegm reads the fields as UTC,
    // hence the offset: noon at two hours ahead of UTC becomes 10:00 UTC.
    for (const char* pattern : {"%m/%d/%Y %T", "%m/%d/%Y", "%Y-%m-%d"})
        if (std::tm parts{}; strptime(text.c_str(), pattern, &parts))
            return timegm(&parts) * 1000 - wallClock().utcOffsetMilliseconds();
    return std::nullopt;
}

} // namespace

void RemoteValues::iniliaze() {
    RemoteDefaults defaults;
    for (const Delay& delay : delays)
        if (delay.defaultSeconds)
            defaults.emplace(delay.key, *delay.defaultSeconds);
    remote().setDefaults(defaults, {});
    FetchDataAsync();
}

void RemoteValues::FetchDataAsync() {
    logLine("Fetching data...");
    remote().fetch(cacheSeconds, once(*this, FetchComplete));
}

void RemoteValues::FetchComplete(FetchResult result) {
    switch (result.status) {
        using enum FetchResult::Status;
    case Cancelled: return logLine("Fetch canceled.");
    case Pending: return logLine("Latest Fetch call still pending.");
    case Throttled: return logLine(fmt::format("Fetch throttled until {}", result.moment));
    case Failed:
        logLine("Fetch encountered an error.");
        return logLine("Fetch failed for unknown reason");
    case Success: logLine("Fetch completed successfully!");
    }
    remote().activate({});
    logLine(fmt::format("Remote data loaded and ready (last fetch time {}).", result.moment));
    store().setInt("EnableAds", DaysPast(getRemoteValue(delays[LevelComplete].key)));
}

double RemoteValues::getRemoteValue(std::string_view key) {
    const double value = remote().getDouble(key);
    logLine(fmt::format("Getting Remote Value for Key: {} Value:{}", key, value));
    return value;
}

bool RemoteValues::DaysPast(double days) {
    // An unreadable date counts as zero days, like a missing one. After 36 hours the age is 1.5
    // days, so 1 passes and 2 does not.
    const auto launch = momentOf(store().getString("AppLaunchDate"));
    return days <= (launch ? secondsSince(*launch) / secondsPerDay : 0);
}

bool RemoteValues::passes(Trigger trigger) {
    const auto last = Instance().lastPassed_[trigger];
    // A trigger with no time recorded in this run is infinitely old, so its first question passes.
    const double seconds = last ? secondsSince(*last) : std::numeric_limits<double>::infinity();
    const double delay = getRemoteValue(delays[trigger].key);
    logLine(fmt::format("Value for Ad Delay is:{}", delay));
    logLine(fmt::format("Value for {}SecondsPassed is: {}", delays[trigger].logName, seconds));
    // With a delay of 60, 60 seconds fail and 61 pass. The seconds were measured before the
    // restart, so the answer below is still the old clock's.
    if (seconds > delay)
        restart(trigger);
    return seconds > delay;
}

void RemoteValues::restart(Trigger trigger) {
    Instance().lastPassed_[trigger] = wallClock().unixMilliseconds();
}

} // namespace ladle
