/*
 * Doubles for the platform services that record what they are asked and answer as a test dictates.
 * Requests with a callback go through a `ScriptedRequest`, which counts them, keeps the callback
 * and answers at once unless told to hang. Ad sources only note loads, shows and banners; their
 * events come when a test calls `send`. A test therefore sets errors, hangs and remote values
 * before the services run, and reads the counters afterwards.
 */
#pragma once

#include "platform/platform.hpp"

#include <optional>
#include <vector>

namespace ladle {

/// A request to a scripted service. It is answered at once with `error`, unless it hangs; the
/// test may answer it late, or again.
struct ScriptedRequest {
    std::string error;
    bool hangs = false;
    int count = 0;
    Completion answer;

    // The callback is kept even after it has been answered, which is what lets a test answer late
    // or twice. A null callback is counted but not called.
    void ask(Completion done) {
        ++count;
        answer = std::move(done);
        if (answer && !hangs)
            answer(error);
    }
    // For callbacks that cannot be told of an error: they are called even when `error` is set. A
    // null one must stay null, since a wrapper around it would pass the check above and then call
    // nothing.
    void ask(const std::function<void()>& done) {
        ask(done ? Completion([done](const std::string&) { done(); }) : nullptr);
    }
};

/// What an ad source has been asked.
struct AdLog {
    ScriptedRequest starting;
    PerAdFormat<int> loads, shows;
    PerAdFormat<bool> ready;
    PerAdFormat<std::string> units;
    PerAdFormat<std::optional<BannerRequest>> banners;
};

/// Reports only what the test tells it to.
template <class Source>
struct ScriptedSource : Source, AdLog {
    // Raises the events in the order given. Only `Loaded` makes the format ready, and it stays so
    // through other kinds until the next `load` or `show`.
    void send(AdFormat format, std::initializer_list<AdEvent::Kind> kinds) {
        for (const AdEvent::Kind kind : kinds) {
            ready[format] |= kind == AdEvent::Kind::Loaded;
            this->raise(format, {kind, "", {"someone", units[format], "full", 0.25}});
        }
    }

    // A new load discards the ad that was ready; the format becomes ready again only when the test
    // sends `Loaded`.
    void load(AdFormat format, const std::string& unit) override {
        ++loads[format];
        units[format] = unit;
        ready[format] = false;
    }
    bool isReady(AdFormat format) const override { return ready[format]; }
    // Uses up the ad but raises no event, so the test has to send what follows a show.
    void show(AdFormat format) override {
        ++shows[format];
        ready[format] = false;
    }
    void showBanner(AdFormat format, const BannerRequest& request) override {
        banners[format] = request;
    }
    // The optional thus holds a request exactly while a banner has been asked for and not
    // destroyed.
    void destroyBanner(AdFormat format) override { banners[format].reset(); }
};

struct ScriptedNetwork final : ScriptedSource<AdNetwork> {
    ScriptedRequest consentUpdate, consentForm;
    // Independent of the two consent requests: they may fail while ads remain allowed, or succeed
    // while ads are refused.
    bool consented = true;

    void start(std::function<void()> onStarted) override { starting.ask(onStarted); }
    std::string testUnit(AdFormat) const override { return "test unit"; }
    void updateConsent(bool, Completion done) override { consentUpdate.ask(done); }
    void showConsentFormIfRequired(Completion done) override { consentForm.ask(done); }
    bool canRequestAds() const override { return consented; }
};

struct ScriptedMediation final : ScriptedSource<AdMediation> {
    int debuggers = 0;

    void start(const Account&, std::function<void()> onStarted) override {
        starting.ask(onStarted);
    }
    void showDebugger() override { ++debuggers; }
};

struct ScriptedAnalytics final : Analytics {
    ScriptedRequest dependencies;
    std::vector<AnalyticsEvent> events;

    void checkDependencies(Completion done) override { dependencies.ask(done); }
    void logEvent(const AnalyticsEvent& event) override { events.push_back(event); }
};

/// `values` stand over the defaults from the start.
struct ScriptedRemote final : RemoteConfig {
    ScriptedRequest publishing, fetching, activating;
    RemoteDefaults values, defaults;

    void setDefaults(const RemoteDefaults& more, std::function<void()> done) override {
        // Adds to the earlier defaults; for a key that is already there the first value stays.
        defaults.insert(more.begin(), more.end());
        publishing.ask(done);
    }
    void fetch(int, std::function<void(FetchResult)> done) override {
        fetching.ask(Completion([done](const std::string& error) {
            done({error.empty() ? FetchResult::Status::Success : FetchResult::Status::Failed});
        }));
    }
    void activate(Completion done) override { activating.ask(done); }

    // Looks in `values`, then in `defaults`, and else gives false, 0 or an empty string. The key
    // is looked up first because `operator[]` would insert a missing one. A stored value of
    // another type than `T` makes `std::get` throw.
    template <class T>
    T get(std::string_view key) {
        const std::string name(key);
        return values.contains(key)     ? std::get<T>(values[name])
               : defaults.contains(key) ? std::get<T>(defaults[name])
                                        : T{};
    }
    bool getBool(std::string_view key) override { return get<bool>(key); }
    std::int64_t getLong(std::string_view key) override { return get<std::int64_t>(key); }
    // Numbers are held as integers here, so a double is read as one and converted.
    double getDouble(std::string_view key) override { return double(getLong(key)); }
    std::string getString(std::string_view key) override { return get<std::string>(key); }
};

struct ScriptedStore final : StoreUpdate {
    ScriptedRequest checking, downloading, installing;

    void check(std::function<void(const Info&)> done) override {
        // Only the error is filled in; the other fields of the answer keep their defaults.
        checking.ask(Completion([done](const std::string& error) { done({.error = error}); }));
    }
    void download(Completion done) override { downloading.ask(done); }
    void install(Completion done) override { installing.ask(done); }
};

} // namespace ladle
