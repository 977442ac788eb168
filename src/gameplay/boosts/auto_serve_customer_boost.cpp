/*
 * Handles the in-level button that switches on automatic serving. A tap leads to the free first
 * offer, the locked notice, a boost from the stock or an offer for gems; all but the notice can
 * end in `boostItem`. Offers hold the level by setting the timeline's scale to 0, and accepting or
 * closing one sets it back to 1.
 */
#include "gameplay/boosts/auto_serve_customer_boost.hpp"

#include "data/sound_effects.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "gameplay/boosts/power_up.hpp"
#include "gameplay/level/game_manager.hpp"
#include "services/custom_analytics.hpp"

namespace ladle {
namespace {

constexpr const Stock& stock = SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER;

} // namespace

void AutoServeCustomerBoost::onStart() {
    textForNumberOfBoosts->text = stockBadgeText(stock.get());
    // The stored flag keeps the boost unlocked when a level below 18 is played later.
    isUnlocked_ = powerUp->gameManager->levelNumber >= unlockLevel ||
                  store().isSet(GameConstants::isautoServeCustomersUnlocked);
    if (!isUnlocked_)
        return node().setActive(false);
    store().setInt(GameConstants::isautoServeCustomersUnlocked, 1);
    if (store().getInt(GameConstants::autoServeBoostFirstUse) == 0)
        waitForFirstTap();
}

void AutoServeCustomerBoost::waitForFirstTap() {
    // The free try is used up when it is offered, not when it is taken, so leaving the level now
    // does not bring it back.
    store().setInt(GameConstants::autoServeBoostFirstUse, 1);
    isFreeForUse_ = true;
    HighlightBG->setActive(true);
    timeline().scale = 0;
}

// Under the highlight, the question before leaving would set the level running behind it.
bool AutoServeCustomerBoost::onBack() {
    return isFreeForUse_;
}

void AutoServeCustomerBoost::clickOnPowerUp() {
    buttonSound.play();
    // This comes first because the free offer must not touch the stock or reach the price checks.
    if (isFreeForUse_)
        return FreeBoost();
    popDownSound.play();
    if (!isUnlocked_)
        return showInformation();
    if (isActive_)
        return;
    // A price of 0 marks the free offer's level, so even a player with stock is sent to the dialog
    // and keeps that stock.
    if (stock.get() <= 0 || priceOfPowerUp == 0)
        return openBuyDialogue();
    stock.subtract(1);
    boostItem();
}

void AutoServeCustomerBoost::FreeBoost() {
    timeline().scale = 1;
    // With a price of 0, `BoostOffer::ask` shows the free button and `payOrOpen` subtracts
    // nothing.
    priceOfPowerUp = 0;
    isFreeForUse_ = false;
    HighlightBG->setActive(false);
    // Time was set running above, and opening the dialog stops it again until the player answers.
    openBuyDialogue();
    powerUpActiveSound.play();
    CustomAnalytics::spent_virtual_currency("gems", 0);
}

void AutoServeCustomerBoost::openBuyDialogue() const {
    buyDialogue->describe(icon, "Auto Serve", "Auto Serve Cooked items!");
    buyDialogue->ask(priceOfPowerUp);
    buyDialogue->dialogue->open([] { timeline().scale = 0; });
}

void AutoServeCustomerBoost::showInformation() const {
    powerUp->gameManager->kitchen->offTutorial();
    infoDialogue.open(icon, unlockLevel);
}

void AutoServeCustomerBoost::clickOnOkButton() {
    powerUp->gameManager->kitchen->offTutorial();
    clickOnCrossButtn(*buyDialogue->dialogue);
    // On false the shop has opened instead and nothing was bought. The offer is already closed by
    // then, so the player must tap the boost again after buying gems.
    if (!buyDialogue->payOrOpen(*shopDialogue))
        return;
    powerUp->gameManager->showGems();
    boostItem();
}

void AutoServeCustomerBoost::clickOnCrossButtn(Dialog& dialogue) {
    timeline().scale = 1;
    buttonSound.play();
    popDownSound.play();
    dialogue.close();
}

void AutoServeCustomerBoost::boostItem() {
    timeline().scale = 1;
    isActive_ = true;
    powerUp->autoServePowerUpisActive();
    powerUp->clickOnAutoServePowerUp();
    onMark->setActive(true);
    // The badge is hidden, not renumbered, though its count may just have dropped by one.
    textForNumberOfBoosts->node().parent()->setActive(false);
    CustomAnalytics::logDesignEvent("auto_customer_boost_purchased");
}

void AutoServeCustomerBoost::unBoostItem() {
    // Lets `clickOnPowerUp` act on a tap again.
    isActive_ = false;
    store().setInt(GameConstants::autoServeCustomers, 0);
    Particles->setActive(false);
}

void AutoServeCustomerBoost::dismissDialogs() const {
    buyDialogue->dialogue->dismiss();
    infoDialogue.dialogue->dismiss();
    shopDialogue->dismiss();
}

} // namespace ladle
