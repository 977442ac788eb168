/*
 * Writes every request to a record file and, when there is a display, gives the notification a
 * thread that sleeps until it is due, shows it, and then ends or works out its next turn. Dropping
 * a thread from the map stops and joins it, which is how cancelling and destruction end the
 * waiting.
 */
#include "platform/local/local_notifications.hpp"

#include "engine/log.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace ladle {
namespace {

using Clock = std::chrono::system_clock;

/// False when it was cut short.
bool sleepUntil(Clock::time_point moment, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate stays false, so a spurious wake goes back to sleep: the wait ends at the
    // moment or on a stop request. A moment already past ends it at once.
    std::condition_variable_any().wait_until(lock, stop, moment, [] { return false; });
    return !stop.stop_requested();
}

void showWhenDue(const std::stop_token& stop, const Notification& notification,
                 const LocalNotifications::Display& display) {
    const auto interval = notification.repeatInterval;
    for (Clock::time_point due = notification.fireTime; sleepUntil(due, stop);) {
        display(notification);
        // This also keeps a zero out of the division below. If 1000 was due, the interval is 60
        // and it is now 1150, two whole intervals have passed, so the next turn is 1000 + 3 * 60 =
        // 1180, still in step with the first.
        if (interval <= interval.zero())
            return;
        // The turns that a sleeping machine missed are not made up for.
        due += ((Clock::now() - due) / interval + 1) * interval;
    }
}

} // namespace

LocalNotifications::LocalNotifications(std::filesystem::path recordFile, Display display)
    : record_(std::move(recordFile)), display_(std::move(display)) {}

void LocalNotifications::requestPermission(std::string_view permission) {
    record_.append({"permission_requested", {{"permission", std::string(permission)}}});
}

void LocalNotifications::registerChannel(const NotificationChannel& channel) {
    record_.append({"channel_registered",
                    {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", channel.importance}}});
}

void LocalNotifications::cancelAll() {
    // The joins wait for a display that is under way, so none follows the record of the
    // cancelling.
    waiting_.clear();
    record_.append({"all_cancelled"});
}

void LocalNotifications::schedule(const Notification& notification, std::string_view channelId,
                                  int id) {
    record_.append({"scheduled",
                    {{"id", id},
                     {"channel", std::string(channelId)},
                     {"title", notification.title},
                     {"text", notification.text},
                     {"fireTime", notification.fireTime.time_since_epoch().count()},
                     {"repeatInterval", notification.repeatInterval.count()}}});
    // The thread works on its own copies. It starts before the assignment stops and joins the one
    // that held this id.
    if (display_)
        waiting_[id] = std::jthread(showWhenDue, notification, display_);
}

void showOnDesktop(const Notification& notification) {
    // The argument list points into these strings, so they must outlast the spawn. The "--" keeps
    // a title that begins with a dash from being read as an option.
    std::string words[] = {"notify-send", "--icon=ladle-lane", "--", notification.title,
                           notification.text};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        waitpid(child, nullptr, 0);
    else
        log::debug("notify-send could not be started");
}

} // namespace ladle
