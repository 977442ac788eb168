/*
 * Builds a Platform out of services that need no phone: they write events to files, ask SDL about
 * the machine, or give a fixed answer. Where a service answers through LocalService, the callback
 * comes in a later step, so callers meet the same order of events as with a real service. The
 * LocalDevice is shared by several of them and is how a tool or a test steers and watches them.
 * What has to be drawn goes to the Presenter, which may be null.
 */
#include "platform/local/local_platform.hpp"

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "platform/local/event_file.hpp"
#include "platform/local/house_ads.hpp"
#include "platform/local/local_notifications.hpp"
#include "platform/local/local_remote_config.hpp"
#include "platform/local/presenter.hpp"

#include <SDL.h>

#include <utility>

namespace ladle {

namespace {

// The event is in the file before the hook hears of it. The hook is looked up at each event, so it
// can be set or changed while the platform lives.
class LocalAnalytics final : public Analytics, private LocalService {
public:
    LocalAnalytics(std::filesystem::path file, std::shared_ptr<LocalDevice> device)
        : file_(std::move(file)), device_(std::move(device)) {}

    void checkDependencies(Completion done) override { answerSoon(done, ""); }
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
        // The flag is set first, so that a callback asking isStarted() hears true. The callback
        // runs before start() returns, and a second start() calls its own callback again.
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

    // Read afresh at each call, so switching the flag takes effect without a new platform.
    bool isReachable() const override { return device_->networkReachable; }

private:
    std::shared_ptr<LocalDevice> device_;
};

/// The desktop's waiting pointer; nothing when the game runs without a window.
class BusyPointer final : public BusyIndicator {
public:
    void start() override {
        // SDL has no cursors before its video part is up, so a game without a window stops here.
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            return;
        // A second start() frees the earlier cursor here and puts the new one in its place.
        cursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT));
        SDL_SetCursor(cursor_.get());
    }
    /// Freeing the cursor in use brings the default one back.
    void stop() override { cursor_.reset(); }

private:
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> cursor_{nullptr, SDL_FreeCursor};
};

class Desktop final : public Device {
public:
    explicit Desktop(std::shared_ptr<LocalDevice> device) : device_(std::move(device)) {}

    std::string platformName() const override { return SDL_GetPlatform(); }
    void keepScreenAwake() override {
        if (SDL_WasInit(SDL_INIT_VIDEO))
            SDL_DisableScreenSaver();
    }
    /// SDL passes the address to the desktop's opener as one argument; no shell sees it.
    void openLink(const std::string& address) override {
        // A hook takes the link instead of the desktop, so a test opens no browser.
        if (device_->onOpenLink)
            device_->onOpenLink(address);
        else if (SDL_OpenURL(address.c_str()) != 0)
            log::warning("Could not open {}: {}", address, SDL_GetError());
    }

private:
    std::shared_ptr<LocalDevice> device_;
};

/// Notes among the analytics events what kind of machine the game runs on.
class MachineReport final : public QualityControl {
public:
    // Has to come before start(), which sends whatever report is held, even an empty one.
    void create() override {
        report_ = {"quality_control",
                   {{"processors", std::int64_t{SDL_GetCPUCount()}},
                    {"megabytes", std::int64_t{SDL_GetSystemRAM()}}}};
    }
    // Goes through the current Platform, so the analytics member must be filled by the time this
    // is called.
    void start() override { Platform::instance->analytics->logEvent(report_); }

private:
    AnalyticsEvent report_;
};

/// There is no store to send a review to, so the player is only thanked.
class LocalReview final : public StoreReview, private LocalService {
public:
    explicit LocalReview(std::shared_ptr<Presenter> presenter) : presenter_(std::move(presenter)) {}

    void prepare(Completion done) override { answerSoon(done, presenter_ ? "" : "NoScreen"); }
    // Needs a presenter, so it belongs after a prepare() that answered without an error. Here
    // `done` waits for the player to close the card, not for the next step, and it must be
    // callable.
    void launch(Completion done) override {
        presenter_->showReviewThanks([done] { done(""); });
    }

private:
    std::shared_ptr<Presenter> presenter_;
};

// Checking gives an Info with its default values, while downloading and installing answer with an
// error, each in a later step.
class NoUpdates final : public StoreUpdate, private LocalService {
public:
    void check(std::function<void(const Info&)> done) override { answerSoon(done, Info{}); }
    void download(Completion done) override { answerSoon(done, "UpdateNotAvailable"); }
    void install(Completion done) override { answerSoon(done, "DownloadNotPresent"); }
};

} // namespace

// `device` must not be null. Should a settings or values file fail to load, the half-filled
// platform is destroyed on the way out and the instance pointer is null again.
std::unique_ptr<Platform> makeLocalPlatform(const std::filesystem::path& dataFolder,
                                            std::shared_ptr<LocalDevice> device,
                                            std::shared_ptr<Presenter> presenter) {
    auto platform = std::make_unique<Platform>();
    platform->analytics = std::make_unique<LocalAnalytics>(dataFolder / "analytics.jsonl", device);
    // The display is handed over here, once: unlike the other two hooks, setting showNotification
    // after this has no effect on the platform already made.
    platform->notifications = std::make_unique<LocalNotifications>(
        dataFolder / "notifications.jsonl", device->showNotification);
    platform->social = std::make_unique<LocalSocial>(dataFolder / "social.jsonl");
    platform->reachability = std::make_unique<LocalReachability>(device);
    platform->busyIndicator = std::make_unique<BusyPointer>();
    platform->device = std::make_unique<Desktop>(device);
    platform->qualityControl = std::make_unique<MachineReport>();
    // Reachability must be filled by now, since the remote config keeps a reference to it. An
    // empty address makes the config read its shipped file.
    platform->remoteConfig = std::make_unique<LocalRemoteConfig>(
        Json::load("settings.json")["remoteValuesUrl"].asString(), *platform->reachability);
    platform->adNetwork = makeHouseNetwork(presenter);
    platform->adMediation = makeHouseMediation(presenter);
    platform->storeReview = std::make_unique<LocalReview>(presenter);
    platform->storeUpdate = std::make_unique<NoUpdates>();
    return platform;
}

} // namespace ladle
