/*
 * Ties one card's saved state to its face and to the manager's selection. A refresh reads the
 * state anew, redraws the face, may select the card and then lets the manager update its markers
 * and dialog. Between refreshes the card works from the cached state, which is also what a
 * purchase is based on.
 */
#include "upgrades/upgrade_items.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "gameplay/tutorials/main_menu_tutorial.hpp"
#include "services/custom_analytics.hpp"
#include "upgrades/card_face.hpp"
#include "upgrades/upgrade_items_manager.hpp"

namespace ladle {

using Habit = CardKind::Habit;

// The state is built through kind(), which reads entry, so entry must stay declared before state_.
UpgradeItems::UpgradeItems(UpgradeItemsManager& manager, ShopCard shown, int table)
    : entry(std::move(shown)), tableNumber(table), upgradeItemsManager_(manager),
      state_(kind(), manager.mapLevel()) {}

int UpgradeItems::look() const {
    // Goes down from the last look to the first flag found set; with none set the look is 0.
    int look = CardPicture::lastLook;
    while (look > 0 && !store().isSet(numbered(entry.lookKey, look)))
        --look;
    return look;
}

// A purchase alters the picture only if it sets the very flag that the look is read from. A card
// that follows another card's key, or counts its levels under a prefix, fails the first test.
bool UpgradeItems::improvesLook() const {
    return kind().flag(1) == numbered(entry.lookKey, 1) && entry.picture.changesWithLook();
}

bool UpgradeItems::refreshesWhenShown() const {
    return kind().habit == Habit::RefreshesWhenShown || kind().habit == Habit::SelectsWhenShown;
}

void UpgradeItems::onEnable() {
    // The refresh comes before the click because the manager decides from the cached state whether
    // the card can be selected.
    if (refreshesWhenShown())
        updateStatusOfUpgrade();
    if (kind().habit == Habit::SelectsWhenShown)
        clickOnUpgrade();
}

// Not on creation: a page change empties the dialog after it has shown the page.
void UpgradeItems::onStart() {
    if (!refreshesWhenShown())
        updateStatusOfUpgrade();
}

void UpgradeItems::updateStatusOfUpgrade() {
    if (kind().name == "Chinies_Rice_Salad_Upgrade")
        guide::report(guide::Event::SaladCardRefreshed);
    else if (kind().name == "Chinies_Rice_StoveUpgrade")
        guide::report(guide::Event::StoveCardRefreshed);
    // The state must be new before the click and the markers below, which both read it.
    reread();
    if (kind().habit == Habit::SelectsWhenRefreshed && state_.isAwake)
        clickOnUpgrade();
    upgradeItemsManager_->recommendOption(*this);
}

void UpgradeItems::reread() {
    state_ = CardState(kind(), upgradeItemsManager_->mapLevel());
    changeStatusOfUpgradeItem();
}

void UpgradeItems::changeStatusOfUpgradeItem() const {
    // A downloaded restaurant's art is only sure to be there while its window is open.
    if (upgradeItemsManager_->isWindowOpen(tableNumber))
        face->show(*this);
}

void UpgradeItems::clickOnUpgrade() {
    CustomAnalytics::logDesignEvent(node().name + "_Upgraded");
    log::debug("{} button clicked", node().name);
    upgradeItemsManager_->clickOnItemForUpgrade(*this);
}

void UpgradeItems::upgradeClickedItem() {
    // Counts from levelsBought, not unlockedNumber, which some kinds hold at 1. With one level
    // bought this grants level 2; the refresh then moves the state on, so a further purchase does
    // not grant level 2 again.
    grantLevel(kind(), state_.levelsBought + 1);
    updateStatusOfUpgrade();
}

void UpgradeItems::upgradeComplete(std::string_view itemName, std::string_view currencyName,
                                   int price) {
    log::debug("Upgade Complete::{}: Currency:{}: Price:{}", itemName, currencyName, price);
}

} // namespace ladle
