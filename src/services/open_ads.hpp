#pragma once

#include "services/ad_controller.hpp"
#include "services/sole_instance.hpp"

#include <optional>

namespace ladle {

/// The app-open ads of one source. The controller of the source in use also starts both ad
/// services, and leaves the first scene once its first ad is ready or cannot be.
class OpenAds : public AdController {
public:
    /// Set to have the next update start everything.
    bool CallFromFirebase_StartOpenAdFuntionality = false;

    void LoadOpenAds();
    /// Loads one in its place when there is none.
    void showOpenAds();
    /// One is held, and has not grown stale.
    [[nodiscard]] bool IsOpenAdAvailable() const;
    [[nodiscard]] bool shouldShowOpenAdOnAppStateChanged() const;
    void checkForOpenAdsOnStateChanged(bool focus);
    void startSceneWaitCoroutine();
    void stopSceneWaitCoroutines() { AdWaitCoroutine_.stop(); }

protected:
    explicit OpenAds(const AdChannel& channel) : channel_(channel) {}

    /// Starts this source, and then the other if any format needs it.
    virtual void InternalOpeanAdOnStartup() = 0;
    virtual void showOpenAdInternal() = 0;

    void requestStartUpAd();
    /// Each loads the interstitial and the video that come from it, after `onStarted`.
    void startNetwork(std::function<void()> onStarted);
    void startMediation(std::optional<bool> doNotSell, std::function<void()> onStarted);
    [[nodiscard]] bool isReady() const;
    void present() const;

private:
    void onCreate() override { listenTo(channel_); }
    void onUpdate(float seconds) override;
    void handle(const AdChannel& channel, AdEvent::Kind kind) override;
    void onLoaded();
    void onLoadFailed();
    void onClosed();
    void giveScreenBack();

    Sequence MaxWaitToSwitchScenes();
    Sequence showOpenAdInternalCoroutine(float delay);
    Sequence delayLoadCall();

    const AdChannel& channel_;
    /// In Unix milliseconds.
    std::int64_t loadTime_ = 0;
    bool isShowingOpenAd_ = false;
    bool openAdIsShownOnceOnStart_ = false;
    /// The ad asked for or held is the first scene's, which holds no interstitial back.
    bool isStartUpAd_ = false;
    RunningSequence AdWaitCoroutine_;

    // What the next update is to do

    bool OpenAdDismissed_ = false;
    bool flg_LoadOpenAd_ = false;
    bool flg_showOpenAd_ = false;
    bool flg_stopSceneWaitCoroutines_ = false;
};

class AdmobOpenAds final : public OpenAds, public SoleInstance<AdmobOpenAds> {
public:
    AdmobOpenAds();

private:
    void InternalOpeanAdOnStartup() override;
    void showOpenAdInternal() override;
};

class MaxOpenAds final : public OpenAds, public SoleInstance<MaxOpenAds> {
public:
    MaxOpenAds();

private:
    void InternalOpeanAdOnStartup() override;
    void showOpenAdInternal() override;
};

} // namespace ladle
