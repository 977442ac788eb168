/*
 * Checks the lessons that guide a new player, at two depths. TutorialChainTest opens a small
 * level, sends step ids straight to Tutorial::instance and looks at the steps, panels and flags
 * that result. TutorialTest plays the game itself, follows the pointer and checks which items are
 * held back until their lesson comes. Progress through the lessons outlasts a level, so the order
 * of sends, levels and restarts within a test matters.
 */
#include "engine/stage.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/tutorials/new_tutorial.hpp"
#include "gameplay/tutorials/table_lessons.hpp"
#include "gameplay/tutorials/tutorial.hpp"
#include "gameplay/tutorials/tutorial_flags.hpp"
#include "playtest/campaign.hpp"
#include "playtest/map_route.hpp"
#include "playtest/status.hpp"
#include "support/level_fixture.hpp"
#include "support/pupil_test.hpp"

namespace ladle {
namespace {

using namespace GameConstants;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class TutorialChainTest : public LevelFixture {
protected:
    /// The numbers of the steps that sending `id` so many times shows.
    static std::vector<int> send(std::string_view id, int times) {
        std::vector<int> shown;
        for (int sent = 0; sent < times; ++sent) {
            // The step has to be looked up before the id is sent, since sending moves the chain
            // on. An id with no step left is still sent but adds no number, so four sends of "A1"
            // give three numbers.
            if (const TutorialStep* step = nextStepOf(id))
                shown.push_back(step->number);
            Tutorial::instance->sendIDForTutorial(id);
        }
        return shown;
    }

    void playAnyLevel(int sideTarget = 0) {
        play({.dishes = 1,
              .customerTime = 60,
              .sideTarget = sideTarget,
              .customers = numberedOrders(1)});
    }
};

TEST_F(TutorialChainTest, EachStepIsShownOnceAndSharedFlagsAreUsedUpForAll) {
    playAnyLevel();
    EXPECT_THAT(send("A1", 4), ElementsAre(0, 1, 2));
    EXPECT_THAT(send("BU1", 2), ElementsAre(1, 2));
    EXPECT_THAT(send("Fries", 3), ElementsAre(29));
    EXPECT_THAT(send("B1_0", 5), ElementsAre(24, 16, 17, 18));
    EXPECT_EQ(store().getInt(riceToturial), 2);
    for (const std::string_view silent : {"B2_0", "DD1", ""})
        EXPECT_THAT(send(silent, 1), IsEmpty()) << silent;
}

TEST_F(TutorialChainTest, ASideTargetIsExplainedOnceUntilTheNextTap) {
    const std::string rule = "Don't DISPOSE any item!";
    playAnyLevel(2);
    EXPECT_THAT(shownTexts(), Contains(rule));
    game().kitchen->offTutorial();
    EXPECT_FALSE(playtest::findShown("DialogueBar") || playtest::findShown("Overlay"));

    // Side target 2 was explained in the level before, so it now stays silent. Side target 3 is
    // another rule and gets its own explanation.
    playAnyLevel(2);
    EXPECT_FALSE(playtest::findShown("DialogueBar"));
    playAnyLevel(3);
    EXPECT_TRUE(playtest::findShown("DialogueBar"));
}

TEST_F(TutorialChainTest, OnlyStepTwelveUsesThePanelWhereThereIsAPointer) {
    playAnyLevel();
    send("D1", 1);
    EXPECT_FALSE(playtest::findShown("DialogueBar"));
    send("A2_2", 1);
    EXPECT_THAT(shownTexts(), Contains("Tap Here"));
}

class TutorialTest : public PupilTest {
protected:
    // Needs the kitchen scene, where the three items are looked up by name. "Friess" is in none of
    // the expected results: it shows that the lessons of level 1 do not lock more than they will
    // free.
    static Names heldBack() {
        Names names;
        for (const char* name : {"BurgerBunRaw", "BurgerPattyRaw", "Friess"})
            if (!stage().scene().find(name)->takesTaps)
                names.emplace_back(name);
        return names;
    }

    void waitForPointer() { ASSERT_TRUE(game().waitUntil(pointedAt, 20)); }
};

TEST_F(TutorialTest, TheFirstPlayHoldsBackOnlyWhatItsLessonsWillFree) {
    playtest::startLevel(game(), 1, 1);
    EXPECT_THAT(heldBack(), ElementsAre("BurgerBunRaw", "BurgerPattyRaw"));
    waitForPointer();
    EXPECT_THAT(heldBack(), ElementsAre("BurgerPattyRaw"));

    // Left in mid-lesson, the level comes back unlocked and its chain runs a step early.
    game().restart();
    playtest::enterLevel(game(), 1);
    game().step();
    EXPECT_THAT(heldBack(), IsEmpty());
    EXPECT_THAT(followLessons(),
                ElementsAre("BurgerBunRaw", "BurgerPattyRaw", "BurgerPattyStove", "Glass_Soda"));
    EXPECT_TRUE(isWon());
}

TEST_F(TutorialTest, AStepThatWasUsedUpElsewhereHoldsNothingBack) {
    // The flag marks the bun's step as used before the level starts, so the bun is free from the
    // beginning, unlike in the test above.
    launch({{std::string(riceSaladToturial), 1}});
    playtest::startLevel(game(), 1, 1);
    EXPECT_THAT(heldBack(), ElementsAre("BurgerPattyRaw"));
    followLessons();
    EXPECT_TRUE(isWon());
}

TEST_F(TutorialTest, APointerHidesWhileADialogCoversItsTarget) {
    // Three seconds leave time for a pointer to appear, so its absence means that it is hidden and
    // not just late.
    game().wait(3);
    EXPECT_THAT(playtest::shownTexts(), Not(Contains("Tap Here")));
    playtest::goToMap(game());
    waitForPointer();
    EXPECT_EQ(pointedAt()->name, "Level 1");
    EXPECT_THAT(playtest::shownTexts(), Contains("Tap Here"));
}

TEST_F(TutorialTest, TheHandPulsesOverTheUpgradeButtonUntilTheTargetScreenCloses) {
    playtest::startLevel(game(), 4, 1);
    game().restart();
    store().setInt(numbered(isThisLEvelUpgradeClicked, 4), 0);
    playtest::openTargetScreen(game(), 4);
    game().wait(0.3);
    // This reference is read again after the target screen has closed and reopened, so the hand
    // must outlive that.
    const Node& hand = *Tutorial::instance->hand;
    EXPECT_GT(hand.scale.x, 1.1f);
    EXPECT_EQ(playtest::takerAt(hand.worldPosition()), playtest::findShown("clickOnUpgradeButton"));
    EXPECT_TRUE(hand.isShown());

    tap("clickOnCrossButtonOfTargetScreen");
    playtest::openTargetScreen(game(), 4);
    game().wait(0.3);
    EXPECT_FALSE(hand.isShown());
}

} // namespace
} // namespace ladle
