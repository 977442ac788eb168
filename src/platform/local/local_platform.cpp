#include "platform/local/local_platform.hpp"

#include "platform/local/event_file.hpp"

#include <SDL.h>

#include <utility>

namespace ladle {

namespace {

class LocalAnalytics final : public Analytics {
public:
    LocalAnalytics(std::filesystem::path file, std::shared_ptr<LocalDevice> device)
        : file_(std::move(file)), device_(std::move(device)) {}

    void logEvent(const AnalyticsEvent& event) override {
        file_.append(event);
        if (device_->onAnalyticsEvent)
            device_->onAnalyticsEvent(event);
    }

private:
    EventFile file_;
    std::shared_ptr<LocalDevice> device_;
};

class LocalSocial final : public Social {
public:
    explicit LocalSocial(std::filesystem::path file) : file_(std::move(file)) {}

    bool isStarted() const override { return started_; }
    void start(std::function<void()> onStarted) override {
        started_ = true;
        if (onStarted)
            onStarted();
    }
    void activateApp() override { logAppEvent("app_activated"); }
    void logAppEvent(std::string_view name) override { file_.append({std::string(name)}); }

private:
    EventFile file_;
    bool started_ = false;
};

class LocalReachability final : public Reachability {
public:
    explicit LocalReachability(std::shared_ptr<LocalDevice> device) : device_(std::move(device)) {}

    bool isReachable() const override { return device_->networkReachable; }

private:
    std::shared_ptr<LocalDevice> device_;
};

/// The desktop's waiting pointer; nothing when the game runs without a window.
class BusyPointer final : public BusyIndicator {
public:
    void start() override {
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            return;
        cursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT));
        SDL_SetCursor(cursor_.get());
    }
    /// Freeing the cursor in use brings the default one back.
    void stop() override { cursor_.reset(); }

private:
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> cursor_{nullptr, SDL_FreeCursor};
};

} // namespace

std::unique_ptr<Platform> makeLocalPlatform(const std::filesystem::path& dataFolder,
                                            std::shared_ptr<LocalDevice> device) {
    auto platform = std::make_unique<Platform>();
    platform->analytics = std::make_unique<LocalAnalytics>(dataFolder / "analytics.jsonl", device);
    platform->social = std::make_unique<LocalSocial>(dataFolder / "social.jsonl");
    platform->reachability = std::make_unique<LocalReachability>(std::move(device));
    platform->busyIndicator = std::make_unique<BusyPointer>();
    return platform;
}

} // namespace ladle
