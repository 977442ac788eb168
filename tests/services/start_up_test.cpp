/*
 * Runs the services from the first scene to the main menu on the scripted platform, and checks
 * what they ask of it on the way. A table of mishaps shows that a failing or silent service delays
 * the menu only up to a limit and that late answers do not load it again. The remaining tests
 * cover consent, defaults, sessions, analytics, updates and ad delays. A test changes the script
 * first and then lets time pass, because the services start only in the next step.
 */
#include "services/firebase_manager.hpp"
#include "services/remote_values.hpp"
#include "services/services_fixture.hpp"

namespace ladle {
namespace {

using enum AdFormat;
using enum AdEvent::Kind;
using StartUpTest = ServicesFixture;

struct Mishap {
    const char* name;
    // Called before the services take their first step, so it can decide how even the first
    // request is answered.
    void (*script)(ServicesFixture& services);
    /// By when the main menu must be showing.
    double seconds;
    // Compared with the number of rewarded loads: true stands for exactly one, false for none by
    // the time the menu is due.
    bool loadsAds = true;
};

class MishapTest : public ServicesFixture, public testing::WithParamInterface<Mishap> {};

TEST_P(MishapTest, TheFirstSceneIsLeftOnce) {
    // With app-open ads off, the menu does not wait for one; a script that clears these values
    // brings that wait back.
    remote.values = {{"SDKEnableOpenAds", false}};
    GetParam().script(*this);
    pass(GetParam().seconds);
    EXPECT_EQ(menusLoaded_, 1);
    EXPECT_EQ(mediation.loads[Rewarded], GetParam().loadsAds);

    // Answers each request that was made once more, or for the first time if it was hanging; one
    // that was not made has no callback and is skipped. The copy keeps the callback alive should
    // the call lead to a new request, which replaces `answer`.
    for (const ScriptedRequest* request :
         {&network.consentUpdate, &network.consentForm, &analytics.dependencies, &remote.publishing,
          &remote.fetching, &remote.activating, &mediation.starting})
        if (const Completion answerAgain = request->answer)
            answerAgain("");
    // Longer than the longest limit in the table, 11 s, so a second timeout would show up too.
    pass(20);
    EXPECT_EQ(menusLoaded_, 1);
    // Late answers must neither start the mediation twice nor count the session twice.
    EXPECT_LE(mediation.starting.count, 1);
    EXPECT_LE(store().getInt("SDKsessionNumber"), 1);
}

// Where no remote values are read, app-open ads stay on, and the wait for one is 10 s.
constexpr Mishap mishaps[] = {
    {"None", [](auto&) {}, 1},
    {"ConsentFails", [](auto& s) { s.network.consentUpdate.error = "no"; }, 1},
    {"FormFails", [](auto& s) { s.network.consentForm.error = "no"; }, 1},
    {"FormStaysOpen", [](auto& s) { s.network.consentForm.hangs = true; }, 11, false},
    {"ConsentRefused", [](auto& s) { s.network.consented = false; }, 1, false},
    {"DependenciesMissing", [](auto& s) { s.analytics.dependencies.error = "no"; }, 11},
    {"DependenciesHang", [](auto& s) { s.analytics.dependencies.hangs = true; }, 11},
    {"NoRemoteValuesWanted", [](auto& s) { s.ads().GetValuesFromFirebase = false; }, 11},
    {"FetchFails", [](auto& s) { s.remote.fetching.error = "no"; }, 1},
    {"FetchHangs", [](auto& s) { s.remote.fetching.hangs = true; }, 11},
    {"ActivationFails", [](auto& s) { s.remote.activating.error = "no"; }, 1},
    {"MediationHangs", [](auto& s) { s.mediation.starting.hangs = true; }, 8, false},
    {"OpenAdNeverLoads", [](auto& s) { s.remote.values.clear(); }, 8},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(StartUp, MishapTest, testing::ValuesIn(mishaps),
                         [](const auto& mishap) { return mishap.param.name; });

// The dependencies answer at 9 s. At 9.9 s the ad has been requested and the menu still waits; at
// 10.5 s the menu is there, although the remote value would allow the ad 60 s. The time lost on
// the services counts against the 10 s.
TEST_F(StartUpTest, ServicesThatAnswerLateLeaveTheAdNoMoreThanTheRestOfTheLongestWait) {
    analytics.dependencies.hangs = true;
    remote.values = {{"SDKmaxWaitToShowOpenAd", 60}};
    pass(9);
    analytics.dependencies.answer("");
    pass(0.9);
    EXPECT_EQ(mediation.loads[AppOpen], 1);
    EXPECT_EQ(menusLoaded_, 0);
    pass(0.6);
    EXPECT_EQ(menusLoaded_, 1);
}

TEST_F(StartUpTest, WithoutConsentNoAdIsRequestedAndAVideoFails) {
    network.consented = false;
    startWith();
    int failures = 0;
    // The failure callback has to run within the call, as no step passes before the count is
    // checked.
    ads().showRewardedVideoAds([] { FAIL(); }, {}, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ads().ShowInterestitial());
    EXPECT_FALSE(ads().isRewardedVideoAvailable());
    ads().showBigBanner(AdPosition::Top, AdPosition::Top);
    EXPECT_THAT(mediation.loads.values, testing::Each(0));
    EXPECT_FALSE(mediation.banners[BigBanner]);
}

TEST_F(StartUpTest, AskingForAnAdBeforeTheInitialisationEndsTheGame) {
    // One step starts the services but does not reach the main menu, where the fixture calls
    // `initTallyvane`.
    step();
    EXPECT_FALSE(ads().ShowInterestitial());
    EXPECT_TRUE(engine().isQuitRequested());
}

TEST_F(StartUpTest, AllDefaultsAreInForceTogether) {
    // Added to the kept nodes, since a node of the first scene would go when the menu replaces it.
    stage().kept().addChild("Hooks").add<SetFirebaseDefaults>();
    // Until the defaults are in force, the caller's own fallback is returned.
    EXPECT_EQ(ads().getRemoteLong("Var1", -1), -1);
    startWith();
    // Three sets of defaults are merged into one map, so the sum also shows that no key occurs in
    // two of them.
    EXPECT_EQ(remote.defaults.size(), 19u + 3 + 4);
    EXPECT_EQ(ads().getRemoteLong("Var1", -1), 2);
    EXPECT_EQ(ads().getRemoteLong("AdDelayLevelStart", -1), 60);
    EXPECT_EQ(ads().UserReviewLevelNo, 5);
    EXPECT_EQ(mediation.debuggers, 0);
    EXPECT_EQ(network.starting.count, 0) << "nothing comes from the ad network";
}

TEST_F(StartUpTest, TestModeChangesOnlyTheAdNetworksUnits) {
    // The second switch moves rewarded ads to the ad network, while interstitials stay with the
    // mediation and keep their real unit. Test mode also opens the mediation's debugger, once.
    startWith({{"SDKTestMode", true}, {"SDKareRewardedAdmob", true}});
    EXPECT_EQ(network.units[Rewarded], "test unit");
    EXPECT_EQ(mediation.units[Interstitial], "mediation/interstitial");
    EXPECT_EQ(mediation.debuggers, 1);
}

TEST_F(StartUpTest, SessionsAndTheFirstDayAreCounted) {
    // `startWith` only adds its "off" for app-open ads where the key is absent, so the true given
    // here stands. Session 1 lies below the 2 required and loads no such ad.
    const RemoteDefaults fromSecondRun{{"SDKEnableOpenAds", true},
                                       {"SDKSessionNumberToShowOpenAdFrom", 2}};
    startWith(fromSecondRun);
    EXPECT_TRUE(ads().isDay0);
    EXPECT_EQ(store().getString("FirstLaunchDate"), "2023-11-14");
    EXPECT_EQ(mediation.loads[AppOpen], 0);

    // A whole day later the date differs whatever the hour was. The doubles live on through the
    // new first scene, so the load count of 1 below comes from the second run alone.
    clock_.advance(24 * 3600);
    showFirstScene();
    startWith(fromSecondRun);
    EXPECT_FALSE(ads().isDay0);
    EXPECT_EQ(ads().getSessionNumber(), 2);
    EXPECT_EQ(mediation.loads[AppOpen], 1);
}

TEST_F(StartUpTest, EventsWaitForTheServiceAndObeyTheirSwitchButRevenueDoesNot) {
    // Dropped rather than queued: the expected list starts with "SDKInfo".
    ads().logSimpleEvent("too early");
    startWith();
    // An empty text value leaves the event without parameters, while the number 0 in the next
    // event is kept.
    ads().logParameterizedEvent("plain", "name", "");
    ads().logParameterizedEvent("zero", "name", 0);
    ads().Analytics_ProgressionEvent_Fail("story", "town", 3);
    // "FB_", 36 letters and the underscore for the space make 40 characters, which still goes out.
    // The next name has 3 + 38 = 41 and is dropped.
    ads().Analytics_DesignEvent(std::string(36, 'x') + " ");
    ads().Analytics_DesignEvent(std::string(38, 'x'));
    // Turns off ordinary events; the paid ad sent next is still reported, with the revenue of 0.25
    // from the scripted source.
    ads().enableFirebaseLogs = false;
    mediation.send(Interstitial, {Paid});

    const std::vector<AnalyticsEvent> expected{{"SDKInfo", {{"Version", "Tallyvanes_2_0"}}},
                                               {"plain"},
                                               {"zero", {{"name", 0}}},
                                               {"FB_story_town_Level_3_Fail"},
                                               {"FB_" + std::string(36, 'x') + "_"},
                                               {"ad_impression",
                                                {{"ad_platform", "AppLovin"},
                                                 {"ad_source", "someone"},
                                                 {"ad_unit_name", "mediation/interstitial"},
                                                 {"ad_format", "full"},
                                                 {"value", 0.25},
                                                 {"currency", "USD"}}}};
    EXPECT_EQ(analytics.events, expected);
}

TEST_F(StartUpTest, AnUpdatePausesOpenAdsUntilFifteenSecondsAfterItsDownload) {
    appStore.downloading.hangs = true;
    startWith({{"SDKEnableForceUpdate", true}});
    pass(60);
    EXPECT_TRUE(ads().isOpenAdsPaused());
    appStore.downloading.answer("UpdateNotAvailable");
    // The second answer must not start another installation.
    appStore.downloading.answer("UpdateNotAvailable");
    EXPECT_EQ(appStore.installing.count, 1);
    // The pause is measured from the answer, not from the start of the download: it still holds
    // after 14.9 s and is over after 15.1 s.
    pass(14.9);
    EXPECT_TRUE(ads().isOpenAdsPaused());
    pass(0.2);
    EXPECT_FALSE(ads().isOpenAdsPaused());
}

// The first question for a moment is granted and starts its delay. After exactly 60 s the delay is
// not yet over; at 60.5 s it is, so the refusal in between did not restart it. Level start is
// first asked at 60 s and is therefore refused half a second later.
TEST_F(StartUpTest, EachMomentHasItsOwnDelayWhichARefusalDoesNotRestart) {
    startWith();
    EXPECT_TRUE(RemoteValues::isDelayCompleteForLevelCompleteAds());
    clock_.advance(60);
    EXPECT_FALSE(RemoteValues::isDelayCompleteForLevelCompleteAds());
    EXPECT_TRUE(RemoteValues::isDelayCompleteForLevelStartAds());
    clock_.advance(0.5);
    EXPECT_TRUE(RemoteValues::isDelayCompleteForLevelCompleteAds());
    EXPECT_FALSE(RemoteValues::isDelayCompleteForLevelStartAds());
    // The delay is read anew at each question, so a changed remote value acts at once.
    remote.values["AdDelayLevelStart"] = 0;
    EXPECT_TRUE(RemoteValues::isDelayCompleteForLevelStartAds());

    EXPECT_EQ(store().getInt("EnableAds", -1), 0);
    // Month first. The simulated clock stands about 4.93 days after that midnight in UTC, so
    // fractions of a day count: 4.9 days have passed, 5 have not.
    store().setString("AppLaunchDate", "11/10/2023");
    EXPECT_TRUE(RemoteValues::DaysPast(4.9));
    EXPECT_FALSE(RemoteValues::DaysPast(5));
}

} // namespace
} // namespace ladle
