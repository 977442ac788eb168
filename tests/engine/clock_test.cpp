/*
 * Checks how clocks turn Unix milliseconds into local time and add up simulated steps.
 */
#include "engine/clock.hpp"

#include <gtest/gtest.h>

namespace ladle {
namespace {

// The moment is 17:00:00.250 UTC on the last day of 1999, which seven hours' offset turns into
// midnight. 730,119 days lie between the start of year one and that day.
TEST(WallClock, LocalTimeCountsFromYearOneInItsZone) {
    struct NewYearInBangkok final : WallClock {
        std::int64_t unixMilliseconds() const override { return 946'659'600'250; }
        std::int64_t utcOffsetMilliseconds() const override { return 7 * 3'600'000; }
    } clock;
    EXPECT_EQ(clock.format("%m/%d/%Y %H:%M"), "01/01/2000 00:00");
    EXPECT_EQ(clock.localMilliseconds(), 730'119 * 86'400'000LL + 250);
}

// A step is 16.67 ms. Cutting each to 16 would end at 57,605, where 60 seconds after a start at 5
// must give 60,005.
TEST(WallClock, SimulatedStepsLoseNoTimeToRounding) {
    SimulatedClock clock(5);
    for (int step = 0; step < 3600; ++step)
        clock.advance(1.0 / 60);
    EXPECT_EQ(clock.unixMilliseconds(), 60'005);
}

} // namespace
} // namespace ladle
