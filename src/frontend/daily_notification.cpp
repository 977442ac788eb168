/*
 * Schedules one repeating reminder at each start of the game. The settings are read on
 * construction; then onStart prepares the channel, drops what earlier runs had scheduled, and
 * schedules anew, so the wait counts from the latest start. Exceptions from the notification
 * service are logged and do not stop the game.
 */
#include "frontend/daily_notification.hpp"

#include "data/localization_manager.hpp"
#include "engine/clock.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "platform/platform.hpp"

namespace ladle {
namespace {

constexpr const char* channelID = "DailyNotification";
constexpr const char* channelName = "DailyNotificationCH";
constexpr int NotificationID = 1234;
constexpr int defaultImportance = 3;
// 8760, the longest wait that the settings may ask for.
constexpr int hoursInAYear = 365 * 24;

Notifications& notifications() {
    return *Platform::instance->notifications;
}

// Since errors end here, onStart goes on to schedule even when the channel could not be prepared.
void prepareChannel() try {
    notifications().requestPermission("android.permission.POST_NOTIFICATIONS");
    notifications().registerChannel(
        {channelID, channelName, "Generic notifications", defaultImportance});
    // Must come before the new reminder is scheduled, or it would cancel that one too.
    notifications().cancelAll();
    log::debug("Notification: Daily Notification Canceled.");
} catch (const std::exception& error) {
    log::debug("Notification: Exception in Scheduling...{}", error.what());
}

} // namespace

DailyNotification::DailyNotification() {
    const Json settings = Json::load("settings.json")["dailyNotification"];
    Hours = settings["hours"].asInt(1, hoursInAYear);
    MessageText = settings["text"].asString();
}

void DailyNotification::onStart() {
    prepareChannel();
    ScheduleCustom();
}

void DailyNotification::ScheduleCustom() const try {
    using namespace std::chrono;
    // Wall time, since the reminder is due at a real date, whether or not the game still runs.
    // With `Hours` at 24, a start on Monday at 18:00 gives Tuesday at 18:00, and the same time
    // each day after.
    const sys_time<milliseconds> now{milliseconds(wallClock().unixMilliseconds())};
    notifications().schedule({.title = "Ladle Lane",
                              .text = translate(MessageText),
                              .fireTime = now + hours(Hours),
                              .repeatInterval = hours(Hours)},
                             channelID, NotificationID);
    log::debug("Notification: Scheduled Success.");
} catch (const std::exception& error) {
    log::debug("Notification: Exception in Creating...{}", error.what());
}

} // namespace ladle
