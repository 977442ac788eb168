/*
 * Runs the boost buttons and the dialogs behind them. A tap on a button gives the boost back,
 * tells its unlock level, takes one from the stock or opens the offer, in that order of checks. A
 * confirmed offer adds one to the stock and then takes it by the same path as a stocked boost.
 * What is switched on is written to the store under the boost's `flagKey`, where `PowerUp` looks
 * for it.
 */
#include "gameplay/boosts/boosts.hpp"

#include "data/sound_effects.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/map/progress.hpp"
#include "gameplay/tutorials/tutorial.hpp"
#include "services/custom_analytics.hpp"

namespace ladle {

void Boosts::onStart() {
    unlocked_ = isLevelReached(kind.unlockLevel);
    // A locked boost leaves the key alone, so its free try waits until it unlocks. The key is then
    // set at once, whether or not the player goes on to take the boost.
    isFirstTry_ = unlocked_ && store().getInt(kind.firstUseKey) == 0;
    if (isFirstTry_) {
        store().setInt(kind.firstUseKey, 1);
        Tutorial::instance->MoveHandOnPositionAndClick(node());
    }
    if (unlocked_)
        picture->color = {};
    // `isBuy_` starts out false, so a flag left at 1 would apply a boost whose button shows it as
    // off.
    store().setInt(kind.flagKey, 0);
    SetVisual();
}

void Boosts::SetVisual() const {
    lock->setActive(!unlocked_);
    onMark->setActive(isBuy_);
    textForNumberOfBoosts->text = stockBadgeText(kind.stock.get());
    textForNumberOfBoosts->node().parent()->setActive(unlocked_ && !isBuy_);
}

void Boosts::clickOnBoost() {
    buttonSound.play();
    Tutorial::instance->offTutorial();
    // Comes before the stock check, because switching on the last one leaves a stock of 0, and the
    // next tap must give it back, not open the offer.
    if (isBuy_)
        return unBoostItem();
    if (!unlocked_)
        return boostsManager->showInformation(kind);
    if (kind.stock.get() > 0) {
        boostItem();
        CustomAnalytics::logDesignEvent(kind.events.switchedOn);
    } else {
        boostsManager->clickOnBoosts(*this, isFirstTry_);
        CustomAnalytics::logDesignEvent(kind.events.dialogOpened);
    }
}

// Needs one in stock. `clickOnBoost` checks for it, and `clickOnOkButton` adds it first.
void Boosts::boostItem() {
    if (&kind == &StoveBoost)
        log::debug("Yes Come here");
    store().setInt(kind.flagKey, 1);
    kind.stock.subtract(1);
    boostItemCommon();
    CustomAnalytics::logDesignEvent(kind.events.taken);
}

void Boosts::unBoostItem() {
    store().setInt(kind.flagKey, 0);
    kind.stock.add(1);
    unBoostItemCommon();
}

void Boosts::boostItemCommon() {
    isBuy_ = true;
    SetVisual();
}

void Boosts::unBoostItemCommon() {
    isBuy_ = false;
    SetVisual();
}

void BoostsManager::clickOnBoosts(Boosts& boostItem, bool isFirstTry) {
    levelManager->hideTargetScreen();
    boostedItem_ = boostItem;
    const BoostKind& kind = boostItem.kind;
    bootsDialogue->describe(kind.icon, kind.title, kind.textForStatemt);
    bootsDialogue->ask(isFirstTry ? 0 : boostItem.getPriceOfBoost());
    bootsDialogue->dialogue->open();
    if (isFirstTry)
        Tutorial::instance->MoveHandOnPositionAndClick(*bootsDialogue->getFreeButton);
}

void BoostsManager::showInformation(const BoostKind& locked) const {
    levelManager->hideTargetScreen();
    dialogueInformation.open(locked.icon, locked.unlockLevel);
}

void BoostsManager::clickOnOkButton() {
    clickOnCrossButtn(*bootsDialogue->dialogue);
    if (!bootsDialogue->payOrOpen(*shop))
        return;
    // From an empty stock the count goes 0, 1, 0, as `boostItem` takes the new one straight away.
    increaseBoostNumber();
    levelManager->showGems();
    boostedItem_->boostItem();
}

void BoostsManager::clickOnCrossButtn(Dialog& dialogue) {
    Tutorial::instance->offTutorial();
    buttonSound.play();
    popDownSound.play();
    dialogue.close([this] { levelManager->showTargetScreen(); });
}

void BoostsManager::increaseBoostNumber() const {
    boostedItem_->kind.stock.add(1);
}

void BoostsManager::showStocks() const {
    for (const Handle<Boosts>& button : buttons)
        button->SetVisual();
}

} // namespace ladle
