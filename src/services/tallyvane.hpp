#pragma once

#include "engine/component.hpp"
#include "platform/remote_config.hpp"
#include "services/ad_settings.hpp"
#include "services/sole_instance.hpp"

#include <exception>

namespace ladle {

class Banners;
class Dialog;
class OpenAds;

/// The ads manager, and the game's only way into advertising. It runs the start-up on the first
/// scene, lives as long as the App, and holds what its format controllers share.
///
///     Tallyvane::Instance().showRewardedVideoAds(whileAlive(*this, [this] { pay(); }));
///
/// A callback is dropped when the scene that gave it has been left by the time the ad closes.
class Tallyvane : public Component, public SoleInstance<Tallyvane>, public AdSettings {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view SplashSceneName = "Splash";
    static constexpr std::string_view MainMenuSceneName = "Main Menu";
    static constexpr std::string_view sdkVersion = "Tallyvanes_2_0";

    /// From the root of the settings file.
    explicit Tallyvane(const Json& settings);

    const LinkSettings links;
    /// Behind an app-open ad.
    Handle<Node> OpenAdBG;
    Handle<Dialog> RateUsDialog;
    Handle<Dialog> noInternetDialog;

    /// Asking for a full-screen ad or the big banner before this is a mistake that ends the game.
    void initTallyvane(bool PersonalizedContent, AdPosition AdmobBannerPosition,
                       AdPosition bannerPosition);
    [[nodiscard]] bool isSDKInitialized() const { return AdsSDKInitialized_; }
    void setSDKInitCallback(Action callback) { SDKInitSuccessCallback_ = std::move(callback); }

    // Ads. Where there are two positions, the first is for the ad network.

    /// Calls back when a video has been watched to its end and closed, or at once when there is no
    /// video. One that is closed early calls nothing.
    void showRewardedVideoAds(Action rewardedAdCompleted, std::string_view eventName = {},
                              const Action& rewardedFailedCallback = {});
    /// False when it is too soon after the last ad, or none is ready.
    bool ShowInterestitial(Action interAdClosed = {});
    void ShowBanner(AdSize AdmobAdsize, AdPosition AdmobAdPosition, AdPosition bannerPosition,
                    bool overRideFirebaseSize);
    void showBigBanner(AdPosition AdmobAdPosition, AdPosition bannerPosition);
    void hideBanner();
    void hideBigBanner();
    /// These two start a load when nothing is ready.
    bool isRewardedVideoAvailable();
    bool isInterestitialAvailable();
    [[nodiscard]] bool canShowDoubleBanners() const { return DoubleBannerAds; }

    // Pacing

    [[nodiscard]] bool canShowInterBecauseOfTimeCheck();
    [[nodiscard]] double secondsSinceLastAd() const;
    /// Sets the pacing clock as if a full-screen ad had ended that long ago.
    void setLastAdShown(double secondsAgo = 0);
    void pauseOpenAdsTemporarily();
    void enableOpenAdsWhichWereTemporarilyPaused();
    [[nodiscard]] bool isOpenAdsPaused() const { return pauseOpenAds_; }

    // Analytics and remote values

    void logSimpleEvent(std::string_view eventName);
    void logParameterizedEvent(std::string_view eventName, std::string_view parameterName,
                               std::string_view parameterValue);
    void logParameterizedEvent(std::string_view eventName, std::string_view parameterName,
                               int parameterValue);
    void Analytics_ProgressionEvent_Start(std::string_view mode, std::string_view environment,
                                          int level);
    void Analytics_ProgressionEvent_Complete(std::string_view mode, std::string_view environment,
                                             int level);
    void Analytics_ProgressionEvent_Fail(std::string_view mode, std::string_view environment,
                                         int level);
    void Analytics_DesignEvent(std::string event);
    void setFirebaseRemoteFuntionsForGameLogic(std::function<void(RemoteDefaults&)> addDefaults,
                                               Action pullValues);
    std::int64_t getRemoteLong(std::string_view key, std::int64_t DefaultValue);
    bool getRemoteValuebool(std::string_view key, bool DefaultValue);
    double getValueDouble(std::string_view key, double DefaultValue);
    std::string getValueString(std::string_view key, std::string_view DefaultValue);
    [[nodiscard]] int getSessionNumber() const;
    void LogException(const std::exception* e, std::string_view msg = {});
    void log(std::string_view msg);

    // The store and feedback

    void openRateApp() const;
    void sendFeedbackEmail(std::string_view supportEmail) const;
    static std::string MyEscapeURL(std::string_view url);
    /// Opens the star dialog at the level chosen for it, unless the player has rated the game.
    bool ShowRateUsDialog(int currentGameLevel);
    void openReviewDialogByGoogle() { flg_openGoogleReviewDialog_ = true; }
    void setUserReviewValue(int value);
    [[nodiscard]] int getUserReviewValue() const;
    void startCheckingForAnUpdate() { CheckForUpdate(); }

    // For the controllers

    struct BannerState {
        /// A banner that loads after this is hidden at once.
        bool hideCallSent = false;
        bool beingShown = false;
        /// It was taken down for an app-open ad, and comes back after it.
        bool awayForOpenAd = false;
    };

    BannerState banner;
    BannerState bigBanner;
    bool bannerCalledBeforeInit = false;
    bool AdShowingAtTheMoment = false;
    /// Personalised ads are allowed.
    bool _Consent = true;
    /// Today is the day of the first launch.
    bool isDay0 = false;

    /// Without a network it opens the no-connection dialog and refuses, if that check is on.
    bool isInternetAvailable();
    void checkfortheDay();
    /// The small banner, as it was last asked for.
    void showCurrentBanner();
    /// The app-open controller of the source in use.
    [[nodiscard]] OpenAds& openAds() const;
    /// The first scene is showing, and has not been told to go.
    [[nodiscard]] bool isOnFirstScene() const;
    /// Does nothing elsewhere, or a second time.
    void leaveFirstScene();
    /// The end of the analytics start, whatever came of it.
    void startAdServices();

protected:
    void onStart() override;
    void onUpdate(float seconds) override;
    void onFocus(bool focused) override;

private:
    void askForConsent();
    void onConsentFormDismissed(const std::string& error);
    Sequence limitStartUp();
    void initAdsSDKs();
    bool requireInitialized();
    [[nodiscard]] Banners& banners() const;
    Sequence endOpenAdsPause();
    void logProgression(std::string_view mode, std::string_view environment, int level,
                        std::string_view outcome);
    void CheckForUpdate();
    void StartFlexibleUpdate();
    void CompleteFlexibleUpdate();

    /// In Unix milliseconds.
    std::int64_t lastAdShownTime_ = 0;
    /// No ad is requested until the consent service has let it be.
    bool mayRequestAds_ = false;
    bool StartFirebaseInitialization_ = false;
    bool hasLeftFirstScene_ = false;
    bool AdsSDKInitialized_ = false;
    bool pauseOpenAds_ = false;
    bool flg_openGoogleReviewDialog_ = false;
    bool logOnce_ = true;
    Action SDKInitSuccessCallback_;
    RunningSequence startUpLimit_;
    RunningSequence OpenAdWaitCoroutineTemp_;
};

/// Adds the ads manager, its controllers and `RemoteValues` to what is kept across scenes. They
/// start in the next step. Throws `AssetError` for a mistake in the settings.
Tallyvane& addServices();

} // namespace ladle
