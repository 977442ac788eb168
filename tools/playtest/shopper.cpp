/*
 * Buys cards as a player would, by tapping. buyCards first asks the saved state whether a purchase
 * is worth it, and opens the upgrade screen only then. From there it buys the best card until none
 * is left, judging by the state of the cards themselves. The way ends on the map, bought or not.
 */
#include "playtest/shopper.hpp"

#include "data/items_economy.hpp"
#include "gameplay/map/level_manager.hpp"
#include "playtest/map_route.hpp"
#include "playtest/screen.hpp"
#include "upgrades/upgrade_items.hpp"
#include "upgrades/upgrade_items_manager.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace ladle::playtest {
namespace {

const UpgradeItemsManager& upgradeScreen() {
    return dynamic_cast<UpgradeItemsManager&>(*LevelManager::instance->upgradeItemManager);
}

bool isWorthBuying(const CardState& state) {
    return state.isAffordable() && state.priceOfUpgrade <= state.offer.price;
}

/// The next card to buy, or null. `stateOf` says where a card stands.
template <class StateOf>
UpgradeItems* bestCard(StateOf stateOf) {
    std::vector cards = upgradeScreen().cardsOf(ItemsEconomy::instance->gpNumber);
    std::erase_if(cards, [&](UpgradeItems* card) { return !isWorthBuying(stateOf(*card)); });
    const auto best = std::ranges::min_element(cards, {}, [&](UpgradeItems* card) {
        const bool isEquipment = card->kind().changesTime() || card->entry.quantityImage;
        // False sorts before true, so equipment comes first and the price decides among equals:
        // equipment at 300 goes before another card at 100.
        return std::pair{!isEquipment, stateOf(*card).priceOfUpgrade};
    });
    return best == cards.end() ? nullptr : *best;
}

CardState asSaved(const UpgradeItems& card) {
    return {card.kind(), upgradeScreen().mapLevel()};
}

CardState asShown(const UpgradeItems& card) {
    return card.state();
}

void buy(Driver& game, const UpgradeItems& card) {
    const int levelsBefore = card.state().levelsBought;
    // A hidden card lies on another page, whose tab is found by the page's own place among its
    // siblings.
    if (!card.node().isShown())
        tapWhenReady(game, "ChangeSprite", card.node().parent()->siblingIndex());
    tapWhenReady(game, card.node().name);
    // A page's cards work out their offers anew when it is first shown.
    if (!isWorthBuying(card.state()))
        return;
    tapWhenReady(game, "clickOnOkButton");
    // Throwing here also keeps the loop in buyCards from trying the same card for ever.
    if (card.state().levelsBought == levelsBefore)
        throw CommandError(fmt::format("the shopper could not buy \"{}\"", card.node().name));
}

} // namespace

void buyCards(Driver& game) {
    if (findShown("clickOnUpgradeButton") && bestCard(asSaved)) {
        tapWhenReady(game, "clickOnUpgradeButton");
        while (const UpgradeItems* card = bestCard(asShown))
            buy(game, *card);
        tapWhenReady(game, "clickOnContineuButton");
    }
    goToMap(game);
}

} // namespace ladle::playtest
