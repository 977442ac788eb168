#pragma once

#include "platform/platform.hpp"

#include <filesystem>
#include <functional>
#include <memory>

namespace ladle {

/// The world outside the local platform, as a tool or a test sets and watches it. It may outlive
/// an App and serve the next one.
struct LocalDevice {
    /// The local services need no network, so it counts as there until a tool switches it off.
    bool networkReachable = true;
    /// Hears each analytics event as it is sent.
    std::function<void(const AnalyticsEvent&)> onAnalyticsEvent;
};

/// Our own services. Nothing leaves the machine: events go to `analytics.jsonl` and
/// `social.jsonl` in `dataFolder`.
[[nodiscard]] std::unique_ptr<Platform>
makeLocalPlatform(const std::filesystem::path& dataFolder,
                  std::shared_ptr<LocalDevice> device = std::make_shared<LocalDevice>());

} // namespace ladle
