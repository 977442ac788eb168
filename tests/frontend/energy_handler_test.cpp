/*
 * Plays the energy meter through the menu, the way a player meets it. A test launches on a
 * prepared save, lets simulated time pass by waiting, leaving or restarting, then compares the
 * labels with the stored values. Missing energy comes back through one countdown whose state is
 * kept in the store, so it has to survive restarts and absences.
 */
#include "data/stocks.hpp"
#include "engine/stage.hpp"
#include "support/menu_test.hpp"

namespace ladle {
namespace {

/// The shipped meter holds 5, at 4 minutes or 2 gems a point.
class EnergyTest : public MenuTest {
protected:
    /// Returns one step after the meter has started.
    void launchWith(int energy, Saved saved = {}) {
        // The two flags mark the first run as done; otherwise the meter would be filled and the
        // given energy lost.
        saved.insert(saved.end(), {{"isLanguageSelected", 1},
                                   {"firstTimeGiveAssets", 1},
                                   {"TotalEnergyOfTheGame", energy}});
        launchOnMap(std::move(saved));
    }

    static int energy() { return SET_GET_TOTAL_ENERGY_OF_GAME.get(); }

    /// What the dialog shows, open or not.
    static std::string countdown() {
        // Relies on the countdown being the last label inside the well; a label added after it
        // would be read instead.
        return stage().scene().find("EnergyDialog")->find("well")->getAll<Label>().back()->text;
    }
};

TEST_F(EnergyTest, OnlyTheFirstRunFillsTheMeter) {
    launchOnMap();
    EXPECT_EQ(textOn("Energy"), "5");
    SUBTRACT_TOTAL_ENERGY_OF_GAME(2);
    game().restart();
    playtest::goToMap(game());
    EXPECT_EQ(textOn("Energy"), "3");
}

TEST_F(EnergyTest, OneCountdownBringsAllTheEnergyBack) {
    launchWith(3);
    // Two points are missing, at 4 minutes each.
    EXPECT_EQ(countdown(), " : 8:00");
    game().wait(1.5);
    EXPECT_EQ(countdown(), " : 7:59");
    // 478.5 seconds have passed, short of the 480 needed. Nothing is paid at the halfway mark:
    // both points arrive together at the end.
    game().wait(477);
    EXPECT_EQ(energy(), 3);
    game().wait(3);
    EXPECT_EQ(textOn("Energy"), "5");
    EXPECT_EQ(countdown(), " : ---");
    EXPECT_EQ(store().getInt("isTimerRunningForEnergy"), 0);
}

TEST_F(EnergyTest, TimeAwayOrClosedCountsAndAFurtherLossAddsToIt) {
    launchWith(4);
    game().away(69);
    // 240 - 69 leaves 171 seconds, and the steps played bring it just below that.
    EXPECT_EQ(countdown(), " : 2:50");
    game().restart(58);
    playtest::goToMap(game());
    // A second restart with no time away shows that the 58 seconds are not taken off twice.
    game().restart();
    playtest::goToMap(game());
    EXPECT_EQ(countdown(), " : 1:50");

    SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    game().restart();
    playtest::goToMap(game());
    EXPECT_EQ(countdown(), " : 6:49") << "eight minutes, less the two that have passed";
    game().away(3600);
    // On return the countdown stands at zero first; the energy is paid by a later tick, which the
    // wait allows for.
    EXPECT_EQ(countdown(), " : 0:00");
    game().wait(1.1);
    EXPECT_EQ(energy(), 5);
}

TEST_F(EnergyTest, NoneOrLessShowsTheTimerOnTheBar) {
    // A negative amount is treated like zero: both show 5 * 4 = 20 minutes, not the 32 that eight
    // missing points would take.
    for (const int stored : {0, -3}) {
        launchWith(stored);
        EXPECT_FALSE(isShown("Energy"));
        EXPECT_EQ(textOn("EnergyTimer"), "20:00");
        game().away(1200);
        game().wait(1.1);
        EXPECT_EQ(textOn("Energy"), "5");
        EXPECT_EQ(energy(), 5);
    }
}

TEST_F(EnergyTest, AnUnreadableTimeCountsAsNow) {
    // Empty, not a number, a number with a tail, the lowest 64-bit value, and one too large for 64
    // bits. In each case no time counts as passed, so the saved 125 seconds show as 2:05.
    for (const char* time : {"", "soon", "12x", "-9223372036854775808", "99999999999999999999"}) {
        launchWith(4, {{"EnergyDownStatus", 4},
                       {"isTimerRunningForEnergy", 1},
                       {"SaveSecStatusForEnergy", 125},
                       {"energyTimeInMiliSecondsToStore", time}});
        EXPECT_EQ(countdown(), " : 2:05") << time;
    }
}

TEST_F(EnergyTest, GemsBuyWhatIsMissingOnce) {
    launchWith(2, {{"TotalGemsOfTheGame", 13}});
    tapAndWait("clickOnBuyEnergyDialogue");
    // Three missing points at 2 gems each make 6, which leaves 7 of the 13. The button then
    // disappears, so the purchase cannot be repeated.
    EXPECT_EQ(textOn("clickOnBuyEnergyButton"), "6");
    tap("clickOnBuyEnergyButton");
    EXPECT_FALSE(isShown("clickOnBuyEnergyButton"));
    EXPECT_EQ(textOn("Gems"), "7");
    EXPECT_EQ(textOn("Energy"), "5");
    EXPECT_THAT(takeEventNames(),
                testing::IsSupersetOf({"get_energy_opened", "buy_energy_from_diamond"}));
}

TEST_F(EnergyTest, TooFewGemsBuyNothing) {
    // One gem short of the price of 6: the button shows a word in place of the price, and tapping
    // it changes neither stock.
    launchWith(2, {{"TotalGemsOfTheGame", 5}});
    tapAndWait("clickOnBuyEnergyDialogue");
    EXPECT_EQ(textOn("clickOnBuyEnergyButton"), "Buy");
    tapAndWait("clickOnBuyEnergyButton");
    EXPECT_EQ(SET_GET_TOTAL_GEMS_OF_GAME.get(), 5);
    EXPECT_EQ(energy(), 2);
}

} // namespace
} // namespace ladle
