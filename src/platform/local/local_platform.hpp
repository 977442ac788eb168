#pragma once

#include "platform/platform.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace ladle {

class Presenter;

/// The world outside the local platform, as a tool or a test sets and watches it. It may outlive
/// an App and serve the next one.
struct LocalDevice {
    /// The local services need no network, so it counts as there until a tool switches it off.
    bool networkReachable = true;
    /// Shows a notification that has fallen due, off the main thread. Only the real game sets it.
    std::function<void(const Notification&)> showNotification;
    /// Hears each analytics event as it is sent.
    std::function<void(const AnalyticsEvent&)> onAnalyticsEvent;
    /// When set, takes the links that would go to the desktop's browser or mail program.
    std::function<void(const std::string&)> onOpenLink;
};

/// Our own services. Events go to `analytics.jsonl` and `social.jsonl` in `dataFolder`, and
/// nothing leaves the machine unless the settings name an address. Without a presenter there are no
/// ads and no review. Throws `AssetError`.
[[nodiscard]] std::unique_ptr<Platform>
makeLocalPlatform(const std::filesystem::path& dataFolder,
                  std::shared_ptr<LocalDevice> device = std::make_shared<LocalDevice>(),
                  std::shared_ptr<Presenter> presenter = nullptr);

} // namespace ladle
