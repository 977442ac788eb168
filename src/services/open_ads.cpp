/*
 * Runs the app-open ads through flags: ad events and outside calls mostly just raise one, and
 * `onUpdate` lowers it and does the work. The start-up flag begins a timed wait and starts the ad
 * services, the controller's own first. The first scene is left when the start-up ad loads, fails
 * to load or is not allowed, or when the wait runs out. When an ad closes or cannot be shown,
 * `giveScreenBack` brings back the banners that were taken down for it.
 */
#include "services/open_ads.hpp"

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "platform/platform.hpp"
#include "services/banners.hpp"
#include "services/firebase_manager.hpp"
#include "services/interstitials.hpp"
#include "services/once.hpp"
#include "services/rewarded_videos.hpp"
#include "services/shorthands.hpp"

#include <fmt/core.h>

namespace ladle {
namespace {

using enum AdEvent::Kind;

constexpr double secondsPerHour = 60 * 60;
// An ad that has been held this long counts as stale and is not shown.
constexpr double freshHours = 4;
constexpr double leastSecondsAfterAnAd = 30;
constexpr float showDelaySeconds = 0.2f;
constexpr float reloadDelaySeconds = 1;

constexpr AdReport networkReports[] = {
    {Loaded, "Admob App open ad loaded with response : "},
    {LoadFailed, "Failed to load the open ad. (reason: {0}) ", "SDK_OpenAdFailedToLoad"},
    {Shown, "Displayed app open ad", "SDK_OpenAdShown"},
    {ShowFailed, "Failed to present the ad (reason: {0}) "},
    {Recorded, "App open ad recorded an impression."},
    {Clicked, "App open ad was clicked."},
    {Paid, "openAdPaid"},
    {Closed, "Closed app open ad"},
};

constexpr AdReport mediationReports[] = {
    {LoadFailed, "Failed to load the open ad. (reason: {0}) "},
    {Shown, "Displayed app open ad", "OpenAdShown"},
    {ShowFailed, "Failed to present the ad (reason: {0}) "},
    {Paid, "OnAdRevenuePaidEvent done"},
    {Closed, "Closed app open ad"},
};

// `OpenAds` keeps a reference to its channel, so both channels must live as long as the program.
constexpr AdChannel network{AdSupplier::Network, AdFormat::AppOpen, "D0_OpenAd_Imp",
                            networkReports};
constexpr AdChannel mediation{AdSupplier::Mediation, AdFormat::AppOpen, "D0_OpenAd_Imp",
                              mediationReports};

// Called once for each service, and loads just the formats set to come from it. With interstitials
// from the network and videos from mediation, `true` loads the interstitial and `false` the video.
void loadFirstAds(bool fromNetwork) {
    if (ads().areIntertitialsAdmob == fromNetwork)
        InterestitialsManager::Instance().loadInterestitials();
    if (ads().areRewardedAdmob == fromNetwork)
        RVManager::Instance().loadRewardedVideoAds();
}

// Marks only banners that are on screen, so that `giveScreenBack` does not bring up one that was
// hidden anyway.
void takeBannersDown() {
    if (ads().banner.beingShown) {
        ads().hideBanner();
        ads().banner.awayForOpenAd = true;
    }
    if (ads().bigBanner.beingShown) {
        ads().hideBigBanner();
        ads().bigBanner.awayForOpenAd = true;
    }
}

void showBackdrop(bool shown) {
    if (Node* backdrop = ads().OpenAdBG.get())
        backdrop->setActive(shown);
}

} // namespace

// Each flag is lowered before its work is done, so a flag raised by that work is kept. Loading
// comes before showing, so a load that `showOpenAds` asks for waits for the next update.
void OpenAds::onUpdate(float) {
    if (std::exchange(OpenAdDismissed_, false))
        showBackdrop(false);
    if (std::exchange(CallFromFirebase_StartOpenAdFuntionality, false)) {
        // The wait begins before the services are started, so a service that never answers cannot
        // hold the player in the first scene.
        startSceneWaitCoroutine();
        InternalOpeanAdOnStartup();
    }
    if (std::exchange(flg_LoadOpenAd_, false))
        LoadOpenAds();
    if (std::exchange(flg_showOpenAd_, false))
        showOpenAds();
    if (std::exchange(flg_stopSceneWaitCoroutines_, false)) {
        // Without this the timed wait would run on and leave the first scene a second time.
        stopSceneWaitCoroutines();
        ads().leaveFirstScene();
    }
}

void OpenAds::startSceneWaitCoroutine() {
    AdWaitCoroutine_ = start(MaxWaitToSwitchScenes());
}

// In real time, as the no-connection dialog may be holding the game.
Sequence OpenAds::MaxWaitToSwitchScenes() {
    co_await waitRealTime(float(ads().maxWaitToShowOpenAd));
    if (ads().isOnFirstScene())
        log(fmt::format("Scene Switched after Waiting for Ad. {}S", ads().maxWaitToShowOpenAd));
    ads().leaveFirstScene();
}

void OpenAds::startNetwork(std::function<void()> onStarted) {
    Platform::instance->adNetwork->start(once(*this, [onStarted] {
        onStarted();
        loadFirstAds(true);
    }));
}

// `doNotSell` is passed on as given: `MaxOpenAds` leaves it unset, and `AdmobOpenAds` gives the
// child-directed setting.
void OpenAds::startMediation(std::optional<bool> doNotSell, std::function<void()> onStarted) {
    const AdMediation::Account account{.key = ads().ApplovinSDKKey,
                                       .userId = "USER_ID",
                                       .hasUserConsent = ads()._Consent,
                                       .isAgeRestricted = ads().isChildDirected,
                                       .doNotSell = doNotSell};
    const auto started = [onStarted] {
        log("Max SDK Initted.");
        onStarted();
        loadFirstAds(false);
        if (ads().isTestModeEnabled)
            Platform::instance->adMediation->showDebugger();
    };
    Platform::instance->adMediation->start(account, once(*this, started));
}

// Has three outcomes. If open ads are not allowed, the first scene is released; if no fresh ad is
// held, one is loaded and marked as the start-up ad; if one is held, nothing is requested.
void OpenAds::requestStartUpAd() {
    if (!ads().EnableOpenAds)
        log("Open Ads are disabled. Cannot Show.");
    if (!ads().EnableOpenAds || !FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo()) {
        flg_stopSceneWaitCoroutines_ = true;
    } else if (!IsOpenAdAvailable()) {
        flg_LoadOpenAd_ = isStartUpAd_ = true;
        log("Call sent to load OpenAds.");
    }
}

void OpenAds::LoadOpenAds() {
    log("Loading Open Ads. ");
    sourceOf(channel_.supplier).load(channel_.format, unitOf(channel_.supplier, channel_.format));
}

bool OpenAds::isReady() const {
    return sourceOf(channel_.supplier).isReady(channel_.format);
}

// Loaded 3 hours ago, an ad can be shown; at exactly 4 hours it cannot. Before the first load
// `loadTime_` is 0, which gives an age of decades.
bool OpenAds::IsOpenAdAvailable() const {
    const double hours = secondsSince(loadTime_) / secondsPerHour;
    log(fmt::format("IsOpenAdAvailable Values: {}", hours));
    log(isReady() ? "OpenAd is not Null." : "OpenAd is Null.");
    return isReady() && hours < freshHours;
}

// An ad loaded in place of a missing one is not shown by this call. It waits for the next request,
// unless `onLoaded` still finds the game on the first scene.
void OpenAds::showOpenAds() {
    if (!IsOpenAdAvailable()) {
        flg_LoadOpenAd_ = true;
        return log("Open Ad is not Available at the moment.");
    }
    log("Open Ad Show call Started.");
    if (isShowingOpenAd_)
        return log("Open Ad Not Available, Already Showing. Returning.");
    start(showOpenAdInternalCoroutine(showDelaySeconds));
}

Sequence OpenAds::showOpenAdInternalCoroutine(float delay) {
    // The ad may be gone after the delay, so both versions of `showOpenAdInternal` ask `isReady`
    // again.
    co_await waitRealTime(delay);
    showOpenAdInternal();
}

void OpenAds::present() const {
    showBackdrop(true);
    sourceOf(channel_.supplier).show(channel_.format);
}

void OpenAds::handle(const AdChannel&, AdEvent::Kind kind) {
    switch (kind) {
    case Loaded: return onLoaded();
    case LoadFailed: return onLoadFailed();
    // The banners go only when the ad is really on screen, so a failed show leaves them where they
    // are.
    case Shown: isShowingOpenAd_ = true; return takeBannersDown();
    case ShowFailed: return giveScreenBack();
    case Closed: return onClosed();
    default: return;
    }
}

void OpenAds::onLoaded() {
    loadTime_ = wallClock().unixMilliseconds();
    // The scene is tested first, so an ad that loads later does not use up the single start-up
    // showing. The two flags make one update start the show and then leave the first scene.
    if (ads().isOnFirstScene() && !std::exchange(openAdIsShownOnceOnStart_, true))
        flg_stopSceneWaitCoroutines_ = flg_showOpenAd_ = true;
}

void OpenAds::onLoadFailed() {
    flg_stopSceneWaitCoroutines_ = true;
    if (channel_.supplier == AdSupplier::Mediation && std::exchange(isStartUpAd_, false)) {
        ads().setLastAdShown(ads().adTimerInter);
        log("Setting LAST at onOpenAdFailed");
    }
}

void OpenAds::onClosed() {
    // The value is how long ago the last ad counts as shown. After the start-up ad the whole
    // interval counts as passed, so an interstitial may follow at once; after any other ad the
    // interval begins anew from 0.
    ads().setLastAdShown(std::exchange(isStartUpAd_, false) ? ads().adTimerInter : 0);
    giveScreenBack();
    if (ads().ShowMultipleOpenAds)
        start(delayLoadCall());
}

void OpenAds::giveScreenBack() {
    isShowingOpenAd_ = false;
    // The backdrop is taken down by the next `onUpdate`, not here.
    OpenAdDismissed_ = true;
    // Lowering the mark while testing it means that a banner is brought back once for each time it
    // was taken down.
    if (std::exchange(ads().banner.awayForOpenAd, false))
        ads().showCurrentBanner();
    if (std::exchange(ads().bigBanner.awayForOpenAd, false))
        ads().showBigBanner(AdmobBanners::Instance().CurrentBigBannerPosition,
                            MaxBanners::Instance().CurrentBigBannerPosition);
}

Sequence OpenAds::delayLoadCall() {
    co_await waitRealTime(reloadDelaySeconds);
    flg_LoadOpenAd_ = true;
}

bool OpenAds::shouldShowOpenAdOnAppStateChanged() const {
    log(fmt::format("Pause OpenAds Value is:{} & LastAdShow Time: {}", ads().isOpenAdsPaused(),
                    ads().secondsSinceLastAd()));
    // Exactly 30 seconds is still too soon. The session check comes last, so it logs only when the
    // other two conditions hold.
    return ads().secondsSinceLastAd() > leastSecondsAfterAnAd && !ads().isOpenAdsPaused() &&
           FirebaseManager::Instance().shouldShowOpenAdsBasedOnSessionNo();
}

// The log line leaves out `focus`, so on losing focus all four values can read true although the
// ad is refused.
void OpenAds::checkForOpenAdsOnStateChanged(bool focus) {
    const bool isDue = shouldShowOpenAdOnAppStateChanged();
    const bool isScreenFree = !ads().AdShowingAtTheMoment;
    if (!(focus && ads().ShowMultipleOpenAds && isDue && isScreenFree && ads().EnableOpenAds))
        return log(fmt::format("Cannot Show Open Ads on State Changed.{} : {} : {} : {}",
                               ads().ShowMultipleOpenAds, isDue, isScreenFree,
                               ads().EnableOpenAds));
    flg_showOpenAd_ = true;
    log("Showing OpenAd on State Changed.");
}

AdmobOpenAds::AdmobOpenAds() : OpenAds(network) {}

// Mediation is started from within the network's callback, so the two services start one after the
// other. It is left out only when interstitials, videos and banners all come from the network.
void AdmobOpenAds::InternalOpeanAdOnStartup() {
    startNetwork([this] {
        requestStartUpAd();
        log("Admob SDK Initted.");
        // The mediation network's banners need it started too.
        if (ads().areIntertitialsAdmob && ads().areRewardedAdmob && ads().isBannerAdmob)
            return log("Inters & RV from Admob.");
        log("Inters or Rewarded are Max, Initing Max.");
        // The empty callback is enough, as `startMediation` itself loads the formats that come
        // from mediation.
        startMediation(ads().isChildDirected, [] {});
    });
}

void AdmobOpenAds::showOpenAdInternal() {
    if (!isReady())
        return log("App open ad is not ready yet.");
    ads().logSimpleEvent("SDK_OpenAdShowRequested");
    present();
}

MaxOpenAds::MaxOpenAds() : OpenAds(mediation) {}

// Mirrors `AdmobOpenAds`: here the network comes second, and is started if at least one of the
// three other formats uses it.
void MaxOpenAds::InternalOpeanAdOnStartup() {
    startMediation(std::nullopt, [this] {
        requestStartUpAd();
        const bool forFullScreen = ads().areIntertitialsAdmob || ads().areRewardedAdmob;
        if (!forFullScreen && !ads().isBannerAdmob)
            return log("Admob Not Inited for Banners.");
        startNetwork([forFullScreen] {
            log(forFullScreen ? "Admob Inited for Inters or Rewarded."
                              : "Admob Inited for Banners.");
        });
    });
}

void MaxOpenAds::showOpenAdInternal() {
    // Logged before the readiness check, so it also counts requests that find no ad.
    // `AdmobOpenAds` logs its event after the check.
    ads().logSimpleEvent("OpenAdShowRequested");
    if (isReady())
        present();
    else
        log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
}

} // namespace ladle
