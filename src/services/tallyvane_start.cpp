/*
 * Creates the services and takes the game from its first scene to the main menu. onStart runs a
 * time limit beside the consent request; the consent answer raises a flag, on which onUpdate
 * allows ads and starts FirebaseManager. startAdServices follows when that start has ended. The
 * game calls initTallyvane separately, to set up the remaining SDKs and perhaps show the first
 * banner.
 */
#include "engine/clock.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "platform/platform.hpp"
#include "services/banners.hpp"
#include "services/firebase_manager.hpp"
#include "services/interstitials.hpp"
#include "services/once.hpp"
#include "services/open_ads.hpp"
#include "services/remote_values.hpp"
#include "services/review.hpp"
#include "services/rewarded_videos.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr std::string_view firstLaunchKey = "FirstLaunchDate";

} // namespace

Tallyvane& addServices() {
    Node& node = stage().kept().addChild("Services");
    auto& manager = node.add<Tallyvane>(Json::load("settings.json"));
    node.add<FirebaseManager>();
    node.add<AdmobOpenAds>();
    node.add<MaxOpenAds>();
    node.add<InterestitialsManager>();
    node.add<RVManager>();
    node.add<AdmobBanners>();
    node.add<MaxBanners>();
    node.add<GooglePlayReviewManager>();
    node.add<RemoteValues>();
    return manager;
}

Tallyvane::Tallyvane(const Json& settings)
    : AdSettings(settings["ads"]), links(settings["links"]) {}

void Tallyvane::onStart() {
    log("Start Method Called.");
    Platform::instance->device->keepScreenAwake();
    setLastAdShown();
    // The limit is started before the request: a refusal stops it, and would find nothing to stop
    // if it came within askForConsent.
    startUpLimit_ = start(limitStartUp());
    askForConsent();
}

void Tallyvane::askForConsent() {
    const auto onUpdated = [this](const std::string& error) {
        if (error.empty())
            return Platform::instance->adNetwork->showConsentFormIfRequired(
                once(*this,
                     [this](const std::string& formError) { onConsentFormDismissed(formError); }));
        log("Error in OnConsentInfoUpdated " + error);
        StartFirebaseInitialization_ = true;
    };
    Platform::instance->adNetwork->updateConsent(isChildDirected, once(*this, onUpdated));
}

void Tallyvane::onConsentFormDismissed(const std::string& error) {
    if (!error.empty())
        log::error("{}", error);
    StartFirebaseInitialization_ = !error.empty() || Platform::instance->adNetwork->canRequestAds();
    if (StartFirebaseInitialization_)
        return;
    // Ads stay off after a refusal, so there is nothing left to wait for and the main menu can
    // load at once.
    startUpLimit_.stop();
    leaveFirstScene();
}

void Tallyvane::onUpdate(float) {
    // The flag is lowered as it is read, so one answer gives one start. Ads are allowed before
    // FirebaseManager starts, so that whatever its start leads to may already request them.
    if (std::exchange(StartFirebaseInitialization_, false)) {
        mayRequestAds_ = true;
        FirebaseManager::Instance().InitializeFirebase();
    }
    // Lowered before the attempt, so a form that cannot be shown is not tried again on each
    // update.
    if (std::exchange(flg_openGoogleReviewDialog_, false))
        GooglePlayReviewManager::Instance().ShowRateUsDialog();
}

// Any service may never answer, and the app-open controller's own wait starts only when the
// services before it have. So this limit, from the first scene's start, holds over them all.
Sequence Tallyvane::limitStartUp() {
    // Copied so that the warning names the time really waited, even if the setting changes
    // meanwhile.
    const int seconds = maxWaitToShowOpenAd;
    co_await waitRealTime(float(seconds));
    if (isOnFirstScene())
        log::warning("The first scene has waited {} s for the services; going on without them",
                     seconds);
    leaveFirstScene();
    if (mayRequestAds_)
        FirebaseManager::Instance().stopWaiting();
}

void Tallyvane::startAdServices() {
    openAds().CallFromFirebase_StartOpenAdFuntionality = true;
    // Called for its effects, the event and the no-connection dialog; the answer is not needed
    // here.
    isInternetAvailable();
}

bool Tallyvane::isOnFirstScene() const {
    // The flag is needed because an asynchronous load can leave Splash as the current scene for a
    // while.
    return !hasLeftFirstScene_ && stage().sceneName() == SplashSceneName;
}

void Tallyvane::leaveFirstScene() {
    if (isOnFirstScene())
        stage().loadSceneAsync(MainMenuSceneName);
    // Set even when another scene is showing, so a later visit to Splash does not trigger the
    // load.
    hasLeftFirstScene_ = true;
}

void Tallyvane::checkfortheDay() {
    const std::string today = wallClock().format("%Y-%m-%d");
    if (store().getString(firstLaunchKey).empty())
        store().setString(firstLaunchKey, today);
    // On the first run the date has just been stored, so this is true; from the next day on the
    // two differ.
    isDay0 = store().getString(firstLaunchKey) == today;
    log(isDay0 ? "Today is D0" : "Today is Not D0");
}

void Tallyvane::initTallyvane(bool PersonalizedContent, AdPosition AdmobBannerPosition,
                              AdPosition bannerPosition) {
    log::debug("SDK VERSION: {}", sdkVersion);
    _Consent = PersonalizedContent;
    // The positions and size are set before initAdsSDKs, whose showCurrentBanner reads them. A
    // second call updates them and the consent but does not start the SDKs again.
    MaxBanners::Instance().CurrentSimpleBannerPosition = bannerPosition;
    AdmobBanners::Instance().CurrentSimpleBannerPosition = AdmobBannerPosition;
    AdmobBanners::Instance().CurrentSimpleBannerSize = AdSize::Banner;
    if (!std::exchange(AdsSDKInitialized_, true))
        initAdsSDKs();
}

void Tallyvane::initAdsSDKs() {
    if (EnableQualityControl) {
        Platform::instance->qualityControl->create();
        Platform::instance->qualityControl->start();
        log("QC Started");
    }
    GooglePlayReviewManager::Instance().loadData();
    logParameterizedEvent("SDKInfo", "Version", sdkVersion);
    if (EnableForceUpdate)
        startCheckingForAnUpdate();
    else
        log("App Update is Disabled.");
    if (!EnableBannerOnInit && !bannerCalledBeforeInit)
        return;
    showCurrentBanner();
    bannerCalledBeforeInit = false;
    if (SDKInitSuccessCallback_)
        SDKInitSuccessCallback_();
    log("Show Banner Called Before Init.");
}

} // namespace ladle
