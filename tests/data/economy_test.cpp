/*
 * Checks how prices, timers and stocks are read from the shipped defaults and the save, and which
 * analytics events the stocks send. The tests swap a member of economy.json, restart the data so
 * that it is read anew, and compare the properties with what the store holds. The last test needs
 * none of this, since the video reward depends on the earned sum alone.
 */
#include "support/data_fixture.hpp"

#include <gmock/gmock.h>

#include <regex>

namespace ladle {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Economy : public DataFixture {
protected:
    /// Replaces one member of the shipped `economy.json` by `replacement`.
    void replaceMember(const std::string& field, const std::string& replacement) {
        // The opening quote and the colon make this match the whole member name. The value must be
        // a run of digits; where nothing matches, the text stays as it was.
        const std::regex member('"' + field + "\": \\d+");
        replaceAsset("economy.json",
                     std::regex_replace(assets().read("economy.json"), member, replacement));
    }

    void setDefault(const std::string& field, int value) {
        replaceMember(field, '"' + field + "\": " + std::to_string(value));
        restartData();
    }
};

AnalyticsEvent currencyEvent(std::string name, std::string currency, std::int64_t amount) {
    return {std::move(name), {{std::move(currency), amount}}};
}

TEST_F(Economy, APriceFollowsItsDefaultUntilItIsWritten) {
    setDefault("priceOfFish", 41);
    EXPECT_EQ(PRICE_OF_FISH.get(), 41);

    PRICE_OF_FISH.set(10);
    setDefault("priceOfFish", 42);
    EXPECT_EQ(PRICE_OF_FISH.get(), 10);
    // The price of fish takes its default from priceOfFish but is saved under priceOfSausages.
    EXPECT_EQ(store().getInt("priceOfSausages"), 10);

    // Text under the key does not count as a price, so the property goes back to the default, by
    // now 42.
    store().setString("priceOfSausages", "ten");
    EXPECT_EQ(PRICE_OF_FISH.get(), 42);
}

TEST_F(Economy, SomePropertiesShareAKeyOrBorrowADefault) {
    TIMER_OF_COFFEE_MACHINE.set(77);
    EXPECT_EQ(TIMER_OF_JUICE_SUGER_CANE_MACHINE.get(), 77);

    PRICE_OF_PASTA.set(77);
    EXPECT_NE(PRICE_OF_PASTA_ITALIAN_TABLE.get(), 77);

    // This default feeds the pie timer and not the gol gappy timer, whatever its name suggests.
    setDefault("timerOfgolGappyMaking", 77);
    EXPECT_EQ(TIMER_OF_PIE_MAKING.get(), 77);
    EXPECT_NE(TIMER_OF_GOL_GAPPY_MAKING.get(), 77);
}

TEST_F(Economy, NoTimeReachesZeroWhenEveryCardIsBought) {
// Turns each row of the included table into a check in this test body; rows whose names do not
// start with TIMER check nothing.
#define LADLE_ECONOMY_ROW(name, key, field)                                                        \
    if (std::string_view(#name).starts_with("TIMER"))                                              \
        EXPECT_GT(name.get(), 2) << #name;
#include "data/economy_table.inc"
#undef LADLE_ECONOMY_ROW
    EXPECT_GT(TIMER_OF_COFFEE_MACHINE.get(), 4) << "two cards shorten it";
    EXPECT_GT(TIMER_OF_ICE_CREAM.get(), 6) << "three levels take two seconds each";
}

TEST_F(Economy, AMissingDefaultStopsTheLoad) {
    // Renames the member, so that the name the loader looks for is gone while the file stays valid
    // JSON.
    replaceMember("timerOfJuicer", "\"timerOfJuice\": 5");
    EXPECT_THAT(loadError(), AllOf(HasSubstr("economy.json"), HasSubstr("timerOfJuicer")));
    EXPECT_EQ(ItemsEconomy::instance, nullptr);
}

TEST_F(Economy, StocksAddUpAndOnlyGemsAndEnergyAreReported) {
    SET_GET_TOTAL_GEMS_OF_GAME.add(5);
    SET_GET_TOTAL_GEMS_OF_GAME.add(10);
    SUBTRACT_TOTAL_GEMS_OF_GAME(20);
    SET_GET_TOTAL_ENERGY_OF_GAME.add(3);
    SUBTRACT_TOTAL_ENERGY_OF_GAME(2);
    SET_GET_TOTAL_BOOST_NO_BURN.add(4);
    SUBTRACT_TOTAL_BOOST_NO_BURN(1);

    // 5 + 10 - 20 = -5: a stock may fall below zero. The energy events below carry 1, although 3
    // were added and 2 taken.
    EXPECT_EQ(store().getInt("TotalGemsOfTheGame"), -5);
    EXPECT_EQ(store().getInt("TotalEnergyOfTheGame"), 1);
    EXPECT_EQ(store().getInt("TotalNumberOFNoBurnBoosts"), 3);
    EXPECT_THAT(events_, ElementsAre(currencyEvent("earn_virtual_currency", "gems", 5),
                                     currencyEvent("earn_virtual_currency", "gems", 10),
                                     currencyEvent("spend_virtual_currency", "gems", 20),
                                     currencyEvent("earn_virtual_currency", "energy", 1),
                                     currencyEvent("spend_virtual_currency", "energy", 1)));
}

TEST_F(Economy, CoinsAreCountedAsEarnedAndAsSpent) {
    SET_GET_TOTAL_COINS_OF_GAME.add(100);
    SUBTRACT_TOTAL_COINS_OF_GAME(30);

    EXPECT_EQ(store().getInt("TotalCoins"), 70);
    EXPECT_EQ(store().getInt("totalEarnedCoins"), 100);
    EXPECT_EQ(store().getInt("SpentTotalCoins"), 30);
    // Only the spending is reported; the 100 coins earned leave no event.
    EXPECT_THAT(events_, ElementsAre(currencyEvent("spend_virtual_currency", "coins", 30)));
}

TEST_F(Economy, HeavySpendingGivesGemsOnce) {
    // The total spent decides: 79,999 gives nothing, one more coin makes 80,000 and gives 5 gems,
    // and 160,000 gives no more. The restart after each step shows that the count is kept in the
    // save.
    for (const auto [coins, gems] : {std::pair{79'999, 0}, {1, 5}, {80'000, 5}}) {
        SUBTRACT_TOTAL_COINS_OF_GAME(coins);
        EXPECT_EQ(SET_GET_TOTAL_GEMS_OF_GAME.get(), gems);
        restartData();
    }
}

TEST(VideoReward, DoublesSmallSumsAndRoundsUpLargerOnes) {
    // In the middle rows the reward fills the sum up to the next multiple of 500: 1500 - 1001 =
    // 499, and 0 for 1000, which is one already. Sums of 500 or less give a plain 2, and 2001
    // gives 100.
    for (const auto [earned, reward] : {std::pair{0, 2},
                                        {500, 2},
                                        {501, 499},
                                        {1000, 0},
                                        {1001, 499},
                                        {1999, 1},
                                        {2000, 0},
                                        {2001, 100}})
        EXPECT_EQ(ItemsEconomy::coinsForWatchVideo(earned), reward) << earned;
}

} // namespace
} // namespace ladle
