/*
 * Plays the tutorial as a pupil who taps whatever the pointer shows, and compares the names of the
 * things tapped with the expected order. One test follows the guide from a new save through the
 * first six levels and two visits to the upgrade screen, each step relying on what the steps
 * before it saved. Another arrives at the shop with too few coins. The parameterised test jumps
 * straight to later levels that introduce something, and also requires that following the pointers
 * wins them.
 */
#include "data/game_constants.hpp"
#include "playtest/campaign.hpp"
#include "playtest/map_route.hpp"
#include "playtest/screen.hpp"
#include "playtest/status.hpp"
#include "support/pupil_test.hpp"

namespace ladle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Where customers overlap, the order of the later pointers depends on who orders what.
auto startsWith(const std::vector<std::string>& first) {
    // Cuts the list to the expected length before comparing. {"Friess", "Glass_Soda"} matches
    // {"Friess"}. A list that is too short is padded with empty names instead, and so doesn't
    // match.
    return testing::ResultOf(
        [count = first.size()](std::vector<std::string> names) {
            names.resize(count);
            return names;
        },
        first);
}

class FirstLessonsTest : public PupilTest {
protected:
    // Goes in by way of the map, whereas playOn expects that the level has already been chosen.
    Names play(int level) {
        playtest::enterLevel(game(), level);
        return playOn();
    }

    Names playOn() {
        // The level may still be loading after the tap that chose it, so this waits up to ten
        // seconds for it.
        EXPECT_TRUE(game().waitUntil(playtest::levelInPlay, 10));
        // Gives the level one step to run before its pointers are followed.
        game().step();
        const Names followed = followLessons();
        EXPECT_TRUE(isWon());
        return followed;
    }
};

TEST_F(FirstLessonsTest, EveryPointerUpToTheEndOfTheUpgradeGuideRestsOnTheThingToTapNext) {
    playtest::goToMap(game());
    // The pointers themselves lead into level 1, so playOn is used next and not play.
    EXPECT_THAT(followPointers(), ElementsAre("Level 1", "clickOnPlayButtonOfTargetScreen"));
    EXPECT_THAT(playOn(), ElementsAre("BurgerBunRaw", "BurgerPattyRaw", "BurgerPattyStove",
                                      "BurgerPlate", "Glass_Soda"));
    EXPECT_THAT(play(2), startsWith({"Friess"}));

    playtest::openTargetScreen(game(), 3);
    EXPECT_THAT(followPointers(),
                ElementsAre("clickOnUpgradeButton", "clickOnOkButton", "clickOnContineuButton"));
    // The guided purchase must have reached the save, or level 3 would not have the salad that its
    // pointer shows next.
    EXPECT_TRUE(store().isSet(numbered(GameConstants::unlockChinies_Rice_Salad, 1)));
    EXPECT_THAT(play(3), ElementsAre("BurgerSaladNew"));
    EXPECT_THAT(play(4), ElementsAre("BurgerCheese"));
    // A level without a new lesson must show no pointer at all.
    EXPECT_THAT(play(5), IsEmpty());

    playtest::openTargetScreen(game(), 6);
    EXPECT_THAT(followPointers(), ElementsAre("clickOnUpgradeButton"));
    // The bobbing arrow leads to the second page, where the plate card selects itself.
    tap("clickOnChangeRack");
    EXPECT_THAT(followPointers(), ElementsAre("clickOnOkButton", "clickOnContineuButton"));
    EXPECT_TRUE(store().isSet(numbered(GameConstants::unlockScene2PlateRice, 1)));
    EXPECT_EQ(store().getInt(GameConstants::FirstTimeUpgrade), 11);
    EXPECT_THAT(play(6), IsEmpty());
}

TEST_F(FirstLessonsTest, PointsAtTheFirstBuyButtonWithoutHidingTheCoinsStillNeeded) {
    playtest::startLevel(game(), 2, 1);
    // Level 2 is finished first, so that the target screen of level 3 starts the upgrade guide.
    playOn();
    // Set after the level, whose earnings would otherwise be added to it.
    store().setInt(GameConstants::totalCoins, 10);
    playtest::openTargetScreen(game(), 3);
    EXPECT_THAT(followPointers(), startsWith({"clickOnUpgradeButton", "clickOnOkButton"}));
    // The tap on Buy opened the shop instead, over the dialog that still tells what is missing.
    EXPECT_NE(playtest::findShown("MoreCoins"), nullptr);
    // The coins are untouched, so the tap on Buy took no payment.
    EXPECT_EQ(store().getInt(GameConstants::totalCoins), 10);
}

struct LessonLevel {
    int level;
    // The names that must come first, in order. Pointers after them are not compared.
    std::vector<std::string> pointers;
};

// Uses WithParamInterface because PupilTest already brings GoogleTest's Test class as a base;
// TestWithParam would bring a second one.
class LessonLevelTest : public PupilTest, public testing::WithParamInterface<LessonLevel> {};

TEST_P(LessonLevelTest, IsWonByFollowingItsPointers) {
    // Starts the level directly, so each row can run alone without the levels before it.
    playtest::startLevel(game(), GetParam().level, 1);
    EXPECT_THAT(followLessons(), startsWith(GetParam().pointers));
    EXPECT_TRUE(isWon());
}

// Just the beginning of each level's pointers is listed, enough to cover what the level
// introduces.
const LessonLevel lessonLevels[] = {
    {11, {"PizzaDoughRaw", "PizzaStove", "PizzaBoard", "Pasta", "PastaStove", "PastaPlate"}},
    {13, {"FrozebYogurtRaw", "FrozenYogurtPlate"}},
    {14, {"PizzaVegies"}},
    {15, {"PastaGreenVegies"}},
    {16, {"YogurtAdon"}},
    {17, {"PizzaMeet"}},
    {18, {"PastaTomatoVegies"}},
    {22, {"Cones"}},
    {31,
     {"RawEgg", "EggStove", "RawBacon", "BaconStove", "RawPanCake", "PanCakeStove",
      "PanCakePlate"}},
    {32, {"ButterBread"}},
    {33, {"PanCakeSyrup"}},
    {34, {"Beans"}},
    {35, {"Berries"}},
    {37, {"Brownie"}},
    {41, {"DosaStove", "DosaPlate"}},
    {44, {"GolGappy"}},
    {46, {"AdOn1_2"}},
    {47, {"OnionPlate"}},
    {50, {"AdOn3_2"}},
    {52, {"AdOn2_2"}},
    {61, {"PattyStove", "PattyPlate"}},
    {62, {"FishStove"}},
    {63, {"Cake"}},
    {71, {"ShashlikStove"}},
    {72, {"Chinies_Rice_Stove", "ChiniesRicePlate"}},
    {73, {"Pie"}},
    // The Burger House has used up the first two steps of this level's first lesson.
    {81, {"Jalaibi"}},
    {86, {"AdOn1_3"}},
    {87, {"AdOn4_3"}},
    // Step 14 again on this table, which pointed at the raita in level 87.
    {90, {"AdOn3_3"}},
    {92, {"AdOn2_3"}},
    {121,
     {"ShawarmaBread", "ShawarmaStove", "ShawarmaMeat", "ShawarmaMachineStove", "ShawarmaPlate",
      "MandiRice", "RiceCookerStove", "MandiMeat", "MandiMeatStove", "MandiPlate"}},
    {124, {"AdOn2_4"}},
    {126, {"Hummus"}},
    {127, {"AdOn4_4"}},
};

// The level number becomes the test's name, and GoogleTest refuses duplicate names, so a level can
// have only one row.
INSTANTIATE_TEST_SUITE_P(Level, LessonLevelTest, testing::ValuesIn(lessonLevels),
                         [](const auto& test) { return std::to_string(test.param.level); });

} // namespace
} // namespace ladle
