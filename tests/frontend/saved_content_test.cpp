/*
 * Takes downloadable scenes all the way from a local HTTP server to disk and into play. A button
 * or the list screen fetches an archive, Bundles keeps it in the data folder's DLC directory, and
 * tapping again loads the scene it names. Every test bundle can share the scene "Yard", whose
 * builder copies the bundle's sign into sign_, so the sign tells whose content was loaded.
 * Transfers take no fixed number of steps, so tests step until a condition holds.
 */
#include "data/localized_text.hpp"
#include "engine/bundles.hpp"
#include "frontend/content/dlc_button.hpp"
#include "frontend/content/dlc_screen.hpp"
#include "scenes/kit.hpp"
#include "support/data_fixture.hpp"
#include "support/http_server.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace ladle {
namespace {

class SavedContent : public DataFixture {
protected:
    SavedContent() {
        // Runs when the scene is loaded, not here, so sign_ stays empty until a bundle has really
        // been opened.
        stage().defineScene("Yard", [this](Node&) { sign_ = assets().read("sign.txt"); });
    }

    /// Its scene `name` is the game's "Yard", with the name on its sign.
    static std::string bundleOf(const std::string& name, std::string_view scene = "Yard") {
        // Doubled braces are literal ones to fmt: for "Yard" the file reads {"scene": "Yard"}.
        return packArchive({{Bundle::scenePath(name), fmt::format(R"({{"scene": "{}"}})", scene)},
                            {"sign.txt", name}});
    }

    DLCButton& addButton(const std::string& name, Vec2 at = {}) {
        auto& button = kit::button(scene(), "Download", at, {100, 60}, {}).add<DLCButton>();
        button.dlcUrl = server_.url("/" + name + ".zip");
        button.sceneName = name;
        button.availableImage = sprite("kit/button-green");
        button.downloadImage = sprite("kit/button-blue");
        button.loading = kit::spinner(scene());
        button.progressSlider = kit::progressBar(scene(), {}, {100, 20});
        button.dlcText = kit::text(scene(), "", {}, {}).node().get<LocalizedText>();
        // Lets the component start with all its fields in place. By the end of this step a bundle
        // already on disk is recognised, as "pond" shows below.
        step();
        return button;
    }

    DLCScreen& addScreen(const std::string& list) {
        server_.serve("/list", {.body = list});
        auto& screen = scene().addChild("Screen").add<DLCScreen>();
        screen.dlcListUrl = server_.url("/list");
        screen.dlcRootContainer = scene().addChild("Entries", {-300, 200});
        screen.sceneContainer = scene().addChild("Scenes", {300, 200});
        Node& templates = scene().addChild("Templates");
        // The patterns live under an inactive node, so they are neither shown nor tapped; the
        // screen's copies are.
        templates.setActive(false);
        screen.scenePrefab = kit::button(templates, "Scene", {}, {200, 80}, {}).get<Button>();
        kit::label(screen.scenePrefab->node(), "", {}, {});

        DLC& entry = kit::card(templates, {}, {400, 80}).add<DLC>();
        entry.backGround = entry.node().graphic();
        entry.nameText = kit::label(entry.node(), "", {}, {});
        entry.progressBar = kit::progressBar(entry.node(), {}, {100, 20});
        entry.downloadButton = kit::button(entry.node(), "Download", {}, {}, {}).get<Button>();
        entry.downloadedColor = kit::palette::green;
        screen.dlcPrefab = entry;
        return screen;
    }

    // Steps the game between checks, since a download makes progress in the game only as it is
    // stepped.
    bool comesAbout(const std::function<bool()>& done) {
        return eventually(done, [this] { step(); });
    }

    bool isOnDisk(std::string_view file) const { return exists(dataFolder_.path() / "DLC" / file); }

    // The base class is constructed before the members, so dataFolder_ is ready to use here.
    Bundles bundles_{dataFolder_.path()};
    HttpServer server_;
    std::string sign_;
};

TEST_F(SavedContent, AButtonDownloadsOnceAndThenLoadsItsOwnScene) {
    server_.serve("/barn.zip", {.body = bundleOf("barn")});
    // Leftovers under the bundle's name must not pass for a finished download; the hint below
    // shows that the button still offers one.
    writeFile(dataFolder_.path() / "DLC/barn", "half a file");
    DLCButton& button = addButton("barn");
    const Label& hint = *button.dlcText->node().get<Label>();
    EXPECT_THAT(hint.text, testing::StartsWith("To Play This Game"));
    device_->networkReachable = false;
    // Without a network the tap starts no download, so the spinner stays hidden.
    tapAt({});
    EXPECT_FALSE(button.loading->isShown());

    device_->networkReachable = true;
    tapAt({});
    ASSERT_TRUE(comesAbout([&] { return button.downloaded; }));
    EXPECT_EQ(button.node().get<Image>()->sprite, button.availableImage);
    EXPECT_EQ(hint.text, "");

    // Saved after the barn, so a button that loaded whichever bundle came last would put "pond" on
    // the sign.
    bundles_.save("pond", bundleOf("pond"));
    EXPECT_TRUE(addButton("pond", {300, 0}).downloaded);
    tapAt({});
    EXPECT_EQ(sign_, "barn");
    // One request for all the taps: the last one was served from disk.
    EXPECT_EQ(server_.requests("/barn.zip"), 1);
}

TEST_F(SavedContent, ADownloadThatIsStoppedLostOrCutSavesNothing) {
    // The server falls silent after 50 bytes, which holds the download partway: some progress, no
    // end.
    server_.serve("/barn.zip", {.body = bundleOf("barn"), .stallAfter = 50});
    DLCButton& button = addButton("barn");
    tapAt({});
    ASSERT_TRUE(comesAbout([&] { return button.progressSlider->fillAmount > 0; }));
    button.StopDownload();
    // A stopped download must leave the button ready to start another.
    tapAt({});
    EXPECT_TRUE(button.loading->isShown());
    device_->networkReachable = false;
    // Losing the network ends the download within 0.9 seconds and locks the button. It is usable
    // again by 1.1 seconds, as the assertion below requires.
    run(0.9);
    EXPECT_FALSE(button.loading->isShown() || button.node().interactive);
    run(0.2);

    device_->networkReachable = true;
    // This time the connection breaks after 50 bytes while the network counts as reachable, so the
    // failure has to be noticed from the reply itself.
    server_.serve("/barn.zip", {.body = bundleOf("barn"), .cutAfter = 50});
    ASSERT_TRUE(button.node().interactive);
    tapAt({});
    ASSERT_TRUE(comesAbout([&] {
        server_.resume();
        return !button.loading->isShown();
    }));
    // Checked right after the failure, while the button is still locked. The partial data must not
    // have reached the disk.
    EXPECT_FALSE(button.downloaded || button.node().interactive || isOnDisk("barn"));
}

TEST_F(SavedContent, ABundleThatNamesNoSceneOfTheGameLoadsNothing) {
    // A sound archive whose scene the game does not define. The tap must leave the scene number at
    // 0, with no load begun.
    bundles_.save("barn", bundleOf("barn", "Nowhere"));
    addButton("barn");
    tapAt({});
    EXPECT_EQ(stage().sceneNumber(), 0);
}

TEST_F(SavedContent, TheScreenListsSavesAndOffersScenes) {
    server_.serve("/barn.zip?v=2", {.body = bundleOf("barn")});
    const std::string broken = writeFile(dataFolder_.path() / "elsewhere/broken.zip", "not a zip");
    DLCScreen& screen =
        addScreen(fmt::format("Barn<url>{}\r\nno marker\nLost<url>{}\nBroken<url>file://{}\n",
                              server_.url("/barn.zip?v=2"), server_.url("/lost.zip"), broken));
    const auto entries = [&] { return screen.dlcRootContainer->getAll<DLC>(); };
    ASSERT_TRUE(comesAbout([&] { return !entries().empty(); }));
    ASSERT_EQ(entries().size(), 3u);
    EXPECT_EQ(entries()[1]->nameText->text, "Lost");

    tapAt(entries()[0]->node().worldPosition());
    ASSERT_TRUE(comesAbout([&] { return entries()[0]->backGround->color == kit::palette::green; }));
    // The file is named after the last part of the address, without its query.
    EXPECT_TRUE(isOnDisk("barn.zip"));
    EXPECT_FALSE(entries()[0]->downloadButton->node().interactive);
    // A finished download locks its own button and leaves the other entries alone.
    EXPECT_TRUE(entries()[1]->downloadButton->node().interactive);

    // A file is read at once: what is not a bundle is neither saved nor shown as saved.
    tapAt(entries()[2]->node().worldPosition());
    step();
    step();
    EXPECT_FALSE(isOnDisk("broken.zip"));
    EXPECT_NE(entries()[2]->backGround->color, kit::palette::green);
    EXPECT_FALSE(entries()[2]->downloadButton->node().interactive);

    // Only the barn was saved, so one scene button is expected, captioned with the name found
    // inside the bundle.
    screen.ReloadDLC();
    screen.ShowScenes();
    ASSERT_EQ(screen.sceneContainer->childCount(), 1);
    EXPECT_EQ(kit::captionOf(*screen.sceneContainer).text, "barn");
    tapAt(screen.sceneContainer->position);
    EXPECT_EQ(sign_, "barn");
}

} // namespace
} // namespace ladle
