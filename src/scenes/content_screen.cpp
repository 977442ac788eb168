/*
 * Builds the screen that is shown while content is downloaded, and wires its parts to an
 * `AssetsLoadingScript`. The script's node stays active and goes beneath its siblings, while the
 * canvas under it starts hidden. The script gets handles to the texts, the bar and the notice, and
 * drives them from there.
 */
#include "scenes/content_screen.hpp"

#include "data/localized_text.hpp"
#include "engine/json.hpp"
#include "frontend/content/assets_loading_script.hpp"
#include "scenes/kit.hpp"
#include "scenes/motions.hpp"

namespace ladle {
namespace {

constexpr Vec2 panelSize{600, 300};
constexpr Vec2 cardPlace{0, 160};

void addPanel(Node& screen, AssetsLoadingScript& loader) {
    Node& panel = kit::panel(screen, {0, -160}, panelSize);
    loader.ShowText =
        kit::label(panel, "", {0, 56}, {520, 116}, kit::ink(30)).node().add<LocalizedTextAssets>();
    loader.progressSlider = kit::progressBar(panel, {0, -34}, {500, 40});
    // The script gets the `LocalizedText` here, not the label, so that what it writes goes through
    // translation.
    loader.downloadingText = kit::wordsOf(
        kit::text(panel, "", {0, -84}, {400, 40}, kit::ink(26, kit::palette::softInk)));
    loader.linkInfo = kit::label(screen, "", {-600, -336}, {50, 28}, kit::outlined(18));
}

/// It covers the picture.
Node& addNotice(Node& screen) {
    Node& notice = kit::card(screen, cardPlace, {380, 290});
    notice.name = "ConnectionNotice";
    kit::icon(notice, "kit/globe", {0, 40}, 128);
    kit::icon(notice, "kit/alert", {54, 0}, 64);
    kit::text(notice, "Trying again...", {0, -78}, {320, 70}, kit::ink(30));
    return notice;
}

} // namespace

void buildContentLoader(Node& kept) {
    ContentSettings settings(Json::load("settings.json")["content"]);
    auto& loader = kept.addChild("AssetsLoadingScript").add<AssetsLoadingScript>(settings);
    loader.node().setSiblingIndex(0);
    Node& screen = kit::shade(loader.node(), "DLC_canvas", kit::palette::cream);
    screen.setActive(false);
    loader.DLC_canvas = screen;
    kit::picture(screen, "menu/loading-cool", {}, canvasSize);
    motions::bob(kit::icon(screen, "menu/pizza-boy", cardPlace, 300).node(), 4, 0.7f);
    addPanel(screen, loader);
    // Added after the picture, at the same place, so that it is drawn over it.
    loader.internetConnectDialogue = addNotice(screen);
    // The lambda may hold the loader by reference, because the button stands beneath the loader's
    // own node.
    kit::closeButton(screen, "clickOnCancelDownload", {584, 306},
                     [&loader] { loader.clickOnCancelDownload(); });
}

} // namespace ladle
