/*
 * Builds the home screen, with a street, a chef, the title and its buttons, and separately the
 * dialog that asks before quitting. Nodes are added from back to front: the street first, then the
 * chef and the title, then the buttons. The screen and the dialog meet in `ui.exitDialogue`, which
 * the Exit button reads when it is tapped, not when it is built. That lets the scene build this
 * screen before the dialog exists, but the dialog must be there by the first tap.
 */
#include "data/sound_effects.hpp"
#include "frontend/effects/turning.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/main_menu_ui.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/menu/street.hpp"
#include "scenes/menu/street_life.hpp"
#include "scenes/motions.hpp"

namespace ladle {
namespace {

// Shared by the title, Play and Exit so that they stay in one column, clear of the chef on the
// left.
constexpr float titleX = 200;

void addStreet(Node& parent, const MapLayout::World& world) {
    // Keep the array's size equal to its entries: a missing one still compiles and leaves a prop
    // with an empty sprite name at x 0.
    const std::array<MapLayout::Prop, 10> props{{{"house-1", 70},
                                                 {"house-0", 236},
                                                 {"house-2", 402},
                                                 {"house-0", 1062},
                                                 {"house-1", 1228},
                                                 {"tree", 560},
                                                 {"furniture", 690},
                                                 {"landmark", 850},
                                                 {"lamp", 985},
                                                 {"tree", 1150}}};
    Node& origin = street::addView(parent, world);
    for (const MapLayout::Prop& prop : props)
        street::addProp(origin, world, prop);
    // This x is 47 to the right of the house at 1062, so the smoke has to be moved along with that
    // house.
    addChimneySmoke(origin, {1109, 208});
}

void addTitle(Node& parent) {
    Node& title = parent.addChild("Title", {titleX, 62});
    // Scales the children too, so places and sizes below are in the title's own units: the 540
    // wide text box covers about 475 on the parent.
    title.setScale(0.88f);
    // Added first so that it turns behind the emblem and the ribbon.
    kit::icon(title, "kit/sunburst", {0, 130}, 420).node().add<RotateInLoop>();
    kit::picture(title, "menu/emblem", {0, 152});
    kit::picture(title, "menu/title-ribbon");
    kit::text(title, "Ladle Lane", {0, 12}, {540, 104}, kit::outlined(84));
    addShine(title, {{0, 9}, {580, 116}});
    addTwinkles(title, {{-150, 150}, {-104, 236}, {142, 190}, {286, 70}});
    motions::bob(title, 4, 4);
}

void addChef(Node& parent) {
    Node& chef = kit::picture(parent, "menu/chef", {-372, -52}).node();
    chef.setScale(1.06f);
    motions::bob(chef, 4, 2.6f);
}

} // namespace

void buildHomeScreen(Node& parent, const MenuParts& menu) {
    addStreet(parent, menu.layout.worlds.front());
    addChef(parent);
    addTitle(parent);
    // Captures the controller itself, not `menu`: the scene's `MenuParts` is a local that is gone
    // by the time anyone taps.
    const auto play = [&home = menu.home] {
        buttonSound.play();
        home.clickOnPlayButton();
    };
    Node& button = kit::iconTextButton(parent, "clickOnPlayButton", "kit/play", "Play",
                                       {titleX, -170}, play, kit::Tone::Green, {340, 110});
    motions::breathe(button, 0.025f, 1.6f);
    kit::textButton(parent, "clickOnAboutUsOrShop", "Exit", {titleX, -284},
                    [&ui = menu.ui] { ui.clickOnAboutUsOrShop(*ui.exitDialogue); }, kit::Tone::Red,
                    {180, 64});
    // Built empty. Right alignment makes a text of any length end at the box's right edge, 544 +
    // 80 = 624.
    menu.ui.gameVersion = kit::label(parent, "", {544, -336}, {160, 30}, kit::outlined(20).right());
}

void buildExitDialog(Node& parent, const MenuParts& menu) {
    MainMenuUI& ui = menu.ui;
    ui.exitDialogue = kit::dialog(parent, "ExitDialog", "Exit", {600, 340});
    Node& panel = ui.exitDialogue->panel();
    kit::text(panel, "Hang up your apron for today?", {0, 40}, {500, 110}, kit::ink(32));
    kit::textButton(
        panel, "clickOnQuitButton", "Exit", {-130, -84}, [&ui] { ui.clickOnQuitButton(); },
        kit::Tone::Red);
    kit::textButton(panel, "clickOnPlayOn", "Play on", {130, -84}, [&ui] { ui.clickOnPlayOn(); });
}

} // namespace ladle
