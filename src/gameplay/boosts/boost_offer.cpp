/*
 * Fills in and settles the offer of a boost for gems, and shows the notice for a locked one. `ask`
 * works out the price and the shortfall and picks the button; `payOrOpen` then acts on those
 * stored figures, so `ask` must come first.
 */
#include "gameplay/boosts/boost_offer.hpp"

#include "data/localization_manager.hpp"
#include "data/localized_text.hpp"
#include "data/sound_effects.hpp"
#include "data/stocks.hpp"
#include "services/custom_analytics.hpp"

#include <algorithm>

namespace ladle {

void BoostOffer::describe(std::string_view icon, std::string_view title,
                          std::string_view statement) const {
    picture->sprite = sprite(icon);
    // The nodes of both labels need a `LocalizedText`.
    heading->node().get<LocalizedText>()->show(title);
    textForStatment->node().get<LocalizedText>()->show(statement);
}

void BoostOffer::ask(int gems) {
    price_ = gems;
    // At a price of 30, a player with 12 gems lacks 18; one with 50 would get -20, which becomes
    // 0.
    missingGems_ = gems == 0 ? 0 : std::max(gems - SET_GET_TOTAL_GEMS_OF_GAME.get(), 0);
    priceText->text = std::to_string(price_);
    textOfInformation->text = std::to_string(missingGems_);
    // For a price of 0 or more, exactly one of the three buttons shows: free, buy, or get gems.
    getFreeButton->setActive(price_ == 0);
    buyBoostButton->setActive(price_ > 0 && missingGems_ == 0);
    buyGemsButton->setActive(missingGems_ > 0);
    moreCoinsRequiredObject->setActive(missingGems_ > 0);
}

bool BoostOffer::payOrOpen(Dialog& shop) const {
    // The shortfall is the one found by `ask`; gems gained since then do not count until it is
    // called again.
    if (missingGems_ > 0) {
        shop.open();
        CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
        return false;
    }
    SUBTRACT_TOTAL_GEMS_OF_GAME(price_);
    powerUpActiveSound.play();
    CustomAnalytics::spent_virtual_currency("gems", price_);
    return true;
}

void LockedBoostNotice::open(std::string_view icon, int unlockLevel) const {
    picture->sprite = sprite(icon);
    text->text = unlockReqString(unlockLevel);
    dialogue->open();
}

std::string unlockReqString(int unlockLevel) {
    return translateWith("Unlocks at Level {}", unlockLevel);
}

std::string stockBadgeText(int stock) {
    return stock > 0 ? std::to_string(stock) : "+";
}

} // namespace ladle
