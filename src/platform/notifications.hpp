#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace ladle {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// From 0, never shown, to 4, urgent.
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    std::chrono::sys_time<std::chrono::milliseconds> fireTime;
    /// Zero shows it once.
    std::chrono::milliseconds repeatInterval{};
};

/// Messages that the device shows at a set time. Each call may throw when the service fails.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void requestPermission(std::string_view permission) = 0;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void cancelAll() = 0;
    /// Takes the place of any that was scheduled under the same `id`.
    virtual void schedule(const Notification& notification, std::string_view channelId, int id) = 0;
};

} // namespace ladle
