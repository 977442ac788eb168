/*
 * Checks what pausing and leaving do to a running level: its countdown, the patience of seated
 * customers and the scale of the timeline. Each test plays a level through start(), moves it on
 * with run or runUntil and works the dialogs by tapping named buttons. Where a tap or Back press
 * falls relative to a dialog's opening or closing is the point of several tests, so their order
 * must stay.
 */
#include "data/stocks.hpp"
#include "engine/timeline.hpp"
#include "gameplay/level/timer_or_customer.hpp"
#include "support/level_fixture.hpp"

namespace ladle {
namespace {

class PauseTest : public LevelFixture {
protected:
    static constexpr int nothingBurns = 1;

    void start(int level = 5) {
        play({.time = 60,
              .coins = 99,
              .customerTime = 90,
              .sideTarget = nothingBurns,
              .customers = numberedOrders(8)},
             level);
    }

    int secondsLeft() { return scene().getAll<TimerOrCustomer>().front()->left(); }

    void runUntilMenu() {
        runUntil([] { return stage().sceneName() == "Main Menu"; });
    }
};

TEST_F(PauseTest, PausingHoldsTheLevelAndTheClockGoesOnWithAWholeSecond) {
    start();
    run(10.5);
    tap("clickOnPauseButton");
    tap("clickOnContineuButton");
    run(popSeconds);
    ASSERT_NE(shown("PauseDialogue"), nullptr) << "a dialog that is still opening takes no taps";
    const float patience = seated().front()->timeOfCustomer;
    // Back on an open pause dialog must neither ask about leaving nor resume, hence the unchanged
    // patience 20 seconds later.
    pressBack();
    run(20);
    EXPECT_EQ(shown("EnergyDialogue"), nullptr);
    EXPECT_EQ(seated().front()->timeOfCustomer, patience);

    tap("clickOnContineuButton");
    runUntil([&] { return !shown("PauseDialogue"); });
    // At 10.5 seconds the clock shows 50. The half second already begun is not carried over the
    // pause, so reaching 45 takes 5 seconds, not 4.5.
    EXPECT_NEAR(runUntil([&] { return secondsLeft() == 45; }), 5, 0.05);
}

TEST_F(PauseTest, TheBackKeyAsksBeforeLeavingAndThePlayerCanStay) {
    start();
    pressBack();
    run(popSeconds);
    EXPECT_EQ(timeline().scale, 0);
    tap("clickOnContineuButton");
    // This press comes while the pause dialog is still closing and must be ignored.
    pressBack();
    run(2);
    EXPECT_EQ(shown("EnergyDialogue"), nullptr);
    EXPECT_EQ(secondsLeft(), 59);
}

TEST_F(PauseTest, LeavingCostsOneEnergyEvenWithAFailureAboutToShow) {
    start(41);
    // Reports a burnt item against the side target of start(), so a failure is on its way while
    // the player leaves.
    game().setSideTargetStatus(nothingBurns);
    run(2.7);
    tap("clickOnPauseButton");
    run(popSeconds);
    tap("clickOnExitButton");
    run(2 * popSeconds);
    tap("clickOnYesEnergyButton");
    // A repeated Yes must not take a second energy.
    tap("clickOnYesEnergyButton");
    EXPECT_NE(shown("Loading"), nullptr);
    runUntilMenu();
    EXPECT_EQ(SET_GET_TOTAL_ENERGY_OF_GAME.get(), startingEnergy - 1);
    EXPECT_EQ(timeline().scale, 1);
}

TEST_F(PauseTest, AWinInTheStepInWhichThePauseStopsTimeStillGetsItsButtons) {
    start();
    game().progress.currentCoins = 99;
    tap("clickOnPauseButton");
    runUntil([] { return timeline().scale == 0; });
    game().commonThingsOnGameComplete();
    run(10);
    EXPECT_NE(shown("clickOnHome"), nullptr);
}

TEST_F(PauseTest, AResultTakesThePlaceOfAPauseThatWasStillOpening) {
    start();
    // The clock ends at 60 and the result follows 5 seconds later, which gives the pause dialog
    // just 0.2 seconds.
    run(64.8);
    tap("clickOnPauseButton");
    run(2);
    EXPECT_EQ(game().phase(), Phase::Offer);
    EXPECT_EQ(shown("PauseDialogue"), nullptr);
    EXPECT_EQ(timeline().scale, 1);
}

} // namespace
} // namespace ladle
