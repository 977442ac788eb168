/*
 * Adds the boost buttons to the target details and builds the one shop of the menu. The shop is
 * handed to the menu's interface, the energy handler, the boosts and the upgrades, so each can
 * open the same dialog. The target details, the upgrade manager and the other menu parts must
 * exist before this runs.
 */
#include "frontend/energy_handler.hpp"
#include "frontend/main_menu_ui.hpp"
#include "gameplay/boosts/boosts.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/target_screen.hpp"
#include "scenes/boost_parts.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/shop_dialog.hpp"
#include "upgrades/upgrade_items_manager.hpp"

namespace ladle {
namespace {

constexpr Vec2 buttonSize{166, 128};
constexpr float buttonStep = 176;
constexpr float buttonsY = -82;
constexpr Vec2 markPlace{42, -6};

void addBoostButton(Node& panel, BoostsManager& manager, const BoostKind& kind) {
    // The number of buttons added so far is this one's index in the row, which is why the boost
    // joins the list only at the end.
    const float x = kit::inRow(manager.buttons.size(), boostKinds.size(), buttonStep);
    Node& card = kit::card(panel, {x, buttonsY}, buttonSize);
    card.name = kind.name;
    auto& boost = card.add<Boosts>(kind);
    card.add<Button>([&boost] { boost.clickOnBoost(); });
    boost.priceOfBoost = loadBoostPrice(kind.name);
    boost.boostsManager = manager;
    boost.onMark = card.addChild("On");
    kit::picture(*boost.onMark, "shop/chosen", {}, buttonSize);
    boost.picture = kit::icon(card, kind.icon, {0, 17}, 80);
    boost.picture->color = kit::palette::dimmed;
    // The mark itself is kept active, as the "On" node around it decides whether the mark and the
    // chosen frame are seen.
    buildOnMark(*boost.onMark, {54, 34}).setActive(true);
    // The lock and the stock badge share this place, so only one of them should show at a time.
    boost.lock = kit::icon(card, "kit/lock", markPlace, 40).node();
    boost.textForNumberOfBoosts = buildStockBadge(card, markPlace);
    kit::text(card, kind.title, {0, -39}, {148, 26}, kit::ink(18));
    manager.buttons.emplace_back(boost);
}

BoostsManager& buildBoosts(Node& parent, LevelManager& map) {
    auto& manager = parent.addChild("BoostsManager").add<BoostsManager>();
    manager.levelManager = map;
    for (const BoostKind* kind : boostKinds)
        addBoostButton(map.targetDetails->node(), manager, *kind);
    const DialogCloser closer{"clickOnCrossButtn",
                              [&manager](Dialog& dialog) { manager.clickOnCrossButtn(dialog); }};
    manager.bootsDialogue = buildBoostOffer(
        manager.node(), "BoostDialog", [&manager] { manager.clickOnOkButton(); }, closer);
    manager.dialogueInformation = buildLockedBoostNotice(manager.node(), closer);
    return manager;
}

} // namespace

void buildBoostsAndShop(Node& parent, const MenuParts& menu) {
    BoostsManager& boosts = buildBoosts(parent, menu.map);
    Shop& shop = buildShopDialog(parent);
    Dialog& dialog = shop.dialog();
    // Binds the components themselves and not `menu`, which may be gone by the time the player
    // closes the shop.
    dialog.backAction = [&ui = menu.ui, &dialog] { ui.clickOnCrossOfDialogues(dialog); };
    kit::closeButton(dialog.panel(), "clickOnCrossOfDialogues", dialog.backAction);
    // A purchase can change the stocks as well as the coins and gems, so all three are drawn anew.
    shop.refreshScreen = [&map = menu.map, &boosts] {
        map.showCoins();
        map.showGems();
        boosts.showStocks();
    };
    menu.ui.shop = shop;
    menu.energy.shopDialogue = dialog;
    boosts.shop = dialog;
    menu.map.upgradeItemManager->node().get<UpgradeItemsManager>()->openCoinShop = [&shop] {
        shop.open(Shop::Coins);
    };
}

// The shop is looked up when the action runs, so an opener can be made before the shop is built,
// as long as it exists by the first tap. `page` is copied because the parameter ends with this
// call.
kit::Action shopOpener(MainMenuUI& ui, Shop::Page page) {
    return [&ui, page] {
        ui.clickOnAboutUsOrShop(ui.shop->dialog());
        ui.shop->showPage(page);
    };
}

} // namespace ladle
