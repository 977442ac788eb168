/*
 * Measures the balance of the campaign by letting simulated cooks play it at two speeds, given as
 * the constants below. One run goes through all 140 levels from a new save. The parameterised
 * tests then take each restaurant by itself, and check that a practised cook wins and can buy most
 * cards, that a slow one without cards mostly loses late on, and that idling never wins.
 */
#include "data/items_economy.hpp"
#include "data/restaurants.hpp"
#include "gameplay/level/game_manager.hpp"
#include "playtest/campaign.hpp"
#include "playtest/map_route.hpp"
#include "playtest/status.hpp"
#include "support/app_test.hpp"

namespace ladle {
namespace {

using namespace playtest;
using namespace testing;

constexpr double practised = 0.5;
constexpr double slow = 1.5;

std::string nameOf(const Campaign::Play& play) {
    return std::to_string(play.level) + "-" + std::to_string(play.sub);
}

// Looks at the last play for a loss and at the number of plays for completeness: 140 levels of
// three sub-levels make 420. The assertion needs at least one play.
void expectAllWon(const Campaign& run, int levels) {
    ASSERT_TRUE(run.plays.back().won) << "lost " << nameOf(run.plays.back());
    EXPECT_THAT(run.plays, SizeIs(levels * 3));
}

TEST_F(AppTest, APractisedCookWinsTheWholeCampaignFromANewSave) {
    const Campaign run = playCampaign(game(), 1, 140, practised);
    expectAllWon(run, 140);
    EXPECT_THAT(run.ordered, SizeIs(74));
    EXPECT_EQ(run.served, run.ordered);
    for (const Campaign::Play& play : run.plays)
        EXPECT_THAT(play.seconds, AllOf(Ge(60), Le(150))) << nameOf(play);
}

TEST_F(AppTest, ASlowCookWinsTheFirstSubLevelsOfTheFirstFiveLevels) {
    for (int level = 1; level <= 5; ++level)
        EXPECT_TRUE(playLevel(game(), level, 1, slow).won) << level;
}

/// By table number. None of these seeds set the levels' pars.
class Restaurant : public TestWithParam<int> {
protected:
    // Gathers this table's levels in ascending order, judged by their first sub-level. The driver
    // is a member, so it is already running when this body reads the level data.
    Restaurant() {
        const LevelData& data = ItemsEconomy::instance->orderData;
        for (int level = 1; level <= data.levelCount(); ++level)
            if (data.subLevel(level, 1).table == GetParam())
                levels.push_back(level);
    }

    // Each table gets a seed of its own, table 3 for example 103, so its run is repeatable and
    // independent of the other tables.
    Driver game{{.seed = 100 + static_cast<std::uint64_t>(GetParam())}};
    std::vector<int> levels;
};

TEST_P(Restaurant, IsWonByAPractisedCookWhoArrivesWithNothingAndAffordsMostOfItsCards) {
    const Campaign run = playCampaign(game, levels.front(), levels.back(), practised);
    expectAllWon(run, static_cast<int>(levels.size()));
    // Each dish on the menu was asked for, and made and served at least once.
    Products menu;
    // Read from the level data and not from the run, so a product that is listed but never ordered
    // or served shows up as a difference below.
    for (const int level : levels)
        for (const SubLevel& sub : ItemsEconomy::instance->orderData.subLevelsOf(level))
            for (const Order& order : sub.customers)
                menu.insert(order.begin(), order.end());
    EXPECT_EQ(run.ordered, menu);
    EXPECT_EQ(run.served, menu);

    // What is left to buy costs less than what was bought.
    const int spent = store().getInt("SpentTotalCoins");
    // Enough coins to buy whatever is left when the last level is played again. Had 6000 been
    // spent before and 9000 in the end, the rest would be 3000, which is below 6000 and passes.
    store().setInt("TotalCoins", 10'000'000);
    startLevel(game, levels.back(), 3);
    game.restart();
    playCampaign(game, levels.back(), levels.back(), practised);
    EXPECT_LT(store().getInt("SpentTotalCoins") - spent, spent);
}

TEST_P(Restaurant, BeatsASlowCookWithNoCardsInMostOfItsLateThirdSubLevels) {
    const auto isLost = [this](int level) { return !playLevel(game, level, 3, slow).won; };
    // Three losses in the last five levels are enough. A table needs at least five levels for this
    // range to be valid.
    EXPECT_GE(std::count_if(levels.end() - 5, levels.end(), isLost), 3);
}

TEST_P(Restaurant, HasNoSubLevelThatIsWonByDoingNothing) {
    for (const int level : levels)
        for (int sub = 1; sub <= 3; ++sub) {
            startLevel(game, level, sub);
            const GameManager& play = *levelInPlay();
            // Goes forward in steps of 5 seconds, for at most 900 seconds. The only taps are those
            // that deal with interruptions; no dish is touched.
            for (int seconds = 0; seconds < 900 && !play.isGameCompleted(); seconds += 5) {
                tapInterruption(game);
                game.wait(5);
            }
            // Checked apart from the phase, because a level that is still running isn't Won either
            // and would pass the next line.
            EXPECT_TRUE(play.isGameCompleted()) << level << "-" << sub;
            EXPECT_NE(play.phase(), GameManager::Phase::Won) << level << "-" << sub;
        }
}

INSTANTIATE_TEST_SUITE_P(Each, Restaurant, Range(0, static_cast<int>(restaurantNames.size())),
                         [](const auto& table) {
                             // Table numbers index restaurantNames directly, which is why the
                             // range ends at its size.
                             return std::string(restaurantNames[std::size_t(table.param)]);
                         });

} // namespace
} // namespace ladle
