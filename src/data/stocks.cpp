/*
 * Changes the saved totals in the store and reports some of the changes to analytics. Coins also
 * feed running sums of what was earned and spent, and the spent sum decides when a gem reward
 * falls due.
 */
#include "data/stocks.hpp"

#include "data/items_economy.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "services/custom_analytics.hpp"

namespace ladle {

namespace {

constexpr int heavySpendingCoins = 80'000;
constexpr int heavySpendingGems = 5;

// `spent` is the sum over all purchases: after 79,000 coins, spending 1,000 more reaches 80,000
// and pays. The saved flag blocks every later call.
void rewardHeavySpending(int spent) {
    const std::string& rewardFlag = ItemsEconomy::instance->spentCoinsAchievement;
    if (spent < heavySpendingCoins || store().getInt(rewardFlag) != 0)
        return;
    log::debug("unlocked");
    store().setInt(rewardFlag, 1);
    SET_GET_TOTAL_GEMS_OF_GAME.add(heavySpendingGems);
}

} // namespace

int Total::get() const {
    return store().getInt(key);
}

void Stock::add(int amount) const {
    store().add(key, amount);
    if (!currency.empty())
        CustomAnalytics::earn_virtual_currency(currency, reportsOne ? 1 : amount);
}

void Stock::subtract(int amount) const {
    store().add(key, -amount);
    if (!currency.empty())
        CustomAnalytics::spent_virtual_currency(currency, reportsOne ? 1 : amount);
}

// Unlike `Stock::add`, this tells analytics nothing.
void CoinStock::add(int coins) const {
    store().add(key, coins);
    store().add(SET_GET_TOTAL_EARNED_COINS_OF_GAME.key, coins);
}

void CoinStock::subtract(int coins) const {
    const int spent = store().add(GET_SPENT_COINS.key, coins);
    rewardHeavySpending(spent);
    log::debug("Hello {}", spent);
    store().add(key, -coins);
    CustomAnalytics::spent_virtual_currency("coins", coins);
}

} // namespace ladle
