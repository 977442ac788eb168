/*
 * Runs the start-up as a chain of callbacks: dependency check, defaults, fetch, activation, then
 * the copy of the remote values into the ads' settings. The chain's branches and `stopWaiting`
 * meet in `handOver`, whose flag lets the ad services start once. `_FirebaseOkToUse_` turns true
 * as soon as the defaults are published. From then on the getters ask the service and events can
 * go out; before that, getters give the caller's default and events are dropped.
 */
#include "services/firebase_manager.hpp"

#include "engine/log.hpp"
#include "engine/store.hpp"
#include "platform/platform.hpp"
#include "services/once.hpp"
#include "services/remote_switches.hpp"
#include "services/shorthands.hpp"

namespace ladle {
namespace {

constexpr std::string_view sessionKey = "SDKsessionNumber";
constexpr int cacheSeconds = 12 * 60 * 60;

// Replaces the units of five formats. The big banner has no test unit of its own here and borrows
// the ordinary banner's.
void useTestUnits() {
    using enum AdFormat;
    for (const AdFormat format : {AppOpen, Interstitial, Rewarded, Banner, BigBanner})
        ads().networkUnits[format] =
            Platform::instance->adNetwork->testUnit(format == BigBanner ? Banner : format);
}

/// A failure of the service must not break off whatever the ads are doing.
void deliver(const AnalyticsEvent& event) try {
    Platform::instance->analytics->logEvent(event);
} catch (const std::exception& error) {
    ads().LogException(&error, event.name);
}

// Hands the value back unchanged, so that a getter can log and return in one expression.
template <class Value>
Value logged(std::string_view key, Value value) {
    ads().log(fmt::format("Getting Remote Value for Key: {} Value:{}", key, value));
    return value;
}

} // namespace

void FirebaseManager::InitializeFirebase() {
    ads().checkfortheDay();
    // Counted before any service is asked, so the number is there for the open ads' session check
    // even when the services fail.
    SDKsessionNumber = store().add(sessionKey, 1);
    ads().log(fmt::format("User Session No is {}", SDKsessionNumber));
    Platform::instance->analytics->checkDependencies(once(*this, [this](const std::string& error) {
        // An empty text means that the check succeeded.
        if (error.empty())
            return publishDefaults();
        log::error("Could not resolve all Firebase dependencies: {}", error);
        // The ads go on with the settings they already hold. `_FirebaseOkToUse_` stays false, so
        // the remote values are not read at all.
        ads().GetValuesFromFirebase = false;
        handOver();
    }));
}

void FirebaseManager::publishDefaults() {
    // Must be gathered before a fetch is read, as rows without a published default take the
    // setting's present value.
    RemoteDefaults defaults = defaultsOfSwitches(ads());
    // The game's hook adds to the same collection, which by now holds the switches' defaults.
    callFirebaseCustomDefaults(defaults);
    const auto onPublished = [this] {
        // Set before the fetch, so that `stopWaiting` can still read the defaults when the fetch
        // is slow.
        _FirebaseOkToUse_ = true;
        ads().log("Firebase is ready");
        if (ads().GetValuesFromFirebase)
            fetchValues();
        else
            handOver();
    };
    remote().setDefaults(defaults, once(*this, onPublished));
}

void FirebaseManager::callFirebaseCustomDefaults(RemoteDefaults& defaults) const {
    if (!customRemoteValuesFuntion_)
        return ads().log("Firebase Default Set Values Funtion is Null, is this intentional?");
    customRemoteValuesFuntion_(defaults);
    ads().log("Custom Default Values Set.");
}

// When either request fails, what is read is what the service held before.
void FirebaseManager::fetchValues() {
    // Built from the last step backwards, because each callback captures the one that follows it.
    // Neither the error text nor the fetch result is looked at: a failed request still leads on to
    // `FetchComplete`, so the ads are not left waiting.
    const auto onActivated = once(*this, [this](const std::string&) { FetchComplete(); });
    const auto onFetched = [onActivated](FetchResult) { remote().activate(onActivated); };
    remote().fetch(cacheSeconds, once(*this, onFetched));
}

void FirebaseManager::FetchComplete() {
    // After `stopWaiting` has handed over, a late answer must not change the settings under ads
    // that are already running.
    if (hasHandedOver_)
        return;
    readSwitches(remote(), ads());
    // Called after the switches are read and before the summary, so the hook sees the new settings
    // and the log shows what it changed in them.
    if (setGameLogicRemoteValuesFuntion_)
        setGameLogicRemoteValuesFuntion_();
    ads().log("FirebaseFetchData:Complete:" + summaryOfSwitches(ads()));
    // Test mode is itself a remote switch, so this has to follow `readSwitches`. It has to precede
    // `handOver`, so that the units are in place when the ad services start.
    if (ads().isTestModeEnabled)
        useTestUnits();
    // Makes the interval between ads count as already over. With 10 seconds passed and a freshly
    // read `adTimerInter` of 30, the last ad is put 40 seconds back.
    ads().setLastAdShown(ads().secondsSinceLastAd() + ads().adTimerInter);
    ads().log("Setting LAST at Fetch Complete.");
    handOver();
}

// Once the defaults are published, this takes the same path as a finished fetch. Before that there
// is nothing to read, and only the ads are started.
void FirebaseManager::stopWaiting() {
    if (_FirebaseOkToUse_)
        FetchComplete();
    else
        handOver();
}

void FirebaseManager::handOver() {
    // The flag is raised before the call, so a call made from within `startAdServices` does
    // nothing.
    if (!std::exchange(hasHandedOver_, true))
        ads().startAdServices();
}

bool FirebaseManager::shouldShowOpenAdsBasedOnSessionNo() const {
    // The limit itself is included: with 3, sessions 1 and 2 are refused and session 3 is allowed.
    const bool allowed = SDKsessionNumber >= ads().SDKSessionNumberToShowOpenAdFrom;
    ads().log(allowed ? "Session Check Matched for OpenAds. Should Show OpenAds."
                      : "OpenAds are Disabled because of Session Numbers.");
    return allowed;
}

// Both hooks have to be set before the step that uses them, `publishDefaults` for the first and
// `FetchComplete` for the second. A hook that comes later misses that step.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(
    std::function<void(RemoteDefaults&)> addDefaults, std::function<void()> pullValues) {
    customRemoteValuesFuntion_ = std::move(addDefaults);
    setGameLogicRemoteValuesFuntion_ = std::move(pullValues);
}

bool FirebaseManager::send(const AnalyticsEvent& event) const {
    if (!ads().enableFirebaseLogs)
        ads().log("Firebase Custom Logs are Disabled. No Custom event will be logged.");
    else if (!_FirebaseOkToUse_)
        ads().log("Firebase is not Ready to use for Analytics.");
    else
        deliver(event);
    // Tells what the two gates decided. An exception caught in `deliver` does not change the
    // answer.
    return ads().enableFirebaseLogs && _FirebaseOkToUse_;
}

void FirebaseManager::logSimpleEvent(std::string_view eventName) const {
    if (send({std::string(eventName)}))
        ads().log(fmt::format("FBEvent Loged: {}", eventName));
}

void FirebaseManager::logParameterizedEvent(std::string_view eventName,
                                            std::string_view parameterName,
                                            std::string_view parameterValue) const {
    // An empty value blanks the name as well, which `sendWith` takes as the sign to send the plain
    // event.
    sendWith(eventName, {std::string(parameterValue.empty() ? "" : parameterName),
                         std::string(parameterValue)});
}

void FirebaseManager::logParameterizedEvent(std::string_view eventName,
                                            std::string_view parameterName,
                                            int parameterValue) const {
    sendWith(eventName, {std::string(parameterName), std::int64_t{parameterValue}});
}

void FirebaseManager::sendWith(std::string_view eventName,
                               const AnalyticsParameter& parameter) const {
    const auto asText = [](const auto& value) { return fmt::format("{}", value); };
    if (parameter.name.empty())
        send({std::string(eventName)});
    else if (send({std::string(eventName), {parameter}}))
        ads().log(fmt::format("FBEvent Loged Parameterized: {} {} {}", eventName, parameter.name,
                              std::visit(asText, parameter.value)));
}

void FirebaseManager::logRevenue(const AdRevenue& revenue) const {
    if (_FirebaseOkToUse_)
        deliver({"ad_impression",
                 {{"ad_platform", "AppLovin"},
                  {"ad_source", revenue.servedBy},
                  {"ad_unit_name", revenue.unit},
                  {"ad_format", revenue.format},
                  {"value", revenue.amount},
                  {"currency", "USD"}}});
}

std::int64_t FirebaseManager::getRemoteLong(std::string_view key, std::int64_t DefaultValue) const {
    return _FirebaseOkToUse_ ? logged(key, remote().getLong(key)) : DefaultValue;
}

bool FirebaseManager::getRemoteValuebool(std::string_view key, bool DefaultValue) const {
    return _FirebaseOkToUse_ ? logged(key, remote().getBool(key)) : DefaultValue;
}

double FirebaseManager::getValueDouble(std::string_view key, double DefaultValue) const {
    return _FirebaseOkToUse_ ? logged(key, remote().getDouble(key)) : DefaultValue;
}

std::string FirebaseManager::getValueString(std::string_view key,
                                            std::string_view DefaultValue) const {
    // The default is copied into a string, so the result does not depend on the caller's text.
    return _FirebaseOkToUse_ ? logged(key, remote().getString(key)) : std::string(DefaultValue);
}

void SetFirebaseDefaults::onStart() {
    const auto setFirebaseRemoteDefaults = [](RemoteDefaults& defaults) {
        log::debug("customRemote");
        // The increment comes before the use, so the four keys get 1, 2, 3 and 4 in this order.
        for (std::int64_t value = 0; const char* key : {"Var`", "Var1", "Var2", "Var3"})
            defaults.emplace(key, ++value);
        log::debug("customRemote End");
    };
    const auto fetchRemoteValues = [] { log::debug("fetchRemoteValues"); };
    ads().setFirebaseRemoteFuntionsForGameLogic(setFirebaseRemoteDefaults, fetchRemoteValues);
}

} // namespace ladle
