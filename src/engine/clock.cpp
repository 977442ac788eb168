/*
 * Works out local time from two virtual readings, UTC milliseconds and the offset, so real and
 * simulated clocks share the arithmetic.
 */
#include "engine/clock.hpp"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace ladle {
namespace {

// 719,162 days of 86,400,000 milliseconds each.
constexpr std::int64_t millisecondsFromYear1To1970 = 62'135'596'800'000;

} // namespace

std::int64_t WallClock::localMilliseconds() const {
    return unixMilliseconds() + utcOffsetMilliseconds() + millisecondsFromYear1To1970;
}

std::string WallClock::format(const char* pattern) const {
    const std::time_t localSeconds = (unixMilliseconds() + utcOffsetMilliseconds()) / 1000;
    std::tm fields{};
    // The offset is already added, so the fields are split as UTC; localtime_r would add it again.
    gmtime_r(&localSeconds, &fields);
    std::array<char, 128> text{};
    // strftime gives 0 when the text does not fit, which makes the result empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::int64_t SystemClock::unixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::utcOffsetMilliseconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return std::int64_t{fields.tm_gmtoff} * 1000;
}

std::int64_t SimulatedClock::unixMilliseconds() const {
    return start_ + std::llround(elapsed_ * 1000);
}

} // namespace ladle
