/*
 * Checks the levels that the game ships against the design they are made from. The fixture reads
 * the design from the checkout's `tools/levels`, and the shipped levels come from `ItemsEconomy`.
 * One test makes all levels afresh and compares the text with `GameData.json`; the others check
 * rules of variety and size on the shipped data.
 */
#include "data/items_economy.hpp"
#include "levels/level_maker.hpp"
#include "support/data_fixture.hpp"

#include <gmock/gmock.h>

#include <set>

namespace ladle {
namespace {

using namespace testing;

class ShippedLevels : public DataFixture {
protected:
    const LevelData& shipped() const { return ItemsEconomy::instance->orderData; }

    // Has to stay above `sources_` and `design_`, which are initialised from it in the order of
    // declaration.
    const std::filesystem::path checkout_ = buildFolder() / "../..";
    const Assets sources_{checkout_ / "tools/levels"};
    const levels::Design design_ =
        levels::readDesign(Json::load(sources_, "design.json"), Assets(checkout_ / "assets"));
};

TEST_F(ShippedLevels, AreWhatTheLevelMakerWrites) {
    const auto pars = levels::readPars(Json::load(sources_, "pars.json"));
    // Comparing inside `EXPECT_TRUE` keeps both whole texts out of the failure message.
    EXPECT_TRUE(levels::formatLevels(levels::makeLevels(design_, pars)) ==
                assets().read("GameData.json"))
        << "run make-levels";
}

TEST_F(ShippedLevels, EveryRestaurantMixesItsTargetsLimitsAndSideTargets) {
    for (const levels::Restaurant& restaurant : design_.restaurants) {
        std::set<std::string> kinds;
        std::set<int> sideTargets;
        for (int level = restaurant.firstLevel; level <= restaurant.lastLevel; ++level)
            for (const SubLevel& sub : shipped().subLevelsOf(level)) {
                const std::string target = sub.coins ? "coins" : sub.dishes ? "dishes" : "thumbs";
                kinds.insert(target + (sub.time ? " by the clock" : " by customers"));
                sideTargets.insert(sub.sideTarget);
                // A restaurant's first two levels have no side target: one that starts at level 11
                // may have them from 13.
                EXPECT_TRUE(sub.sideTarget == 0 || level >= restaurant.firstLevel + 2) << level;
            }
        // Three targets, each by the clock and by customers, make six.
        EXPECT_THAT(kinds, SizeIs(6)) << restaurant.table;
        EXPECT_THAT(sideTargets, ElementsAre(0, 1, 2, 3)) << restaurant.table;
    }
}

TEST_F(ShippedLevels, EveryLevelHasOneKeyAndEnoughCustomers) {
    for (int level = 1; level <= shipped().levelCount(); ++level) {
        const auto& subLevels = shipped().subLevelsOf(level);
        EXPECT_EQ(std::ranges::count(subLevels, 1, &SubLevel::keys), 1) << level;
        EXPECT_THAT(subLevels, Each(Field(&SubLevel::customers, SizeIs(Ge(6U))))) << level;
    }
}

} // namespace
} // namespace ladle
