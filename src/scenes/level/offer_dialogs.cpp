/*
 * Builds the offer to extend a level and the one shop dialog that the offer and the auto-serve
 * boost share. The offer is stored in the game before the shop is built, because the shop is then
 * wired through it. The power-ups must already exist for the same reason.
 */
#include "gameplay/boosts/auto_serve_customer_boost.hpp"
#include "gameplay/boosts/power_up.hpp"
#include "gameplay/level/extension_offer.hpp"
#include "gameplay/level/game_manager.hpp"
#include "scenes/kit.hpp"
#include "scenes/level/level_parts.hpp"
#include "scenes/shop_dialog.hpp"

namespace ladle {
namespace {

constexpr Dialog::Pop gentlePop{.peak = 1.1f, .seconds = 0.3f};

void buildOffer(Node& parent, ExtensionOffer& offer) {
    constexpr Vec2 buttonSize{250, 76};
    offer.warningDialogue = kit::dialog(parent, "WarningDialogue", "", {620, 440}, gentlePop);
    Node& panel = offer.warningDialogue->panel();
    kit::sunburst(panel, {0, 76}, 250);
    offer.imageOfAlertDialogue = kit::icon(panel, "kit/clock", {0, 76}, 132);
    // The heading, icon and text are kept in the offer, so the wording here is just a start and
    // can change between time and customers.
    offer.warningHeading = kit::title(panel, "Out of Time!", {0, 208}, 500);
    offer.warningdialogueText =
        kit::text(panel, "Want 40 Seconds More?", {0, -42}, {520, 84}, kit::ink(32));
    kit::textButton(
        panel, "clickOnNoButtonOdWarningDialogue", "No, thanks", {-140, -138},
        [&offer] { offer.clickOnNoButtonOdWarningDialogue(); }, kit::Tone::Red, buttonSize);
    // The price starts at 0; the caption is kept so that the real one can be written later.
    offer.priceOfWarningDialogue = kit::captionOf(kit::pricedButton(
        panel, "clickOnBuyButtonOfWarningDialogue", "kit/gem", 0, {140, -138},
        [&offer] { offer.clickOnBuyButtonOfWarningDialogue(); }, kit::Tone::Green, buttonSize));
}

void buildShop(Node& parent, GameManager& game) {
    Shop& shop = buildShopDialog(parent, gentlePop);
    shop.refreshScreen = [&game] {
        game.showCoins();
        game.showGems();
    };
    // The phase is read when the player closes the shop, not when it is built, since the same
    // dialog can be opened from an offer or during play. The action is set before the close button
    // is made, so both ways out behave alike.
    shop.dialog().backAction = [&game, &shop] {
        if (game.phase() == GameManager::Phase::Offer)
            game.offer->clickOnCrossButtonOfShop();
        else
            shop.clickOnCloseButtonOfWhyAds();
    };
    kit::closeButton(shop.dialog().panel(), "clickOnCrossButtonOfShop", shop.dialog().backAction);
    game.offer->shopDialogue = shop.dialog();
    game.powerUps->autoServe->shopDialogue = shop.dialog();
}

} // namespace

void buildOfferDialogs(Node& parent, GameManager& game) {
    auto& offer = parent.addChild("ExtensionOffer").add<ExtensionOffer>();
    offer.gameManager = game;
    game.offer = offer;
    buildOffer(offer.node(), offer);
    buildShop(offer.node(), game);
}

} // namespace ladle
