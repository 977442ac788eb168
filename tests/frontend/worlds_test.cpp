/*
 * Checks the way between the two worlds of the map and what the map shows when it opens. Each test
 * launches on a save made by reached(level), sometimes with a number of keys, and then judges the
 * nodes on screen by name, parent or bounds. Travel takes game time, so the waits decide which
 * world is in view.
 */
#include "data/stocks.hpp"
#include "playtest/screen.hpp"
#include "support/menu_test.hpp"

namespace ladle {
namespace {

using WorldsTest = MenuTest;

TEST_F(WorldsTest, OneKeyTooFewKeepsAWorldShut) {
    launchOnMap(reached(41, {{"KeyValueOfResturent", 27}}));
    tapAndWait("loadWorld");
    EXPECT_THAT(playtest::shownTexts(),
                testing::Contains(testing::StartsWith("You need 28 keys to open this world")));
    // A permitted journey is over after about 5 seconds, so still seeing World 1 after 6 shows
    // that none began.
    game().wait(6);
    EXPECT_TRUE(isShown("World 1"));
}

TEST_F(WorldsTest, TheSignsLeadThereAndBackAndTheFirstVisitPaysOnce) {
    launchOnMap(reached(41, {{"KeyValueOfResturent", 28}}));
    tap("loadWorld");
    // The old world stays beneath the loading screen until about 5 seconds, then both go together.
    game().wait(4.9);
    EXPECT_TRUE(isShown("Loading") && isShown("World 1"));
    game().wait(0.2);
    EXPECT_FALSE(isShown("Loading") || isShown("World 1"));
    EXPECT_TRUE(playtest::isTappable(*playtest::findShown("Level 41")));
    EXPECT_EQ(textOn("Gems"), "5");

    tap("loadWorld");
    game().wait(5.1);
    EXPECT_TRUE(isShown("World 1"));
    // Level 41 lies in the second world, so this is another visit. The 5 gems are not paid again,
    // and the 28 keys are a threshold, not a price.
    playtest::openTargetScreen(game(), 41);
    EXPECT_EQ(SET_GET_TOTAL_GEMS_OF_GAME.get(), 5);
    EXPECT_EQ(GET_KEYS.get(), 28);
}

TEST_F(WorldsTest, TheMapOpensWhereThePlayerIsWithBalloonsThereAndLocksAhead) {
    launchOnMap(reached(65));
    game().step();
    EXPECT_TRUE(playtest::isTappable(*playtest::findShown("Level 65")));
    EXPECT_EQ(playtest::findShown("Balloons")->parent()->name, "steakhouse");
    EXPECT_EQ(playtest::findShown("lock")->parent()->name, "skewer-grill");
    // Index 1 asks for a second match: one building in view has balloons and one has a lock.
    EXPECT_FALSE(playtest::findShown("Balloons", 1) || playtest::findShown("lock", 1));
}

/// The names on the buildings of the world in view: a building bears balloons, and its name as a
/// label.
std::vector<const Node*> buildingNames() {
    std::vector<const Node*> names;
    for (const Node* node : playtest::shownNodes())
        if (node->parent() && node->parent()->find("Balloons") && node->get<Label>())
            names.push_back(node);
    return names;
}

TEST_F(WorldsTest, TheMapOpensWithTheButtonsOnTheLeftClearOfEveryBuildingsName) {
    // Where the player's stone in the middle would leave a building's name beneath the buttons.
    for (const int level : {10, 41, 50, 51, 91, 130}) {
        SCOPED_TRACE(level);
        launchOnMap(reached(level));
        game().step();
        for (const Node* button : playtest::findShown("SideButtons")->children())
            for (const Node* name : buildingNames())
                EXPECT_FALSE(button->worldBounds().overlaps(name->worldBounds())) << button->name;
        // A save that has just reached 41 opens on World 1, where that level's stone is not in
        // view.
        if (level != 41)
            EXPECT_TRUE(playtest::isTappable(*playtest::findShown(numbered("Level ", level))));
    }
}

} // namespace
} // namespace ladle
