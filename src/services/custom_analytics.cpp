/*
 * Sends the game's events to the social service and to the analytics service. The public functions
 * build on three senders, for level events, design events and events with one parameter, and each
 * sender does its work inside guarded, which turns exceptions into log warnings.
 */
#include "services/custom_analytics.hpp"

#include "engine/log.hpp"
#include "engine/store.hpp"
#include "platform/platform.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ladle::CustomAnalytics {

namespace {

template <class Send>
void guarded(Send send) {
    // Both services are called within one send, so if the first call throws, the second is
    // skipped. A platform that has not started takes the same way out: the exception thrown here
    // ends up as a warning below.
    try {
        if (!Platform::instance)
            throw std::logic_error("the platform has not started");
        send(*Platform::instance->social, *Platform::instance->analytics);
    } catch (const std::exception& error) {
        log::warning("Analytics: Error in Analytics: {}", error.what());
    }
}

// Turns "Big Kitchen" into "Big_Kitchen". It throws on an empty text, so it must be called inside
// guarded.
std::string asEventName(std::string_view text) {
    if (text.empty())
        throw std::invalid_argument("an event has no name");
    std::string name(text);
    std::ranges::replace(name, ' ', '_');
    return name;
}

void sendLevelEvent(std::string_view outcome, std::string_view level, std::string_view levelNo) {
    guarded([&](Social& social, Analytics& analytics) {
        // The name is made before anything is sent, so an empty level reaches neither service.
        // Level 3 with number 12 gives "level_started_3_12"; levelNo is used as it comes, without
        // replacing spaces.
        const std::string levelName = asEventName(level);
        const std::string name = fmt::format("level_{}_{}_{}", outcome, levelName, levelNo);
        social.logAppEvent(name);
        analytics.logEvent({name});
        if (outcome == "started")
            log::debug("Analytics: logLevelStarted:{}:{}", levelName, levelNo);
        else
            log::debug("Analytics: {}", name);
    });
}

/// The social service takes no parameters, so it gets this one as part of the event's name.
template <class Value>
void sendWithParameter(std::string_view event, std::string_view parameter, const Value& value) {
    guarded([&](Social& social, Analytics& analytics) {
        // The parts are joined without separators: for the currency "coins" and the amount 50, the
        // social service gets "spend_virtual_currencycoins50", while analytics gets the plain
        // event with a parameter coins of 50.
        social.logAppEvent(fmt::format("{}{}{}", event, parameter, value));
        analytics.logEvent({std::string(event), {{std::string(parameter), value}}});
    });
}

} // namespace

void logLevelStarted(std::string_view level, std::string_view levelNo) {
    sendLevelEvent("started", level, levelNo);
}

void logLevelStarted(int level, int levelNo) {
    // The temporary strings last until the call returns, which is long enough for the views made
    // of them.
    logLevelStarted(std::to_string(level), std::to_string(levelNo));
}

void logLevelStarted(std::string_view /*world*/, std::string_view level, std::string_view levelNo) {
    logLevelStarted(level, levelNo);
}

void logLevelFailed(std::string_view level, std::string_view levelNo) {
    sendLevelEvent("failed", level, levelNo);
}

void logLevelFailed(int level, int levelNo) {
    logLevelFailed(std::to_string(level), std::to_string(levelNo));
}

void logLevelFailed(std::string_view /*world*/, std::string_view level, std::string_view levelNo) {
    logLevelFailed(level, levelNo);
}

void logLevelCompleted(std::string_view level, std::string_view levelNo) {
    sendLevelEvent("completed", level, levelNo);
}

void logLevelCompleted(int level, int levelNo) {
    logLevelCompleted(std::to_string(level), std::to_string(levelNo));
}

void logLevelCompleted(std::string_view /*world*/, std::string_view level,
                       std::string_view levelNo) {
    logLevelCompleted(level, levelNo);
}

void logDesignEvent(std::string_view eventName) {
    guarded([&](Social& social, Analytics& analytics) {
        // An empty name throws here, before either service has been called.
        const std::string name = asEventName(eventName);
        analytics.logEvent({name});
        social.logAppEvent(name);
        log::debug("Analytics: {}", name);
    });
}

void spent_virtual_currency(std::string_view currency, int amount) {
    sendWithParameter("spend_virtual_currency", currency, std::int64_t{amount});
}

void earn_virtual_currency(std::string_view currency, int amount) {
    sendWithParameter("earn_virtual_currency", currency, std::int64_t{amount});
}

void upgrade_item(std::string_view name, std::string_view details) {
    // The event is sent under exactly this spelling; changing it would start a separate event in
    // the statistics.
    sendWithParameter("item_updrade", name, std::string(details));
}

int getConsentValue() {
    return store().getInt("ConsentValue");
}

} // namespace ladle::CustomAnalytics
