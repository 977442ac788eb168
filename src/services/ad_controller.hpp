#pragma once

#include "engine/component.hpp"
#include "platform/ad_source.hpp"

#include <span>
#include <string_view>

namespace ladle {

enum class AdSupplier : std::uint8_t { Network, Mediation };

/// What is logged and counted when a source reports something. Either text may be empty.
struct AdReport {
    AdEvent::Kind kind;
    /// The source's message follows it, or the amount when the ad network pays.
    std::string_view line;
    std::string_view analyticsEvent{};
};

/// All that is reported of one format from one source.
struct AdChannel {
    AdSupplier supplier;
    AdFormat format;
    /// Counts a payment on the day of the first launch.
    std::string_view dayZeroEvent;
    std::span<const AdReport> reports;
};

/// What the controllers of the formats share: they hear the sources and report what they hear.
class AdController : public Component {
protected:
    static void log(std::string_view msg);
    static AdSource& sourceOf(AdSupplier supplier);
    static const std::string& unitOf(AdSupplier supplier, AdFormat format);

    /// `channel` must be a constant. Each of its events is reported, and then handled.
    void listenTo(const AdChannel& channel);
    virtual void handle(const AdChannel& channel, AdEvent::Kind kind) = 0;
};

/// A format that the game interrupts itself with, from whichever source is switched on. It hears
/// both, so that the switch may change at any time.
class FullScreenAds : public AdController {
protected:
    FullScreenAds(const AdChannel& network, const AdChannel& mediation);

    void load() { loadFrom(current().supplier); }
    void loadFrom(AdSupplier supplier);
    /// Starts a load when nothing is ready.
    bool isReadyElseLoad();
    [[nodiscard]] bool isReady() const;
    void show();

    [[nodiscard]] virtual bool usesNetwork() const = 0;
    /// Calls the game back. The ad network's close gets here in the step's update.
    virtual void afterClose() = 0;

    void handle(const AdChannel& channel, AdEvent::Kind kind) override;
    void onCreate() override;
    void onUpdate(float seconds) override;

private:
    [[nodiscard]] const AdChannel& current() const { return usesNetwork() ? network_ : mediation_; }
    void onClosed(AdSupplier supplier);
    Sequence retry();

    const AdChannel& network_;
    const AdChannel& mediation_;
    /// Failed loads of the mediation network in this run.
    int retryAttempt_ = 0;
    bool networkAdClosed_ = false;
};

} // namespace ladle
