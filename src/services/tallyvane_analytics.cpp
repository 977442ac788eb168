/*
 * Turns the game's events into analytics names and passes them, along with queries for remote
 * values, to FirebaseManager. The progression and design events build a name with the prefix FB_
 * and end in logSimpleEvent; the other events and the getters hand their arguments on unchanged.
 * The manager's own debug log is here too, and the EnableLogs setting can silence it.
 */
#include "engine/log.hpp"
#include "services/firebase_manager.hpp"
#include "services/tallyvane.hpp"

#include <algorithm>

namespace ladle {
namespace {

/// With its prefix, an event's name may be 40 characters long.
constexpr std::size_t longestDesignEvent = 37;

} // namespace

// With logs off, the first call prints one notice and later ones print nothing. The flag is
// touched in that branch alone, so calls made while logs are on do not use the notice up.
void Tallyvane::log(std::string_view msg) {
    if (EnableLogs)
        log::debug("Tallyvane: {}", msg);
    else if (std::exchange(logOnce_, false))
        log::debug("Tallyvane: All Logs are Disabled");
}

// Either argument may be left out: a null exception or an empty message is skipped.
void Tallyvane::LogException(const std::exception* e, std::string_view msg) {
    if (!msg.empty())
        log(fmt::format("Exception Helper Message: {}", msg));
    if (e)
        log(fmt::format("Exception: {}", e->what()));
}

void Tallyvane::logSimpleEvent(std::string_view eventName) {
    FirebaseManager::Instance().logSimpleEvent(eventName);
}

void Tallyvane::logParameterizedEvent(std::string_view eventName, std::string_view parameterName,
                                      std::string_view parameterValue) {
    FirebaseManager::Instance().logParameterizedEvent(eventName, parameterName, parameterValue);
}

void Tallyvane::logParameterizedEvent(std::string_view eventName, std::string_view parameterName,
                                      int parameterValue) {
    FirebaseManager::Instance().logParameterizedEvent(eventName, parameterName, parameterValue);
}

void Tallyvane::logProgression(std::string_view mode, std::string_view environment, int level,
                               std::string_view outcome) {
    // Mode Career, environment Kitchen, level 3 and outcome Start give
    // FB_Career_Kitchen_Level_3_Start.
    logSimpleEvent(fmt::format("FB_{}_{}_Level_{}_{}", mode, environment, level, outcome));
}

void Tallyvane::Analytics_ProgressionEvent_Start(std::string_view mode,
                                                 std::string_view environment, int level) {
    logProgression(mode, environment, level, "Start");
}

void Tallyvane::Analytics_ProgressionEvent_Complete(std::string_view mode,
                                                    std::string_view environment, int level) {
    logProgression(mode, environment, level, "Complete");
}

void Tallyvane::Analytics_ProgressionEvent_Fail(std::string_view mode, std::string_view environment,
                                                int level) {
    logProgression(mode, environment, level, "Fail");
}

void Tallyvane::Analytics_DesignEvent(std::string event) {
    // The three characters of FB_ bring 37 to the full 40, so 38 is refused. The length is taken
    // before trimming, so trailing line breaks count too.
    if (event.size() > longestDesignEvent)
        return log(fmt::format("Firebase event lenght is greater than 40 and the length is: {}",
                               event.size()));
    std::ranges::replace(event, ' ', '_');
    const std::string name = "FB_" + event;
    // Trailing tabs and line breaks go, but a trailing space has already become an underscore and
    // stays. The prefix guarantees a character to find, so an empty event gives FB_.
    logSimpleEvent(name.substr(0, name.find_last_not_of("\t\n\r") + 1));
    // Written directly, so it does not depend on EnableLogs.
    log::debug("{}", name);
}

void Tallyvane::setFirebaseRemoteFuntionsForGameLogic(
    std::function<void(RemoteDefaults&)> addDefaults, Action pullValues) {
    FirebaseManager::Instance().setFirebaseRemoteValuesGameLogicFN(std::move(addDefaults),
                                                                   std::move(pullValues));
}

std::int64_t Tallyvane::getRemoteLong(std::string_view key, std::int64_t DefaultValue) {
    return FirebaseManager::Instance().getRemoteLong(key, DefaultValue);
}

bool Tallyvane::getRemoteValuebool(std::string_view key, bool DefaultValue) {
    return FirebaseManager::Instance().getRemoteValuebool(key, DefaultValue);
}

double Tallyvane::getValueDouble(std::string_view key, double DefaultValue) {
    return FirebaseManager::Instance().getValueDouble(key, DefaultValue);
}

std::string Tallyvane::getValueString(std::string_view key, std::string_view DefaultValue) {
    return FirebaseManager::Instance().getValueString(key, DefaultValue);
}

int Tallyvane::getSessionNumber() const {
    return FirebaseManager::Instance().SDKsessionNumber;
}

} // namespace ladle
