#pragma once

#include "platform/local/event_file.hpp"
#include "platform/notifications.hpp"

#include <functional>
#include <map>
#include <thread>

namespace ladle {

/// Records what is asked of it, and shows the notifications that fall due while it lives. Each
/// waits on a thread of its own, because a minimised game takes no steps.
class LocalNotifications final : public Notifications {
public:
    /// Called off the main thread.
    using Display = std::function<void(const Notification&)>;

    /// Without a `display` nothing is ever shown.
    LocalNotifications(std::filesystem::path recordFile, Display display);

    void requestPermission(std::string_view permission) override;
    void registerChannel(const NotificationChannel& channel) override;
    void cancelAll() override;
    void schedule(const Notification& notification, std::string_view channelId, int id) override;

private:
    EventFile record_;
    Display display_;
    std::map<int, std::jthread> waiting_;
};

/// Through `notify-send`; does nothing on a desktop without it.
void showOnDesktop(const Notification& notification);

} // namespace ladle
