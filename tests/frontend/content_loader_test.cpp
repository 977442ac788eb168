/*
 * Plays the loading of one restaurant's bundle, from the tap on the map to the target screen,
 * against a local server with a main and a backup site. publish() decides what a site answers,
 * startLoad() begins a load, and reaches() waits for its outcome. Three things outlast a load and
 * are checked together: the mounted assets, the files in the cache folder and the hash kept in the
 * store. Request counts show whether something was downloaded or came from the cache.
 */
#include "data/localization_manager.hpp"
#include "engine/audio.hpp"
#include "engine/bundles.hpp"
#include "engine/json.hpp"
#include "frontend/content/assets_loading_script.hpp"
#include "platform/local/local_platform.hpp"
#include "playtest/campaign.hpp"
#include "playtest/earlier_levels.hpp"
#include "support/changed_assets.hpp"
#include "support/files.hpp"
#include "support/http_server.hpp"
#include "support/menu_test.hpp"

#include <nlohmann/json.hpp>

#include <set>

namespace ladle {
namespace {

namespace fs = std::filesystem;
using testing::Contains;

// A file from inside the bundle: it exists among the assets just while the bundle is mounted.
constexpr std::string_view layout = "tables/shawarma_court.json";
// The store's key for the hash of the bundle that was loaded last.
constexpr std::string_view hashKey = "HashCodeshawarma_court";
constexpr const char* askToConnect = "Connect to Internet for Downloading Game Assets";

class ContentLoaderTest : public MenuTest {
protected:
    /// On the map at level 121, with the addresses under "/main" and "/backup" of the server.
    void launchWithServer() {
        nlohmann::json content;
        content["versionUrl"] = server_.url("/main/manifest.json");
        content["backupVersionUrl"] = server_.url("/backup/manifest.json");
        content["urls"][0] = server_.url("/main/shawarma_court.zip");
        content["backupUrl"][0] = server_.url("/backup/shawarma_court.zip");
        // The addresses have to be in the settings before launch(), so tests with a server call
        // this instead of launching themselves.
        assetsFolder_ = assetsWithSettings(assets_, {{"content", content}});
        launch();
        skipToTheCourt();
    }

    void skipToTheCourt() {
        // This fills the store behind the running game's back; the restart makes the game begin
        // from it.
        playtest::storeEarlierLevels(121, 1);
        game().restart();
        playtest::goToMap(game());
    }

    /// The manifest promises `promised`, and the bundle's address answers `reply`.
    void publish(const std::string& site, const std::string& promised, HttpServer::Reply reply) {
        // The hash is made from the promised bytes and not from the reply, so a test can have them
        // disagree, or have the right bytes cut off or stalled.
        server_.serve(
            site + "/manifest.json",
            {.body = formatBundleManifest({{"shawarma_court", BundleHash::of(promised)}})});
        server_.serve(site + "/shawarma_court.zip", std::move(reply));
    }

    void publish(const std::string& site, const std::string& bytes) {
        publish(site, bytes, {.body = bytes});
    }

    void startLoad() {
        // Going to the map first lets a test load again from whatever screen the last load ended
        // on.
        playtest::goToMap(game());
        playtest::tapStone(game(), 121);
        // A failed ASSERT returns from this helper alone, and the calling test goes on.
        ASSERT_TRUE(isShown("DLC_canvas"));
    }

    bool reaches(std::string_view node) {
        return game().waitUntil([node] { return isShown(node); }, 20);
    }

    static void expectLoaded(const std::string& bytes) {
        EXPECT_FALSE(isShown("DLC_canvas"));
        EXPECT_TRUE(assets().exists(layout));
        // The hash tells which of two bundles was loaded; the layout file is in both.
        EXPECT_EQ(store().getString(hashKey), BundleHash::of(bytes).text());
    }

    /// The shipped bundle, but its atlas says that every sprite is on that page.
    std::string withAtlasPagesNamed(const std::string& page) const {
        ArchiveFiles files = unpackArchive(bundle_);
        // A reference into the archive's files, so the assignment below changes what is packed.
        // Just the index is rewritten: the pictures keep their names, and a sprite's page then
        // tells which bundle it came from.
        std::string& index = files.at("atlases/shawarma_court.json");
        auto atlas = nlohmann::json::parse(index);
        for (auto& name : atlas["pages"])
            name = page;
        index = atlas.dump();
        return packArchive(files);
    }

    std::ptrdiff_t cachedFiles() {
        // With an error code, a missing folder gives an empty iterator instead of throwing, and
        // counts as 0 files.
        std::error_code missing;
        return std::ranges::distance(
            fs::directory_iterator(game().dataFolder() / "bundles", missing));
    }

    const std::string bundle_ = fileContent(buildFolder() / "assets/bundles/shawarma_court.zip");
    /// As little as passes for a newer version.
    const std::string newer_ =
        packArchive({{"scenes/shawarma_court.json", "{}"}, {std::string(layout), "{}"}});
    TemporaryFolder assets_;
    HttpServer server_;
};

TEST_F(ContentLoaderTest, TheShippedBundlePlaysWithNoNetworkAndBringsItsMusic) {
    game().device().networkReachable = false;
    EXPECT_FALSE(assets().exists(layout));
    playtest::startLevel(game(), 128, 1);
    EXPECT_EQ(static_cast<SilentAudio&>(audio()).music, "audio/music/shawarma-court.ogg");
    expectLoaded(bundle_);
}

TEST_F(ContentLoaderTest, AFirstDownloadShowsItsProgressAndServesOfflineAfterwards) {
    // The reply stops halfway, which holds the bar at 0.5 until resume() and gives the test time
    // to look around.
    publish("/main", bundle_, {.body = bundle_, .stallAfter = bundle_.size() / 2});
    launchWithServer();
    startLoad();
    const Image& bar = *AssetsLoadingScript::instance->progressSlider;
    ASSERT_TRUE(game().waitUntil([&] { return bar.fillAmount > 0.49f; }, 20));
    EXPECT_LT(bar.fillAmount, 0.51f);
    // The hash is stored after the bundle has arrived whole, so an interrupted download is not
    // remembered as a finished one.
    EXPECT_EQ(store().getString(hashKey), "");
    ASSERT_TRUE(reaches("BigBanner"));
    EXPECT_EQ(game().tap("BigBanner").blocker, "BigBanner") << "it lies under the screen";
    server_.resume();
    ASSERT_TRUE(reaches("TargetScreen"));
    expectLoaded(bundle_);
    EXPECT_FALSE(isShown("BigBanner"));

    startLoad();
    ASSERT_TRUE(reaches("TargetScreen"));
    // The second load asks for the manifest again, finds the same hash and takes the bundle from
    // the cache.
    EXPECT_EQ(server_.requests("/main/shawarma_court.zip"), 1);

    game().device().networkReachable = false;
    game().restart();
    playtest::enterLevel(game(), 121);
    // Two loads online made two manifest requests. Entering the level offline adds none.
    EXPECT_EQ(server_.requests("/main/manifest.json"), 2);
}

TEST_F(ContentLoaderTest, WithNoConnectionItAsksForOneUntilItComesOrThePlayerLeaves) {
    publish("/main", bundle_);
    launchWithServer();
    game().device().networkReachable = false;
    startLoad();
    game().wait(5);
    EXPECT_THAT(playtest::shownTexts(), Contains(askToConnect));
    EXPECT_THAT(playtest::shownTexts(), testing::Not(Contains("Downloading. . .")));
    game().back();
    EXPECT_THAT(playtest::shownTexts(), Contains("Asset Downloading Required"));
    EXPECT_FALSE(isShown("DLC_canvas") || isShown("BigBanner"));

    startLoad();
    game().device().networkReachable = true;
    game().wait(1.9);
    // The connection is back, but the next try comes at its own time: after 1.9 seconds there is
    // still no request.
    EXPECT_EQ(server_.requests("/main/manifest.json"), 0);
    ASSERT_TRUE(reaches("TargetScreen"));
    expectLoaded(bundle_);
}

TEST_F(ContentLoaderTest, AFailedMainAddressGivesWayToTheBackupForGood) {
    const std::string stranger = packArchive({{"scenes/elsewhere.json", "{}"}});
    // In order: an error status, a manifest that is no JSON, a transfer cut short, bytes that
    // don't match the hash, and two that do match it but are unusable. One of those is no archive,
    // the other lacks this restaurant's files.
    const std::function<void()> faults[] = {
        [&] { server_.serve("/main/manifest.json", {.status = 503}); },
        [&] { server_.serve("/main/manifest.json", {.body = "<html>"}); },
        [&] { publish("/main", bundle_, {.body = bundle_, .cutAfter = 1000}); },
        [&] { publish("/main", bundle_, {.body = newer_}); },
        [&] { publish("/main", "no archive"); },
        [&] { publish("/main", stranger); },
    };
    publish("/backup", bundle_);
    launchWithServer();
    for (int run = 1; const auto& breakMain : faults) {
        SCOPED_TRACE(run);
        breakMain();
        // With the cache emptied, the backup must truly deliver in each round.
        fs::remove_all(game().dataFolder() / "bundles");
        game().restart();
        for (int load = 0; load < 2; ++load) {
            startLoad();
            ASSERT_TRUE(reaches("TargetScreen"));
        }
        expectLoaded(bundle_);
        EXPECT_EQ(cachedFiles(), 1);
        EXPECT_EQ(AssetsLoadingScript::instance->linkInfo->text, "BL");
        // Each round loads twice but asks the main site once: after a failure the backup is used
        // until the restart. The count therefore grows by one per round, and run follows it.
        EXPECT_EQ(server_.requests("/main/manifest.json"), run++);
    }
}

TEST_F(ContentLoaderTest, ABadUpdateIsRetriedSlowlyAndLeavesTheOlderBundleUsable) {
    publish("/main", bundle_);
    launchWithServer();
    // Loads the older bundle from the main site and caches it, so that there is something to fall
    // back on.
    playtest::openTargetScreen(game(), 121);
    for (const char* site : {"/main", "/backup"})
        publish(site, newer_, {.body = "wrong bytes"});
    startLoad();
    ASSERT_TRUE(reaches("ConnectionNotice"));
    game().wait(9);
    // The bounds check the pace: within this wait it must try again, but not at every step.
    EXPECT_THAT(server_.requests("/backup/shawarma_court.zip"),
                testing::AllOf(testing::Ge(2), testing::Le(5)));
    EXPECT_THAT(playtest::shownTexts(), Contains(askToConnect));
    // While the newer version is promised, the older one is held back, although it lies in the
    // cache.
    EXPECT_FALSE(assets().exists(layout));

    // With no manifest from either site nothing newer is promised any more, and the cached bundle
    // will do.
    server_.serve("/backup/manifest.json", {.status = 404});
    ASSERT_TRUE(reaches("TargetScreen"));
    expectLoaded(bundle_);

    // The main site has failed in this run, so a change at the backup is enough. The newer file
    // then replaces the older one in the cache, which still counts 1.
    publish("/backup", newer_);
    startLoad();
    ASSERT_TRUE(reaches("TargetScreen"));
    expectLoaded(newer_);
    EXPECT_EQ(cachedFiles(), 1);
}

TEST_F(ContentLoaderTest, AnUpgradeWindowThatWasOpenedOutlastsItsArtAndShowsTheNewArt) {
    publish("/main", bundle_);
    launchWithServer();
    store().setInt(subLevelsWonKey(120), 1);
    game().restart();
    // Opens the upgrade window and collects the atlas pages of the restaurant's visible images.
    // The set folds duplicates, so one name in it means that all of them lie on that page.
    const auto pagesInWindow = [this] {
        playtest::openTargetScreen(game(), 121);
        tap("clickOnUpgradeButton");
        std::set<std::string> pages;
        for (const Image* image : playtest::findShown("UpgradeScreen")->getAll<Image>())
            if (image->node().isShown() && image->sprite->name.starts_with("shawarma_court/"))
                pages.insert(image->sprite->page->file);
        return pages;
    };
    EXPECT_THAT(pagesInWindow(), Contains(testing::StartsWith("atlases/shawarma_court-")));

    publish("/main", withAtlasPagesNamed("newer.png"));
    // ElementsAre allows no other page: a single image still pointing into the replaced bundle
    // would show up here.
    EXPECT_THAT(pagesInWindow(), testing::ElementsAre("atlases/newer.png"));

    // A load that is given up leaves no art behind, and Play refreshes every restaurant's cards.
    startLoad();
    ASSERT_TRUE(reaches("TargetScreen"));
    // The hash differs from the cached one, so a download starts, and it hangs after 1000 bytes.
    // Going back gives it up midway.
    publish("/main", bundle_, {.body = bundle_, .stallAfter = 1000});
    startLoad();
    game().back();
    ASSERT_FALSE(assets().exists(layout));
    EXPECT_NO_THROW(playtest::enterLevel(game(), 120));
}

TEST_F(ContentLoaderTest, AConnectionLostMidwaySaysSoAndStartsOver) {
    publish("/main", bundle_, {.body = bundle_, .stallAfter = 1000});
    launchWithServer();
    startLoad();
    const Image& bar = *AssetsLoadingScript::instance->progressSlider;
    // Waits until bytes have arrived, so that the connection is lost during the transfer and not
    // before it.
    ASSERT_TRUE(game().waitUntil([&] { return bar.fillAmount > 0; }, 20));
    game().device().networkReachable = false;
    game().wait(0.1);
    EXPECT_THAT(playtest::shownTexts(), Contains("No Internet"));
    // The partial download is thrown away, not kept to be continued.
    EXPECT_EQ(cachedFiles(), 0);

    // Published before resume(), so that the next request meets the full reply and not the
    // stalling one.
    publish("/main", bundle_);
    server_.resume();
    game().device().networkReachable = true;
    ASSERT_TRUE(reaches("TargetScreen"));
    expectLoaded(bundle_);
}

TEST_F(ContentLoaderTest, ABundleThatCannotBeCachedIsNotRemembered) {
    launch();
    skipToTheCourt();
    // A plain file where the cache folder belongs makes each attempt to store the bundle fail.
    writeFile(game().dataFolder() / "bundles", "a file in the cache's place");
    startLoad();
    game().wait(3);
    EXPECT_TRUE(isShown("ConnectionNotice"));
    // A hash without its file would make a later load believe that the bundle is there.
    EXPECT_EQ(store().getString(hashKey), "");

    // Removing the obstacle is enough: the load that is still waiting tries again by itself.
    fs::remove(game().dataFolder() / "bundles");
    ASSERT_TRUE(reaches("TargetScreen"));
    for (const Json& tip : Json::load("settings.json")["content"]["Instructions"].items())
        EXPECT_EQ(translate(tip.asString()), tip.asString());
}

} // namespace
} // namespace ladle
