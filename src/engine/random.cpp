/*
 * Steps a 64-bit state and scrambles it into the draws that `range` and `between` scale to their
 * limits.
 */
#include "engine/random.hpp"

namespace ladle {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::range(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::between(float low, float high) {
    constexpr int mantissaBits = 24;
    // A float holds 24 bits exactly, so the fraction stays below 1.
    return low + (high - low) * float(next() >> (64 - mantissaBits)) / float(1 << mantissaBits);
}

} // namespace ladle
