/*
 * Drives the ads service by sending it the events an ad source would report and checks what it
 * loads, shows, pays and counts. Each test runs twice, with the parameter choosing the ad network
 * or mediation, and a few expectations differ between the two. A typical path is start, then
 * Loaded, a request to show, and the events Shown, Earned and Closed. Time moves through the clock
 * or through pass, which matters for retries, pacing and ads that grow stale.
 */
#include "services/services_fixture.hpp"

namespace ladle {
namespace {

using enum AdFormat;
using enum AdEvent::Kind;

/// The designer's switches say mediation, so the ad network is always a remote change of source.
class AdFormatsTest : public EitherSourceFixture {
protected:
    void start(RemoteDefaults values = {}) {
        for (const char* key : {"SDKareIntertitialsAdmob", "SDKareRewardedAdmob",
                                "SDKisBannerAdmob", "SDKisOpenAdsAdmob"})
            values.emplace(key, GetParam());
        startWith(values);
    }

    void showVideo() {
        // An ad has to be loaded before it can be shown, so this event comes ahead of the request.
        send(Rewarded, {Loaded});
        ads().showRewardedVideoAds([this] { ++paid_; }, {}, [this] { ++failed_; });
    }

    void comeBackAfter(double seconds) {
        engine().setFocused(false);
        clock_.advance(seconds);
        engine().setFocused(true);
        pass(0.5);
    }

    /// Leaves the first scene under its app-open ad, closes that and loads the next.
    void startWithOpenAds() {
        start({{"SDKEnableOpenAds", true}, {"SDKMultipleOpenAds", true}, {"SDK_adTimerInter", 20}});
        send(AppOpen, {Loaded});
        pass(1);
        send(AppOpen, {Shown, Closed});
        pass(1.1);
        send(AppOpen, {Loaded});
    }

    int paid_ = 0;
    int failed_ = 0;
};

TEST_P(AdFormatsTest, AVideoPaysOnceWhenEarnedAndClosed) {
    // The local switch is set to the opposite source, so the test passes when the remote value
    // given by start wins.
    ads().areRewardedAdmob = !GetParam();
    start();
    showVideo();
    send(Rewarded, {Shown, Paid, Earned});
    // Earning is not enough; the payment waits for the close. The close also starts the next load,
    // which makes two. A repeated Earned and Closed pays nothing more.
    EXPECT_EQ(paid_, 0);
    send(Rewarded, {Closed});
    EXPECT_EQ(paid_, 1);
    EXPECT_EQ(source().loads[Rewarded], 2);
    send(Rewarded, {Earned, Closed});
    EXPECT_EQ(paid_, 1);
    EXPECT_EQ(counted("SDK_RewardedVideoShown"), 1);
    EXPECT_EQ(counted("D0_RV_Imp"), 1);
    // The service records this event for mediation and not for the ad network.
    EXPECT_EQ(counted("ad_impression"), GetParam() ? 0 : 1);
    EXPECT_THAT(otherSource().loads.values, testing::Each(0));
}

TEST_P(AdFormatsTest, AVideoClosedEarlyOrNotShownPaysNothingEvenAfterALateReward) {
    start();
    showVideo();
    send(Rewarded, {Closed});
    // This reward comes after the close. It must neither pay then nor be carried over to the next
    // video, which is closed unearned.
    send(Rewarded, {Earned});
    showVideo();
    send(Rewarded, {Closed});
    showVideo();
    send(Rewarded, {ShowFailed});
    // Open ads are held back for a while after a video, and 15.1 seconds are enough to lift that.
    pass(15.1);
    EXPECT_EQ(paid_ + failed_, 0);
    EXPECT_FALSE(ads().isOpenAdsPaused());
}

TEST_P(AdFormatsTest, WithNoFillAVideoFailsAtOnceAndOnlyMediationRetries) {
    start();
    // The wait doubles after each failure up to 64 seconds. Each one is checked 0.1 seconds before
    // and after it is due: mediation has then loaded once more, the network has not.
    for (const double delay : {2, 4, 8, 16, 32, 64, 64}) {
        const int before = source().loads[Rewarded];
        send(Rewarded, {LoadFailed});
        pass(delay - 0.1);
        EXPECT_EQ(source().loads[Rewarded], before);
        pass(0.2);
        EXPECT_EQ(source().loads[Rewarded], before + !GetParam()) << delay;
    }
    const int before = source().loads[Rewarded];
    // With nothing loaded the request fails at once, but it starts a new load for either source.
    ads().showRewardedVideoAds([] { FAIL(); }, {}, [this] { ++failed_; });
    EXPECT_EQ(failed_, 1);
    EXPECT_EQ(source().loads[Rewarded], before + 1);
}

TEST_P(AdFormatsTest, ACallbackEndsWithItsScene) {
    start();
    showVideo();
    // The callback belongs to the scene that asked, so a reward arriving after the change must not
    // reach it.
    stage().loadScene(Tallyvane::MainMenuSceneName);
    step();
    send(Rewarded, {Earned, Closed});
    EXPECT_EQ(paid_, 0);
}

TEST_P(AdFormatsTest, InterstitialsArePacedFromTheLastClose) {
    start({{"SDK_adTimerInter", 30}});
    clock_.advance(0.1);
    EXPECT_FALSE(ads().ShowInterestitial()) << "none is loaded";
    send(Interstitial, {Loaded});
    EXPECT_TRUE(ads().ShowInterestitial()) << "the start holds nothing back";
    send(Interstitial, {Shown, Paid});
    clock_.advance(10);
    send(Interstitial, {Closed, Loaded});

    int closes = 0;
    // Exactly 30 seconds after the close is still too early; half a second more is enough.
    clock_.advance(30);
    EXPECT_FALSE(ads().ShowInterestitial([&] { ++closes; }));
    clock_.advance(0.5);
    EXPECT_TRUE(ads().ShowInterestitial());
    send(Interstitial, {Closed});
    send(Interstitial, {Closed});
    // The callback given with the refused request runs once, and the doubled Closed does not run
    // it again.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(source().shows[Interstitial], 2);
    EXPECT_EQ(counted("SDK_InterestitialShown"), 1);
}

TEST_P(AdFormatsTest, OfflineAnAdIsRefusedOnlyWhileTheCheckIsOn) {
    start();
    device_->networkReachable = false;
    showVideo();
    // The refusal is silent: the video is not shown and the failure callback is not run.
    EXPECT_EQ(source().shows[Rewarded] + failed_, 0);
    ads().EnableNoInternetCheck = false;
    showVideo();
    EXPECT_EQ(source().shows[Rewarded], 1);
    EXPECT_EQ(counted("NoInternetConnection"), 2);
}

TEST_P(AdFormatsTest, TheStartUpAdShowsAsTheMenuLoadsAndHoldsNoInterstitialBack) {
    startWithOpenAds();
    EXPECT_EQ(menusLoaded_, 1);
    EXPECT_EQ(source().shows[AppOpen], 1);
    EXPECT_EQ(source().loads[AppOpen], 2);
    // The open ad at the start does not count as the last ad when interstitials are paced.
    EXPECT_TRUE(ads().canShowInterBecauseOfTimeCheck());
}

TEST_P(AdFormatsTest, AStartUpAdThatFailsEndsTheWaitAndALateOneIsOnlyHeld) {
    start({{"SDKEnableOpenAds", true}});
    EXPECT_EQ(menusLoaded_, 0);
    send(AppOpen, {LoadFailed});
    // A failed load must let the menu come soon instead of waiting on. The ad that loads later is
    // kept and not shown, even on a return.
    pass(0.6);
    EXPECT_EQ(menusLoaded_, 1);
    send(AppOpen, {Loaded});
    comeBackAfter(100);
    EXPECT_EQ(source().shows[AppOpen], 0);
}

TEST_P(AdFormatsTest, AReturnShowsAFreshOpenAdUnlessAnotherAdIsNear) {
    startWithOpenAds();
    showVideo();
    comeBackAfter(100);
    send(Rewarded, {Closed});
    pass(16);
    comeBackAfter(13);
    EXPECT_EQ(source().shows[AppOpen], 1);

    // After four hours the loaded ad is too old. The return replaces it, raising the loads from 2
    // to 3, and the next return shows the fresh one.
    comeBackAfter(4 * 3600);
    EXPECT_EQ(source().shows[AppOpen], 1);
    EXPECT_EQ(source().loads[AppOpen], 3) << "the stale one is replaced";
    send(AppOpen, {Loaded});
    comeBackAfter(1);
    EXPECT_EQ(source().shows[AppOpen], 2);
}

TEST_P(AdFormatsTest, BannersMakeWayForAnOpenAdAndComeBackUnlessHiddenMeanwhile) {
    startWithOpenAds();
    ads().showCurrentBanner();
    ads().showBigBanner(AdPosition::Left, AdPosition::Right);
    send(Banner, {Loaded});
    send(BigBanner, {Loaded});
    send(AppOpen, {Shown});
    EXPECT_FALSE(source().banners[Banner] || source().banners[BigBanner]);

    // Hidden while the open ad covers the screen, so this banner must not come back with the big
    // one when the ad closes.
    ads().hideBanner();
    send(AppOpen, {Closed});
    EXPECT_FALSE(source().banners[Banner]);
    // The network uses the first position given and mediation the second.
    EXPECT_EQ(source().banners[BigBanner].value().position,
              GetParam() ? AdPosition::Left : AdPosition::Right);
}

TEST_P(AdFormatsTest, ABannerThatLoadsAfterItsHideStaysHidden) {
    // Set before start, because the first banner is requested while the service initialises.
    ads().EnableBannerOnInit = true;
    start();
    EXPECT_EQ(source().banners[Banner].value().size, AdSize::Adaptive);
    ads().hideBanner();
    // The load finishes after the hide, and a second one follows. Neither may bring the banner
    // back; that takes a new ShowBanner, which here also changes the size.
    send(Banner, {Loaded});
    send(Banner, {Loaded});
    EXPECT_FALSE(ads().banner.beingShown);

    ads().ShowBanner(AdSize::Banner, AdPosition::Top, AdPosition::Top, true);
    send(Banner, {Loaded});
    EXPECT_TRUE(ads().banner.beingShown);
    EXPECT_EQ(source().banners[Banner].value().size, AdSize::Banner);
}

// Names the runs, with true standing for the network and false for mediation.
INSTANTIATE_TEST_SUITE_P(Sources, AdFormatsTest, testing::Bool(),
                         [](const auto& source) { return source.param ? "Network" : "Mediation"; });

} // namespace
} // namespace ladle
