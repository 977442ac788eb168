#pragma once

#include <functional>
#include <string_view>

namespace ladle {

/// A social network's service, which counts app activations and app events.
class Social {
public:
    virtual ~Social() = default;

    [[nodiscard]] virtual bool isStarted() const = 0;
    /// Starts the service and calls `onStarted` on the main thread, perhaps before it returns.
    virtual void start(std::function<void()> onStarted) = 0;
    /// Reports that the player opened the game or came back to it.
    virtual void activateApp() = 0;
    /// Taken whether or not the service was started. May throw when the service fails.
    virtual void logAppEvent(std::string_view name) = 0;
};

} // namespace ladle
