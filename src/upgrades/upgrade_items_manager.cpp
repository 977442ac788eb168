/*
 * Runs the selection, the purchase and the markers of the upgrade screen. A click on a card
 * selects it and fills the dialog; OK then either buys the selected card or leads to the coin
 * shop. A purchase charges the coins, has the card write its level, and refreshes the cards that
 * share its flags or look. Markers and dialog are redrawn from the cards' cached states whenever
 * the screen is enabled or the balance changes.
 */
#include "upgrades/upgrade_items_manager.hpp"

#include "data/sound_effects.hpp"
#include "data/stocks.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/tutorials/main_menu_tutorial.hpp"
#include "services/custom_analytics.hpp"
#include "upgrades/card_details.hpp"
#include "upgrades/upgrade_items.hpp"

namespace ladle {

// A complete card leaves the selection as it was. A locked one can be selected, but the guide
// hears only of a card on sale.
void UpgradeItemsManager::clickOnItemForUpgrade(UpgradeItems& upgradedItem) {
    if (!upgradedItem.state().isUpgradedComplete)
        select(&upgradedItem);
    if (upgradedItem.state().isOnSale())
        guide::report(guide::Event::CardSelected);
}

// Null clears the selection and empties the dialog.
void UpgradeItemsManager::select(UpgradeItems* card) {
    upgradeItemForRequest_ = card;
    // A new selection overtakes the closing pop of the one before.
    Node& dialog = *details->unlockItemDialogue;
    killTweens(dialog);
    // The closing pop may have been stopped part way, and the cross turned input off; both are
    // restored for the next card.
    dialog.setScale(1);
    dialog.interactive = true;
    showSelection();
}

void UpgradeItemsManager::showSelection() const {
    // Nothing is lost by leaving early, as onEnable calls this again.
    if (!node().isActive())
        return;
    for (const Handle<UpgradeItems>& card : upgradeItems_)
        if (card->face)
            card->face->highlight->setActive(card == upgradeItemForRequest_);
    if (upgradeItemForRequest_)
        details->show(*upgradeItemForRequest_);
    else
        details->showNothing();
}

void UpgradeItemsManager::clickOnOkButton() {
    UpgradeItems* card = upgradeItemForRequest_.get();
    if (!card || !card->state().isOnSale())
        return;
    clickOnItemForUpgrade(*card);
    guide::report(guide::Event::OkPressed);
    if (card->state().isAffordable())
        buy(*card);
    else
        openShop();
}

void UpgradeItemsManager::buy(UpgradeItems& card) {
    // Copied first, because upgradeClickedItem replaces the state that holds the price.
    const int price = card.state().priceOfUpgrade;
    upgradeItemSound.play();
    SUBTRACT_TOTAL_COINS_OF_GAME(price);
    levelManager->showCoins();
    // Heavy spending earns gems.
    levelManager->showGems();
    card.face->marker->setActive(false);
    card.upgradeClickedItem();
    card.face->celebrate();
    refreshRelativesOf(card);

    // The state is already refreshed here: after the first purchase unlockedNumber is 2, which
    // gives 1. A kind that keeps its level number gives 0.
    const int level = card.state().unlockedNumber - 1;
    CustomAnalytics::upgrade_item(card.node().name,
                                  fmt::format("Upgrade:{},TableNo:{}", level, card.tableNumber));
    CustomAnalytics::spent_virtual_currency("coins", price);
    log::debug("{} {} time", card.node().name, level);
}

// Cards with the same flag share their levels, so their state is read again, that of the bought
// card included. Cards that only take their look from it need just a redraw. Neither way runs the
// habits, so no relative takes over the selection.
void UpgradeItemsManager::refreshRelativesOf(const UpgradeItems& bought) const {
    for (const Handle<UpgradeItems>& card : upgradeItems_) {
        if (card->kind().flag(1) == bought.kind().flag(1))
            card->reread();
        else if (card->entry.lookKey == bought.kind().key)
            card->changeGlassUpgradeImages();
    }
    showMarkers();
}

void UpgradeItemsManager::openShop() const {
    openCoinShop();
    CustomAnalytics::logDesignEvent("shop_opened_upgrades");
}

void UpgradeItemsManager::clickOnCrossButtn() {
    buttonSound.play();
    popDownSound.play();
    details->unlockItemDialogue->interactive = false;
    // The card stays selected until the pop ends, so the dialog keeps its content while it closes.
    pop(*details->unlockItemDialogue).then([this] { emptyPanel(); });
}

void UpgradeItemsManager::recommendOption(const UpgradeItems& upgradeItem) {
    showMarkers();
    // Refreshing another card must not redraw the dialog, which shows the selected one.
    if (&upgradeItem == upgradeItemForRequest_.get())
        showSelection();
}

void UpgradeItemsManager::showMarkers() const {
    if (mapLevel() < firstLevel)
        return;
    for (const Handle<UpgradeItems>& card : upgradeItems_)
        if (card->face)
            card->face->marker->setActive(card->state().isAffordable());
}

// Also after the language dialog, behind which the screen is hidden.
void UpgradeItemsManager::onEnable() {
    showMarkers();
    showSelection();
}

// Coins can come in while the screen is open, from the shop over it.
void UpgradeItemsManager::onUpdate(float) {
    const int balance = SET_GET_TOTAL_COINS_OF_GAME.get();
    // The exchange stores the new balance and returns the old one, so a rise from 300 to 800
    // redraws once and the next frame returns here.
    if (std::exchange(totalCoins_, balance) == balance)
        return;
    showMarkers();
    showSelection();
}

} // namespace ladle
