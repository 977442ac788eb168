/*
 * Pays the player for watching videos from the result screen and decides when its banner appears.
 * A coin video goes from a button through videoFordoubleCoins to RewardedVideoComplete, which acts
 * only if checkForWatchVideo holds this screen's marker at that moment. The button labels and the
 * payout read the same ItemsEconomy rule for the coins of the play, while the replay video leads
 * to a scene change instead of coins.
 */
#include "data/items_economy.hpp"
#include "data/localization_manager.hpp"
#include "data/sound_manager.hpp"
#include "gameplay/level/game_complete.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/level_interface.hpp"
#include "services/custom_analytics.hpp"
#include "services/tallyvane.hpp"

#include <fmt/core.h>

namespace ladle {
namespace {

/// Tells this screen's videos from those of the others.
constexpr std::string_view videoMarker = "GameComplete";

} // namespace

void GameComplete::showBigBanner() {
    Tallyvane::Instance().showBigBanner(AdPosition::BottomRight, AdPosition::BottomRight);
}

// Counts before it tests, so odd counts show the banner: starting from 0, the first and third
// calls show it and the second does not.
void GameComplete::paceBanner() {
    if (++SoundManager::_instance->NoOfPlays % 2 == 1)
        showBigBanner();
}

void GameComplete::labelVideoButtons() const {
    const int rule = ItemsEconomy::coinsForWatchVideo(gameManager->progress.currentCoins);
    for (const Handle<Label>& label : watchVideoText)
        label->text = rule == ItemsEconomy::videoDoublesCoins ? translate("2x Coins")
                                                              : translateWith("{} Coins", rule);
}

void GameComplete::clickOnWatch() {
    // Has to be set before the video starts, because RewardedVideoComplete returns without paying
    // when it finds another marker.
    ItemsEconomy::instance->checkForWatchVideo = videoMarker;
    videoFordoubleCoins();
    CustomAnalytics::logDesignEvent("rewarded_ad_shown_coins_gameplay");
}

void GameComplete::calickOnSkipLevelWatchVedio() {
    CustomAnalytics::logDesignEvent(
        fmt::format("rewardedAd_levelskip_{}", gameManager->levelNumber));
    buttonSound.play();
    videoFordoubleCoins();
}

void GameComplete::videoFordoubleCoins() {
    Tallyvane::Instance().showRewardedVideoAds([this] { RewardedVideoComplete(); });
}

void GameComplete::RewardedVideoComplete() {
    if (ItemsEconomy::instance->checkForWatchVideo != videoMarker)
        return;
    const int coins = gameManager->progress.currentCoins;
    const int rule = ItemsEconomy::coinsForWatchVideo(coins);
    const int reward = rule == ItemsEconomy::videoDoublesCoins ? 2 * coins : rule;
    // The count-up is only for an open dialog; the payment below happens either way.
    if (won.levelCompleteDialogue->isOpen())
        start(countCoinsUpTo(reward));
    // Added before showCoins, which reads the stored total back for its label.
    SET_GET_TOTAL_COINS_OF_GAME.add(reward);
    gameManager->showCoins();
    coinsCountSound.play();
    for (const Handle<Label>& label : watchVideoText)
        label->node().parent()->setActive(false);
}

void GameComplete::DoubleCoinReward() const {
    won.totalCoinsText->text = std::to_string(2 * gameManager->progress.currentCoins);
}

void GameComplete::clickOnReplay() {
    buttonSound.play();
    Tallyvane::Instance().hideBigBanner();
    // The scene is left from the video's callback, so until that runs the player stays on this
    // screen.
    Tallyvane::Instance().showRewardedVideoAds([this] { leaveFor(LevelInterface::gamePlayScene); });
}

void GameComplete::openFacebookPage() const {
    buttonSound.play();
    openLink(Tallyvane::Instance().links.socialPage);
}

} // namespace ladle
