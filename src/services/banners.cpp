/*
 * Shows, hides and tracks the small and the big banner for each of the two ad suppliers. A request
 * clears the banner's hide mark, notes its position and asks the source for it; the source's
 * events then come back through handle, which updates the state. That state lives in the ads
 * manager, one for each banner size, and is shared by both suppliers' controllers. A hide may
 * overtake a load that is still under way, so the mark is checked again when the load arrives.
 */
#include "services/banners.hpp"

#include "services/shorthands.hpp"

#include <fmt/core.h>

namespace ladle {
namespace {

using enum AdEvent::Kind;
using enum AdSupplier;

// Each row gives an event, its log line and, where there is one, the analytics event to count. The
// failure lines end in a colon and a space because the source's message is added to them.
constexpr AdReport networkSmallReports[] = {
    {Loaded, "BannerHandleAdLoaded event received"},
    {LoadFailed,
     "BannerHandleFailedToReceiveAd event received with message: ", "SDK_BannerFailedtoLoad"},
    {Shown, "BannerHandleAdOpened event received"},
    {Paid, "onBannerAdPaid"},
    {Closed, "BannerHandleAdClosed event received"},
};

constexpr AdReport networkBigReports[] = {
    {Loaded, "BigBannerHandleAdLoaded event received"},
    {LoadFailed,
     "BigBannerHandleFailedToReceiveAd event received with message: ", "SDK_BigBanerFailedtoLoad"},
    {Shown, "BigBannerHandleAdOpened event received"},
    {Paid, "onBigBannerAdPaid"},
    {Closed, "BannerHandleAdClosed event received"},
};

// Shown and Closed have no rows here, so report writes nothing for them. The banner is counted
// when it pays, whereas handle counts the ad network's banners when they load.
constexpr AdReport mediationSmallReports[] = {
    {Loaded, "BannerHandleAdLoaded event received"},
    {LoadFailed, "BannerHandleFailedToReceiveAd event received with message: "},
    {Paid, "OnAdRevenuePaidEventBanner done", "SimpleBannerShown"},
};

constexpr AdReport mediationBigReports[] = {
    {Loaded, "BigBannerHandleAdLoaded event received"},
    {LoadFailed, "BigBannerHandleFailedToReceiveAd event received with message: "},
    {Paid, "OnAdRevenuePaidEventBigBanner done", "BigBannerShown"},
};

// All four channels share this event, so it does not tell sizes or suppliers apart.
constexpr std::string_view dayZero = "D0_Banner_Imp";
constexpr AdChannel networkSmall{Network, AdFormat::Banner, dayZero, networkSmallReports};
constexpr AdChannel networkBig{Network, AdFormat::BigBanner, dayZero, networkBigReports};
constexpr AdChannel mediationSmall{Mediation, AdFormat::Banner, dayZero, mediationSmallReports};
constexpr AdChannel mediationBig{Mediation, AdFormat::BigBanner, dayZero, mediationBigReports};

bool isBig(const AdChannel& channel) {
    return channel.format == AdFormat::BigBanner;
}

Tallyvane::BannerState& stateOf(const AdChannel& channel) {
    return isBig(channel) ? ads().bigBanner : ads().banner;
}

} // namespace

void Banners::onCreate() {
    listenTo(small_);
    listenTo(big_);
}

bool Banners::noteRequest(AdPosition position, bool overRideFirebaseSize) {
    // Without this, a mark left by an earlier hide would make handle destroy the new banner as
    // soon as it loaded.
    ads().banner.hideCallSent = false;
    CurrentSimpleBannerPosition = position;
    log(fmt::format("Banner Size is Adaptive:{} Unless it is Overridden: Override Value is {}",
                    ads().isBannerAdaptive, overRideFirebaseSize));
    // With the adaptive switch on, an override of true still gives false, and the caller then uses
    // its fixed size.
    return ads().isBannerAdaptive && !overRideFirebaseSize;
}

// Takes the position from the field that noteRequest sets, so noteRequest has to run first.
void Banners::createSmall(AdSize size, bool blackBackground) const {
    const std::string& unit = unitOf(small_.supplier, small_.format);
    sourceOf(small_.supplier)
        .showBanner(small_.format, {unit, size, CurrentSimpleBannerPosition, blackBackground});
}

void Banners::createBig(AdPosition position) {
    ads().bigBanner.hideCallSent = false;
    CurrentBigBannerPosition = position;
    const std::string& unit = unitOf(big_.supplier, big_.format);
    sourceOf(big_.supplier).showBanner(big_.format, {unit, AdSize::MediumRectangle, position});
}

// Nor does it come back after an app-open ad: the screen that it was made for may have gone.
void Banners::hide(const AdChannel& channel) {
    // The whole state is replaced, so nothing but the hide mark is carried over. The mark stays
    // after the banner is destroyed, for a load that finishes late.
    stateOf(channel) = {.hideCallSent = true};
    log(isBig(channel) ? "Hiding BigBannerAds: " : "Hiding BannerAds");
    sourceOf(channel.supplier).destroyBanner(channel.format);
}

void Banners::handle(const AdChannel& channel, AdEvent::Kind kind) {
    Tallyvane::BannerState& state = stateOf(channel);
    if (kind == LoadFailed)
        state.beingShown = false;
    if (kind != Loaded)
        return;
    // After a request, a hide and then the load, the late banner is destroyed and not marked as
    // shown. Had a second request come before the load, it would have cleared the mark and the
    // banner would stay.
    if (state.hideCallSent)
        return sourceOf(channel.supplier).destroyBanner(channel.format);
    state.beingShown = true;
    if (channel.supplier == Network)
        ads().logSimpleEvent(isBig(channel) ? "SDK_BigBannerShown" : "SDK_SimpleBannerShown");
}

AdmobBanners::AdmobBanners() : Banners(networkSmall, networkBig) {}

void AdmobBanners::ShowBanner(AdSize adSize, AdPosition bannerPosition, bool overRideFirebaseSize) {
    const bool adaptive = noteRequest(bannerPosition, overRideFirebaseSize);
    CurrentSimpleBannerSize = adaptive ? AdSize::Adaptive : adSize;
    log(adaptive ? "Showing Adaptive Banner" : "Showing Custom Size Banner");
    createSmall(CurrentSimpleBannerSize, false);
    ads().logSimpleEvent("SDK_BannerShowRequested");
}

void AdmobBanners::showBigBanner(AdPosition position) {
    createBig(position);
    ads().logSimpleEvent("SDK_BigBannerShowRequested");
}

MaxBanners::MaxBanners() : Banners(mediationSmall, mediationBig) {}

void MaxBanners::ShowBanner(AdPosition bannerPosition, bool overRideFirebaseSize) {
    // Comes before the check for initialisation, so that the position is kept even when the
    // request has to wait.
    const bool adaptive = noteRequest(bannerPosition, overRideFirebaseSize);
    if (!ads().isSDKInitialized()) {
        ads().bannerCalledBeforeInit = true;
        return log(" Calling Show Banner SDK is not Initialized. Make sure you have called init "
                   "funtion.");
    }
    log(adaptive ? "Showing Adaptive Banner" : "Showing Banner: Size Banner");
    // The black background goes with the fixed size alone; an adaptive banner is made without it.
    createSmall(adaptive ? AdSize::Adaptive : AdSize::Banner, !adaptive);
}

void MaxBanners::showBigBanner(AdPosition position) {
    // Unlike the small banner, an early request for the big one is logged and then dropped,
    // without noting its position.
    if (ads().isSDKInitialized())
        createBig(position);
    else
        log("SDK is not Initialized. Make sure you have called init function.");
}

} // namespace ladle
