/*
 * Sells boosts for gems and pays out coins or gems for videos. Pages are switched by showPage
 * alone, while each purchase or reward changes the stock first and then calls showWhatIsOwned,
 * which brings the wallet, the boost counters and the rest of the screen up to date. RewardedGems
 * is a separate offer that pays into the same wallet and refreshes it through its shop.
 */
#include "frontend/shop.hpp"

#include "data/items_economy.hpp"
#include "data/sound_effects.hpp"
#include "engine/log.hpp"
#include "engine/timeline.hpp"
#include "gameplay/boosts/boost_offer.hpp"
#include "gameplay/map/progress.hpp"
#include "services/custom_analytics.hpp"
#include "services/tallyvane.hpp"

namespace ladle {
namespace {

constexpr std::string_view videoMarker = "ShopCheck";

} // namespace

void Shop::onEnable() {
    showPage(Gems);
    showWallet();
}

void Shop::open(Page number) const {
    // The dialog opens first, because enabling the shop shows the Gems page and would replace the
    // page asked for.
    dialog().open();
    showPage(number);
}

void Shop::showPage(Page number) const {
    for (std::size_t page = 0; page < PageCount; ++page) {
        gemsAndCoins[page]->setActive(page == number);
        const std::size_t selectedLook = page == About ? 2 : 0;
        // The sprites come in pairs, selected before unselected, and About has a pair of its own:
        // it uses 2 or 3, the other pages 0 or 1.
        coinsAndGemsImages[page]->sprite = whiteAndBlackSprites[selectedLook + (page != number)];
    }
    if (number == Boosts)
        ShowBoostValues();
}

void Shop::clickOnEnableMode(Page number) const {
    buttonSound.play();
    showPage(number);
}

void Shop::ShowBoostValues() const {
    for (const Item& item : items) {
        const int level = item.kind->unlockLevel;
        item.counter->text = std::to_string(item.kind->stock.get());
        item.unlockNote->text = isLevelReached(level) ? "" : unlockReqString(level);
    }
}

void Shop::BoostPurchase(const Item& boostItem) const {
    buttonSound.play();
    // With too few gems nothing is taken, and the player lands on the page that offers more.
    if (SET_GET_TOTAL_GEMS_OF_GAME.get() < boostItem.priceOfBoost)
        return showPage(Gems);
    SUBTRACT_TOTAL_GEMS_OF_GAME(boostItem.priceOfBoost);
    boostItem.kind->stock.add(1);
    showWhatIsOwned();
}

void Shop::clickOnGetFreeCoins() {
    ItemsEconomy::instance->checkForWatchVideo = videoMarker;
    buttonSound.play();
    log::debug("Reward Given after watch Video");
    Tallyvane::Instance().showRewardedVideoAds(
        whileAlive(*this, [this] { RewardedVideoComplete(); }));
}

void Shop::RewardedVideoComplete() const {
    log::debug("rewardOnRewardedVideo reward Given ");
    // Pays only while the shop's request is the latest one. A video asked for by the main menu
    // sets another marker.
    if (ItemsEconomy::instance->checkForWatchVideo != videoMarker)
        return;
    SET_GET_TOTAL_COINS_OF_GAME.add(coinsForVideo);
    showWhatIsOwned();
    coinsAddSound.play();
}

void Shop::clickOnCloseButtonOfWhyAds() const {
    buttonSound.play();
    popDownSound.play();
    // Time returns to normal speed, whatever scale was set before.
    timeline().scale = 1;
    dialog().close();
}

void Shop::showWhatIsOwned() const {
    showWallet();
    ShowBoostValues();
    refreshScreen();
}

void Shop::showWallet() const {
    textForCoins->text = std::to_string(SET_GET_TOTAL_COINS_OF_GAME.get());
    textForGems->text = std::to_string(SET_GET_TOTAL_GEMS_OF_GAME.get());
}

void RewardedGems::onCreate() {
    _rewardText->text = "+" + std::to_string(GemsOnRewardedVideo);
}

void RewardedGems::onClick() {
    // The reward comes after the video, so the callback is tied to the life of this offer.
    Tallyvane::Instance().showRewardedVideoAds(whileAlive(*this, [this] { pay(); }));
}

void RewardedGems::pay() const {
    SET_GET_TOTAL_GEMS_OF_GAME.add(GemsOnRewardedVideo);
    shop->showWhatIsOwned();
    coinsAddSound.play();
    CustomAnalytics::logDesignEvent("ad_reward_gems");
    // The offer hides once it has paid, and the thanks take over.
    node().setActive(false);
    thanks->setActive(true);
    CustomAnalytics::logDesignEvent("Ad_finished");
}

} // namespace ladle
