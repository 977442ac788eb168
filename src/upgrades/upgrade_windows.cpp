// The upgrade screen's windows and rack pages, and what the map asks about their cards.

#include "data/items_economy.hpp"
#include "data/sound_effects.hpp"
#include "engine/animator.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "gameplay/map/level_manager.hpp"
#include "gameplay/tutorials/main_menu_tutorial.hpp"
#include "services/custom_analytics.hpp"
#include "upgrades/upgrade_items.hpp"
#include "upgrades/upgrade_items_manager.hpp"
#include "upgrades/upgrade_panel.hpp"

#include <algorithm>

namespace ladle {

// Builds each window once from its table's layout, hidden and still without tabs; openWindow adds
// those when they are first needed.
void UpgradeItemsManager::loadWindows() {
    for (int table = 0; table < std::ssize(upgradeWindows_); ++table)
        loadWindow(table);
}

void UpgradeItemsManager::loadWindow(int table) {
    ShopLayout layout(table);
    UpgradeWindow& window = upgradeWindows_.at(static_cast<std::size_t>(table));
    window.name = layout.name;
    window.node = shelves->addChild("UpgradeWindow");
    window.node->setActive(false);
    for (ShopLayout::Page& page : layout.pages) {
        Node& rack = window.node->addChild("UpgradeRacks");
        // Racks are stored in page order, and showRack uses one index for both the rack and its
        // tab button, so the two orders must agree.
        window.racks.push_back({page.tab, rack});
        for (ShopCard& card : page.cards) {
            Node& slot = rack.addChild(card.kind->name);
            // The card is moved out of the layout, which is local to this call and is not read for
            // that card again.
            upgradeItems_.emplace_back(slot.add<UpgradeItems>(*this, std::move(card), table));
        }
    }
}

void UpgradeItemsManager::openWindow(int table) {
    // Has to be set before showRack, which reads it with value() and would throw on an empty one.
    openTable_ = table;
    UpgradeWindow& window = upgradeWindows_.at(static_cast<std::size_t>(table));
    // showRack dereferences the tabs, so they must exist by then. Later openings find them in
    // place and skip this step.
    if (!window.tabs)
        furnish(window);
    for (UpgradeItems* card : cardsOf(table))
        card->reread();
    // A card that selected itself behind the scenes may belong to another restaurant.
    const auto& selected = upgradeItemForRequest_;
    // With table 2 open and a card of table 1 selected, this passes null, so no card of another
    // table stays selected here.
    select(selected && selected->tableNumber == table ? selected.get() : nullptr);
    showRack(0);
    for (Node* other : shelves->children())
        other->setActive(other == window.node.get());
    node().setActive(true);
}

// Needs an open table and an index below the number of racks; at() throws otherwise. Every rack is
// hidden first, so exactly one page is left active.
void UpgradeItemsManager::showRack(std::size_t rack) {
    const UpgradeWindow& window = upgradeWindows_.at(static_cast<std::size_t>(openTable_.value()));
    rack_ = rack;
    for (const UpgradeWindow::Rack& other : window.racks)
        other.page->setActive(false);
    window.racks.at(rack).page->setActive(true);
    window.tabs->ChangeSprite(*window.tabs->ChangeButtons.at(rack));
    // With three racks, rack 0 shows just Next, rack 1 both arrows and rack 2 just Previous. A
    // single rack shows neither.
    arrows[Previous]->node().setActive(rack > 0);
    arrows[Next]->node().setActive(rack + 1 < window.racks.size());
}

// The player's way to turn a page. openWindow calls showRack directly, and so skips the sound, the
// logged event and emptyPanel, which comes after it has selected a card.
void UpgradeItemsManager::clickOnChangeRack(std::size_t rack) {
    // Ends the animation that animateFirstArrow may have started on Next.
    for (const Handle<Animator>& arrow : arrows)
        arrow->stop();
    itemTapSound.play();
    showRack(rack);
    emptyPanel();
    CustomAnalytics::logDesignEvent("upgrades_back_forth");
}

void UpgradeItemsManager::animateFirstArrow() {
    arrows[Next]->play();
}

void UpgradeItemsManager::clickOnContineuButton() {
    guide::report(guide::Event::WindowClosed);
    buttonSound.play();
    popDownSound.play();
    // From here until the next openWindow no table is open, and showRack must not be called.
    openTable_.reset();
    node().setActive(false);
    for (Node* window : shelves->children())
        window->setActive(false);
    CustomAnalytics::logDesignEvent("shop_closed_upgrades");
}

bool UpgradeItemsManager::onBack() {
    clickOnContineuButton();
    return true;
}

int UpgradeItemsManager::mapLevel() const {
    return levelManager->levelNumber;
}

std::vector<UpgradeItems*> UpgradeItemsManager::cardsOf(int table) const {
    return upgradeWindows_.at(static_cast<std::size_t>(table)).node->getAll<UpgradeItems>();
}

void UpgradeItemsManager::upgradeAllITemStatus() {
    for (const Handle<UpgradeItems>& card : upgradeItems_)
        card->updateStatusOfUpgrade();
}

// Refreshes each card before asking it, but stops at the first incomplete one, so the cards after
// that keep their old status. Call upgradeAllITemStatus to refresh them all. With no cards the
// answer is true.
bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
    return std::ranges::all_of(upgradeItems_, [](const Handle<UpgradeItems>& card) {
        card->updateStatusOfUpgrade();
        return card->state().isUpgradedComplete;
    });
}

// Looks at one table's cards, that of gpNumber, while shouldUpgradeButtonShow looks at those of
// every table. Both work out a new CardState for the current map level and leave the state kept in
// the cards alone.
bool UpgradeItemsManager::isAnyRecomendationAvailabe() const {
    return std::ranges::any_of(cardsOf(ItemsEconomy::instance->gpNumber), [this](auto* card) {
        return CardState(card->kind(), mapLevel()).isAffordable();
    });
}

bool UpgradeItemsManager::shouldUpgradeButtonShow() const {
    return std::ranges::any_of(upgradeItems_, [this](const Handle<UpgradeItems>& card) {
        const CardState state(card->kind(), mapLevel());
        // Having exactly the price is enough: 100 coins count for a card that costs 100.
        return !state.isUpgradedComplete &&
               SET_GET_TOTAL_COINS_OF_GAME.get() >= state.priceOfUpgrade;
    });
}

} // namespace ladle
