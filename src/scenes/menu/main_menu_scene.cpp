/*
 * Builds the whole main menu from `map.json`. The controllers are created and introduced to one
 * another first; then the screens and dialogs are built, and these store their nodes in the
 * controllers' fields. The guide comes after them because it searches the finished scene for the
 * things it must keep in view. Loading screens and the fade-in veil are added last, so they cover
 * the rest.
 */
#include "scenes/menu/main_menu_scene.hpp"

#include "engine/animator.hpp"
#include "engine/json.hpp"
#include "frontend/energy_handler.hpp"
#include "frontend/initialize_everything.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/main_menu_ui.hpp"
#include "frontend/worlds.hpp"
#include "gameplay/boosts/boosts.hpp"
#include "gameplay/tutorials/new_tutorial.hpp"
#include "scenes/kit.hpp"
#include "scenes/loading_screen.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/motions.hpp"
#include "scenes/service_dialogs.hpp"
#include "scenes/tutorial_builder.hpp"
#include "upgrades/card_details.hpp"

#include <algorithm>
#include <iterator>

namespace ladle {
namespace {

constexpr float fadeInSeconds = 0.25f;

// Ties the controllers together before any screen is built, so the builders and their button
// actions can rely on these links. The energy values come from the map file, not from the
// handler's own defaults.
void introduce(const MenuParts& menu) {
    menu.ui.energyHandler = menu.energy;
    menu.ui.mainMenuScreen = menu.home.node();
    menu.ui.levelSelectionScreen = menu.map;
    menu.home.maineMenuUI = menu.ui;
    menu.home.levelSelection = menu.map;
    menu.map.mainMenu = menu.home;
    menu.worlds.mainMenuUI = menu.ui;
    menu.energy.mainMenuUI = menu.ui;
    menu.energy.energyBuyAndAdd = menu.layout.energy.most;
    menu.energy.energyRefillTimer = menu.layout.energy.minutesPerPoint;
    menu.energy.gemsPerEnergy = menu.layout.energy.gemsPerPoint;
}

/// Over all else, and only once there is a language to ask in.
void buildConsent(Node& scene, MainMenuUI& ui) {
    Node& starter = scene.addChild("Consent");
    // Registered apart from the other content, so that it can be switched on its own.
    ui.Objectsforchqange[LanguageMenu::ConsentContent] = starter;
    ui.consentDialogue = buildPrivacyDialog(scene, starter);
}

void buildLoadingScreens(Node& scene, MainMenuUI& ui) {
    const auto burger = buildLoadingScreen(scene, LoadingPicture::Burger);
    ui.loading = burger.screen;
    ui.fillLoadingImage = burger.bar;
    const auto pizza = buildLoadingScreen(scene, LoadingPicture::Pizza);
    ui.PizzaLoading = pizza.screen;
    ui.PizzaFillLoadingImage = pizza.bar;

    // This component shares the burger screen and its bar with `MainMenuUI`, so both can move the
    // same bar.
    auto& starter = ui.node().add<InitializeEverything>();
    starter.loading = burger.screen;
    starter.fillLoadingImage = burger.bar;
}

/// The scene is drawn once before its first step opens the map; this hides that frame, and
/// keeps taps off it.
void buildFadeIn(Node& scene) {
    Node& veil = kit::shade(scene, "FadeIn", kit::palette::cream);
    // At phase 0 the veil is opaque and takes taps; at 0.5 it is half clear and lets them through;
    // at 1 it is switched off. As the motion does not loop, it stays off.
    const auto fade = [](Node& node, float phase) {
        node.opacity = 1 - phase;
        node.takesTaps = phase == 0;
        node.setActive(phase < 1);
    };
    motions::add(veil, {.name = "fade", .seconds = fadeInSeconds, .loops = false, .pose = fade})
        .play();
}

/// Later ones lie over earlier ones, and take taps first.
void buildDialogs(Node& dialogs, Node& screens, const MenuParts& menu) {
    buildLanguageDialog(dialogs, menu);
    buildTargetScreen(dialogs, menu);
    // Goes under `screens`, not `dialogs`, so it lies below the top bar and the dialogs whatever
    // its position in this list.
    buildUpgradeScreen(screens, menu);
    buildMapDialogs(dialogs, menu);
    buildEnergyDialog(dialogs, menu);
    buildSpinDialogs(dialogs, menu);
    buildBoostsAndShop(dialogs, menu);
    buildExitDialog(dialogs, menu);
}

} // namespace

void buildMainMenuScene(Node& scene) {
    const Json design = Json::load("map.json");
    // Both checks come before the first node is added, so a bad map file throws while the scene is
    // still untouched. The layout goes first, as `checkMapArt` does not itself test for empty
    // lists.
    const MapLayout layout(design);
    checkMapArt(design);
    // Siblings are drawn in the order they are added: the top bar over the screens, and the
    // dialogs over both.
    Node& controllers = scene.addChild("MainMenuUI");
    Node& screens = scene.addChild("Screens");
    Node& topBar = scene.addChild("TopBar");
    Node& dialogs = scene.addChild("Dialogs");
    const MenuParts menu{.layout = layout,
                         .ui = controllers.add<MainMenuUI>(),
                         .home = screens.addChild("Home").add<MainMenu>(),
                         .map = screens.addChild("Map").add<LevelManager>(),
                         .energy = controllers.add<EnergyHandler>(),
                         .worlds = controllers.add<ActiveNewWorld>()};
    introduce(menu);
    // Two more entries of this table are filled elsewhere: `DialogHolder` by `buildLanguageDialog`
    // and `ConsentContent` by `buildConsent`.
    menu.ui.Objectsforchqange[LanguageMenu::FirstContent] = screens;
    menu.ui.Objectsforchqange[LanguageMenu::SecondContent] = topBar;

    buildHomeScreen(menu.home.node(), menu);
    buildMapScreen(menu.map.node(), menu);
    buildTopBar(topBar, menu);
    buildDialogs(dialogs, screens, menu);
    buildConsent(scene, menu.ui);
    NewTutorial& pointer = buildGuide(scene, design["pointers"]);
    // Finds just what is in the scene by now, so anything with cards or boosts has to be built
    // above this line.
    for (const CardDetails* details : scene.getAll<CardDetails>())
        std::ranges::copy(details->figures(), std::back_inserter(pointer.keepInView));
    // The target screen's boosts, above the Play button that the first lesson points at.
    for (Boosts* boost : scene.getAll<Boosts>())
        pointer.keepInView.emplace_back(boost->node());
    buildLoadingScreens(scene, menu.ui);
    buildFadeIn(scene);
}

} // namespace ladle
