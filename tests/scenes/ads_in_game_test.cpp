/*
 * Plays whole scenes of the game with its local ads and checks what the player sees, is paid and
 * can still tap. A test launches the game or finishes a level, taps controls by name and moves
 * time on with wait, away or step. Ads, rewards, banners, links and remote values are then judged
 * by the shown nodes, the stored totals and the recorded events. Settings are laid over the
 * shipped ones before a launch, as they are read while the game starts.
 */
#include "data/stocks.hpp"
#include "engine/input.hpp"
#include "engine/timeline.hpp"
#include "gameplay/level/game_manager.hpp"
#include "platform/local/local_platform.hpp"
#include "playtest/campaign.hpp"
#include "playtest/status.hpp"
#include "services/remote_values.hpp"
#include "support/changed_assets.hpp"
#include "support/files.hpp"
#include "support/http_server.hpp"
#include "support/menu_test.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ladle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class AdsInGameTest : public MenuTest {
protected:
    static Tallyvane& ads() { return Tallyvane::Instance(); }

    /// The next launch reads the shipped settings with this laid over them.
    void changeSettings(const nlohmann::json& changes) {
        assetsFolder_ = assetsWithSettings(folder_, changes);
    }

    /// Stands in a level whose result is `coins` earned and its goal reached, or not.
    void finishLevel(bool won, int coins, Saved saved = {}) {
        launch(std::move(saved));
        playtest::startLevel(game(), 5, 1);
        GameManager& level = *playtest::levelInPlay();
        // A goal of 0 counts as reached, and the end of the level is called directly, so no dish
        // has to be cooked. The wait that follows gives the result time to appear.
        level.progress.goal = 0;
        level.progress.currentCoins = coins;
        won ? level.commonThingsOnGameComplete() : level.levelFailed();
        game().wait(4);
    }

    // After 5.1 seconds the video has earned its reward; closing it sooner pays nothing.
    void watchToTheEnd() {
        game().wait(5.1);
        tap("closeAd");
    }

    static void expectNoControlUnder(std::string_view bannerName) {
        const Node* banner = playtest::findShown(bannerName);
        ASSERT_NE(banner, nullptr);
        Node& scene = stage().scene();
        for (const Node* node : playtest::shownNodes()) {
            const Rect box = node->worldBounds();
            // A button counts when a tap on its centre would really reach it. Those already
            // covered by something else are passed over.
            if (node->get<Button>() && hitTest(scene, box.center) == node)
                EXPECT_FALSE(box.overlaps(banner->worldBounds())) << node->name;
        }
    }

    /// The buttons along a result's foot stand side by side in its middle, however many of them
    /// are left.
    static void expectFootCentred() {
        constexpr std::string_view foot[] = {"clickOnHome", "clickOnReplay", "clickOnWatch",
                                             "clickOnNext"};
        std::vector<Rect> boxes;
        for (const Node* node : playtest::shownNodes())
            if (std::ranges::count(foot, node->name) > 0)
                boxes.push_back(node->worldBounds());
        std::ranges::sort(boxes, {}, [](const Rect& box) { return box.center.x; });
        // The checks below read the first and last box, and a gap needs two.
        ASSERT_GE(boxes.size(), 2u);
        // The scene's middle is at x = 0, so a centred row has opposite outer edges, such as -150
        // and 150.
        EXPECT_NEAR(boxes.front().low().x, -boxes.back().high().x, 1);
        // A button removed without closing the row would leave a gap wider than 20.
        for (std::size_t i = 1; i < boxes.size(); ++i)
            EXPECT_LT(boxes[i].low().x - boxes[i - 1].high().x, 20) << "a gap before button " << i;
    }

    TemporaryFolder folder_;
};

// The language comes first, then the privacy question. Its answer is remembered across a restart,
// and the settings can bring the question back; saying Yes there records the activation.
TEST_F(AdsInGameTest, ThePrivacyDialogAsksOnceAfterTheLanguageAndAgainOnRequest) {
    game().wait(1);
    EXPECT_FALSE(isShown("ConsentDialogue"));
    tapAndWait("SetLanguge");
    EXPECT_FALSE(isShown("openPrivacyPolicy")) << "no address, no button";
    tap("No");
    EXPECT_TRUE(playtest::isAtMap());

    game().restart();
    game().wait(2);
    EXPECT_TRUE(playtest::isAtMap());
    tapAndWait("clickOnSettingsButton");
    tapAndWait("clickOnPrivacyButton");
    tap("Yes");
    EXPECT_THAT(fileContent(game().dataFolder() / "social.jsonl"),
                testing::HasSubstr("app_activated"));
}

TEST_F(AdsInGameTest, TheGemsVideoPaysOnlyWhenWatchedToItsEnd) {
    launchOnMap();
    tap("ClickOnRewardedAdForGems");
    game().wait(4.5);
    // A minute away must not count as watching, and leaving the video after 4.5 seconds pays no
    // gems.
    game().away(60);
    game().back();
    EXPECT_EQ(SET_GET_TOTAL_GEMS_OF_GAME.get(), 0);

    game().step();
    tap("ClickOnRewardedAdForGems");
    watchToTheEnd();
    game().wait(3);
    EXPECT_EQ(textOn("Gems"), "2");
    EXPECT_FALSE(isShown("ClickOnRewardedAdForGems"));
}

TEST_F(AdsInGameTest, PlayTakesTheSmallBannerDown) {
    launchOnMap();
    ads().showCurrentBanner();
    tapAndWait("Level 1");
    ASSERT_TRUE(ads().banner.beingShown);
    tap("clickOnPlayButtonOfTargetScreen");
    EXPECT_FALSE(ads().banner.beingShown);
}

// The pause between interstitials is 180 seconds: 179 away is too short, and two more are enough.
TEST_F(AdsInGameTest, AnInterstitialHoldsTheLevelAndThePauseUnderItOutlastsIt) {
    playtest::startLevel(game(), 5, 1);
    EXPECT_THAT(takeEventNames(), Contains("SDK_InterestitialShown"));
    game().away(179);
    tap("clickOnAdsButton");
    EXPECT_FALSE(isShown("AdCard"));

    game().away(2);
    tap("clickOnAdsButton");
    const double heldAt = timeline().now();
    // The timeline must stand still however long the ad stays open, and move again after it
    // closes.
    game().wait(30);
    EXPECT_EQ(timeline().now(), heldAt);
    tapAndWait("closeAd");
    EXPECT_GT(timeline().now(), heldAt);

    game().away(181);
    // This tap both pauses the level and brings up an ad. Closing the ad must lift its own hold
    // and leave the player's pause standing.
    tapAndWait("clickOnPauseButton");
    const double pausedAt = timeline().now();
    tapAndWait("closeAd");
    EXPECT_EQ(timeline().now(), pausedAt);
    tap("clickOnContineuButton");
}

TEST_F(AdsInGameTest, TheResultsVideoPaysOnceAndItsBannerCoversNoControl) {
    struct Case {
        bool won;
        int coins;
        const char* offer;
        int reward;
    };
    // A win pays twice the coins earned, 2 × 400 = 800. A loss pays a flat 300, whatever was
    // earned.
    for (const Case& play :
         {Case{true, 400, "2x Coins", 800}, Case{false, 700, "300 Coins", 300}}) {
        finishLevel(play.won, play.coins);
        expectNoControlUnder("BigBanner");
        EXPECT_EQ(textOn("clickOnWatch"), play.offer);
        // Read once the result is up, so that the video's payment alone is measured.
        const int before = SET_GET_TOTAL_COINS_OF_GAME.get();
        tap("clickOnWatch");
        watchToTheEnd();
        EXPECT_EQ(SET_GET_TOTAL_COINS_OF_GAME.get(), before + play.reward);
        EXPECT_FALSE(isShown("clickOnWatch"));
        // The paid offer disappears, and a step lets the remaining buttons close the row.
        game().step();
        expectFootCentred();
        tap("clickOnHome");
        EXPECT_FALSE(isShown("BigBanner"));
    }
}

TEST_F(AdsInGameTest, AReplayTakesAWholeVideoAndEveryOtherResultHasABanner) {
    finishLevel(false, 0);
    const int lost = stage().sceneNumber();
    tapAndWait("clickOnReplay");
    // Closed early, the video gives no replay: the scene is the same one and time is still
    // stopped.
    tapAndWait("closeAd");
    EXPECT_EQ(stage().sceneNumber(), lost);
    EXPECT_EQ(timeline().scale, 0);

    tap("clickOnReplay");
    watchToTheEnd();
    game().wait(1);
    EXPECT_EQ(playtest::levelInPlay()->phase(), GameManager::Phase::Playing);
    // This is the second result since the launch, and the banner skips every other one.
    playtest::levelInPlay()->levelFailed();
    game().wait(1);
    EXPECT_FALSE(isShown("BigBanner"));
}

TEST_F(AdsInGameTest, TheSmallBannerCoversNoControlOnTheMap) {
    launchOnMap();
    ads().showCurrentBanner();
    game().step();
    expectNoControlUnder("Banner");
}

TEST_F(AdsInGameTest, LinksOpenTheAddressesInTheSettings) {
    changeSettings({{"links",
                     {{"storeDetailsPage", "https://store.example/?id="},
                      {"supportEmail", "chef@example.org"},
                      {"TempPrivacyPolicyLink", "https://example.org/privacy"}}}});
    launch({{"isLanguageSelected", 1}}).wait(1);
    // The changed settings give no address for the terms, so their button is absent while the
    // privacy one is there.
    EXPECT_FALSE(isShown("openTermPolicy"));
    tap("openPrivacyPolicy");
    EXPECT_THAT(game().takeLinks(), ElementsAre("https://example.org/privacy"));

    // With this saved counter the won level brings up the question whether the player likes the
    // game.
    finishLevel(true, 0, {{"DialogueCounter", 5}});
    tap("clickOnLikeButton");
    // The game's id is appended to the store address from the settings.
    EXPECT_THAT(game().takeLinks(), ElementsAre("https://store.example/?id=ladle-lane"));
    finishLevel(true, 0, {{"DialogueCounter", 5}});
    tap("clickOnDontLikeButton");
    EXPECT_THAT(game().takeLinks(),
                ElementsAre("mailto:chef@example.org?subject=Issues%20With%3A%20Ladle%20Lane%20"
                            "Platform%3A%20Linux&body=Please%20Type%20Your%20Feedback%20Below"));
}

// Both switches arrive in the server's answer during the launch, which shows that remote values
// take effect in the same run.
TEST_F(AdsInGameTest, AWebAddressCanSwitchOnTheOpenAdAndTheConnectionCheck) {
    HttpServer server;
    server.serve("/", {.body = R"({"SDKEnableOpenAds": true, "SDKEnableNoInternetCheck": true})"});
    changeSettings({{"remoteValuesUrl", server.url("/")}});
    launch().wait(1);
    EXPECT_EQ(stage().sceneName(), "Main Menu");
    tapAndWait("closeAd");
    EXPECT_FALSE(isShown("OpenAdBG"));

    playtest::goToMap(game());
    // Two rounds show that the check is ready again after the connection has returned. A retry
    // while still offline is recorded, and the map comes back once the network does.
    for (int loss = 1; loss <= 2; ++loss) {
        game().device().networkReachable = false;
        tapAndWait("ClickOnRewardedAdForGems");
        tap("retry");
        EXPECT_THAT(takeEventNames(), Contains("RetryInternetCheck"));
        game().device().networkReachable = true;
        tap("retry");
        EXPECT_TRUE(playtest::isAtMap());
    }
    game().device().networkReachable = false;
    tapAndWait("ClickOnRewardedAdForGems");
    tap("quite");
    EXPECT_FALSE(game().isRunning());
}

TEST_F(AdsInGameTest, TheShippedValuesAreGentle) {
    launchOnMap();
    EXPECT_FALSE(ads().EnableOpenAds);
    EXPECT_EQ(ads().adTimerInter, 180);
    for (const char* moment : {"AdDelayCompleteScene", "AdDelayFailedScene", "AdDelayLevelStart"})
        EXPECT_EQ(RemoteValues::getRemoteValue(moment), 180) << moment;
    // The connection check is off in the shipped values, so the video opens even offline.
    game().device().networkReachable = false;
    tap("ClickOnRewardedAdForGems");
    EXPECT_TRUE(isShown("AdVideo")) << "a lost connection holds nothing up";
}

// One answer lacks its closing brace, one has values of the wrong type and one stalls. Each asks
// for an open ad and a timer of 0, so any part that was applied would show as a card or a timer
// other than 180.
TEST_F(AdsInGameTest, ABadRemoteAnswerLeavesTheShippedValuesAndTheMenuComesAnyway) {
    const std::string wanted = R"({"SDKEnableOpenAds": true, "SDK_adTimerInter": 0})";
    const HttpServer::Reply answers[] = {
        {.body = wanted.substr(0, wanted.size() - 1)},
        {.body = R"({"SDKEnableOpenAds": "yes", "SDK_adTimerInter": [0]})"},
        {.body = wanted, .stallAfter = 10},
    };
    HttpServer server;
    changeSettings({{"remoteValuesUrl", server.url("/")}});
    for (const HttpServer::Reply& answer : answers) {
        server.serve("/", answer);
        testing::internal::CaptureStderr();
        launch().wait(1);
        EXPECT_EQ(stage().sceneName(), "Main Menu");
        EXPECT_FALSE(isShown("AdCard"));
        EXPECT_EQ(ads().adTimerInter, 180);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("remote value"));
    }
}

TEST_F(AdsInGameTest, TheStarDialogAsksAtItsLevelUntilItIsAnswered) {
    for (const int stars : {3, 4}) {
        launchOnMap();
        // The question is due at level 5, not at 4. Closing it without picking a star leaves it
        // open, so the next call asks again.
        EXPECT_FALSE(ads().ShowRateUsDialog(4));
        EXPECT_TRUE(ads().ShowRateUsDialog(5));
        game().wait(1);
        tap("closeButtonPressed");

        EXPECT_TRUE(ads().ShowRateUsDialog(5));
        game().wait(1);
        // Stars are found by an index from 0, hence the subtraction.
        tap("onRateClicked", stars - 1);
        EXPECT_THAT(playtest::shownTexts(), Contains("Submit"));
        // Once a star is picked, closing counts as the answer. Three stars are recorded as a bad
        // rating, four as a good one that also brings the thanks.
        tapAndWait("closeButtonPressed");
        EXPECT_THAT(
            takeEventNames(),
            IsSupersetOf({"UserRatedInGame", stars == 4 ? "GoodRatingGiven" : "BadRatingGiven"}));
        EXPECT_EQ(isShown("ReviewThanks"), stars == 4);
        EXPECT_FALSE(ads().ShowRateUsDialog(5));
    }
    // The loop ends with four stars, so the thanks are still on screen. Closing them opens the
    // store review, and asking again in the same run does nothing.
    tap("closeThanks");
    EXPECT_THAT(takeEventNames(), ElementsAre("inAppReviewDialogShown"));
    ads().openReviewDialogByGoogle();
    game().wait(1);
    EXPECT_TRUE(playtest::isAtMap()) << "the review comes once a run";
}

} // namespace
} // namespace ladle
