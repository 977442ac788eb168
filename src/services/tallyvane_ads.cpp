/*
 * Checks the game's ad requests and passes them to the controller of the chosen format and
 * supplier. A request for a full-screen ad has three gates to pass: initTallyvane has run, the
 * consent step has allowed ads, and the network check agrees. Two pieces of state govern timing:
 * the moment of the last ad, which paces interstitials, and the pause that holds back app-open ads
 * when the game regains focus.
 */
#include "engine/clock.hpp"
#include "engine/dialog.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "platform/platform.hpp"
#include "services/banners.hpp"
#include "services/interstitials.hpp"
#include "services/open_ads.hpp"
#include "services/rewarded_videos.hpp"
#include "services/shorthands.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr float openAdsPauseSeconds = 15;

// An empty callback stays empty, so that a controller's test for one, as in RVManager::afterClose,
// still works.
Tallyvane::Action whileSceneLasts(Tallyvane::Action callback) {
    return callback ? whileAlive(stage().scene(), callback) : callback;
}

} // namespace

bool Tallyvane::requireInitialized() {
    if (AdsSDKInitialized_)
        return true;
    log::error("Tallyvane: !!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
    engine().requestQuit();
    return false;
}

bool Tallyvane::isInternetAvailable() {
    log("Checking Network Aavailability.");
    if (Platform::instance->reachability->isReachable()) {
        log("Network Aavailable.");
        return true;
    }
    logSimpleEvent("NoInternetConnection");
    log("There is No Network Connection.");
    if (EnableNoInternetCheck && noInternetDialog)
        noInternetDialog->open();
    // True can also mean that the check is off, so it does not prove that there is a connection.
    return !EnableNoInternetCheck;
}

void Tallyvane::showRewardedVideoAds(Action rewardedAdCompleted, std::string_view eventName,
                                     const Action& rewardedFailedCallback) {
    if (!requireInitialized())
        return;
    if (!mayRequestAds_)
        return callIfSet(rewardedFailedCallback);
    if (!isInternetAvailable())
        return;
    logSimpleEvent("RVAdShowRequested");
    // The failure callback goes on unwrapped because RVManager does not keep it: it is called, if
    // at all, before this returns.
    RVManager::Instance().showRewardedVideoAds(whileSceneLasts(std::move(rewardedAdCompleted)),
                                               eventName, rewardedFailedCallback);
}

bool Tallyvane::ShowInterestitial(Action interAdClosed) {
    if (!requireInitialized() || !mayRequestAds_)
        return false;
    logSimpleEvent("InterAdShowRequested");
    return isInternetAvailable() && InterestitialsManager::Instance().ShowInterestitial(
                                        whileSceneLasts(std::move(interAdClosed)));
}

bool Tallyvane::isRewardedVideoAvailable() {
    // Consent is tested first because the controller's check starts a load when nothing is ready.
    return mayRequestAds_ && RVManager::Instance().isRewardedVideoAdAvailable();
}

bool Tallyvane::isInterestitialAvailable() {
    return mayRequestAds_ && InterestitialsManager::Instance().isInterestitialReadyToShow();
}

Banners& Tallyvane::banners() const {
    if (isBannerAdmob)
        return AdmobBanners::Instance();
    return MaxBanners::Instance();
}

// There is no initialisation check as for the other formats, so an early call does not end the
// game. The size goes to the ad network alone.
void Tallyvane::ShowBanner(AdSize AdmobAdsize, AdPosition AdmobAdPosition,
                           AdPosition bannerPosition, bool overRideFirebaseSize) {
    logSimpleEvent("BannerAdShowRequested");
    if (!mayRequestAds_ || !isInternetAvailable())
        return;
    if (isBannerAdmob)
        AdmobBanners::Instance().ShowBanner(AdmobAdsize, AdmobAdPosition, overRideFirebaseSize);
    else
        MaxBanners::Instance().ShowBanner(bannerPosition, overRideFirebaseSize);
}

void Tallyvane::showCurrentBanner() {
    // The positions of both suppliers are read because ShowBanner picks between them by the
    // current setting.
    const AdmobBanners& network = AdmobBanners::Instance();
    ShowBanner(network.CurrentSimpleBannerSize, network.CurrentSimpleBannerPosition,
               MaxBanners::Instance().CurrentSimpleBannerPosition, false);
}

void Tallyvane::showBigBanner(AdPosition AdmobAdPosition, AdPosition bannerPosition) {
    if (!requireInitialized() || !mayRequestAds_)
        return;
    logSimpleEvent("BigBannerAdShowRequested");
    banners().showBigBanner(isBannerAdmob ? AdmobAdPosition : bannerPosition);
}

void Tallyvane::hideBanner() {
    banners().hideBanner();
}

void Tallyvane::hideBigBanner() {
    banners().hideBigBanner();
}

double Tallyvane::secondsSinceLastAd() const {
    return secondsSince(lastAdShownTime_);
}

void Tallyvane::setLastAdShown(double secondsAgo) {
    // With secondsAgo at 10 and adTimerInter at 30, canShowInterBecauseOfTimeCheck turns true just
    // after 20 more seconds.
    lastAdShownTime_ = wallClock().unixMilliseconds() - std::llround(secondsAgo * 1000);
}

bool Tallyvane::canShowInterBecauseOfTimeCheck() {
    log(fmt::format("LastAdShow Time: {}/{}", secondsSinceLastAd(), adTimerInter));
    // Exactly adTimerInter seconds is still too soon. onStart sets the clock as well, so a new run
    // begins with this wait.
    return secondsSinceLastAd() > adTimerInter;
}

OpenAds& Tallyvane::openAds() const {
    if (isOpenAdsAdmob)
        return AdmobOpenAds::Instance();
    return MaxOpenAds::Instance();
}

void Tallyvane::pauseOpenAdsTemporarily() {
    // The release of an earlier pause must not end this one while its ad is still up.
    OpenAdWaitCoroutineTemp_.stop();
    pauseOpenAds_ = true;
    log("Temporary OpenAds Paused Enabled");
}

void Tallyvane::enableOpenAdsWhichWereTemporarilyPaused() {
    log("Call sent to Enable Temporary OpenAds Paused");
    // Each call starts the wait again: calls at 0 and 10 seconds end the pause at 25, not 15.
    OpenAdWaitCoroutineTemp_.stop();
    OpenAdWaitCoroutineTemp_ = start(endOpenAdsPause());
}

Sequence Tallyvane::endOpenAdsPause() {
    co_await wait(openAdsPauseSeconds);
    pauseOpenAds_ = false;
    log("Temporary OpenAds Paused Disabled");
}

void Tallyvane::onFocus(bool focused) {
    // This test comes before the others, so coming back to the game during a pause does not bring
    // up an app-open ad.
    if (pauseOpenAds_)
        return log("Cannot Show Open Ads because they are Temporarily Disabled.");
    if (!AdsSDKInitialized_)
        return;
    log(focused ? "The App is No Longer in Bckground" : "The App is in Bckground");
    if (focused && mayRequestAds_)
        openAds().checkForOpenAdsOnStateChanged(true);
}

} // namespace ladle
