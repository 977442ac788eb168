/*
 * Puts a playable level together around a table layout and gives back its controller, which lives
 * on a node of the scene. The controller comes first, then the table, the lessons, the interface
 * and the customers. Builders leave their parts in the GameManager or the UiMAnager, where later
 * builders pick them up, so the order of the calls matters.
 */
#include "scenes/level/gameplay_scene.hpp"

#include "data/items_economy.hpp"
#include "frontend/ui_manager.hpp"
#include "gameplay/level/customer_sender.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/targeted_script.hpp"
#include "scenes/level/level_parts.hpp"
#include "scenes/loading_screen.hpp"
#include "scenes/tables/table_builder.hpp"
#include "scenes/tutorial_builder.hpp"

namespace ladle {
namespace {

// Only the burger screen's bar is kept for showing progress; of the pizza screen just the screen
// itself is wired.
void buildLoadingScreens(Node& parent, UiMAnager& interface) {
    const LoadingScreenParts loading = buildLoadingScreen(parent, LoadingPicture::Burger);
    interface.loading = loading.screen;
    interface.fillLoadingImage = loading.bar;
    interface.Pizzaloading = buildLoadingScreen(parent, LoadingPicture::Pizza).screen;
}

UiMAnager& buildInterface(Node& root, GameManager& game) {
    auto& interface = root.add<UiMAnager>();
    interface.gameManager = game;
    game.uiManager = interface;
    // Has to come before buildPowerUps, which adds its icons to the display stored here. The
    // offers in turn need the auto-serve boost that buildPowerUps stores, to give it the shop.
    buildHeadUpDisplay(root, game, interface);
    buildPauseDialogs(root, interface);
    buildPowerUps(root, game);
    buildOfferDialogs(root, game);
    buildResultDialogs(root, game);
    // Over the dialogs, which give and take what it counts.
    buildWallet(root, game);
    buildLoadingScreens(root, interface);
    return interface;
}

} // namespace

void buildGameplayScene(Node& scene) {
    buildLevel(scene, loadTableLayout(ItemsEconomy::instance->gpNumber));
}

GameManager& buildLevel(Node& scene, const Json& tableLayout) {
    auto& game = scene.addChild("GameManager").add<GameManager>();
    game.restaurantMusic = tableLayout.stringOr("music", "");
    game.sender = game.node().add<CustomerSender>();
    game.sender->gameManager = game;

    Node& room = scene.addChild("Room");
    // Added before the table's node although it is filled last, so that the table is drawn over
    // the guests.
    Node& guests = scene.addChild("Guests");
    game.kitchen = buildTable(tableLayout, room, scene.addChild("Table"), game);
    buildLessons(scene, *game.kitchen, tableLayout);
    const UiMAnager& interface = buildInterface(scene.addChild("UiMAnager"), game);
    buildCustomers(guests, game, interface.targetedScript->targetedIcon->node());
    return game;
}

} // namespace ladle
