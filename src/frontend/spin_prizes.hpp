/*
 * Holds the daily wheel's prizes as compile-time data, each with its texts, an amount and a plain
 * function that credits it to one stock. The position in `spinPrizes` is the segment number that
 * `restingAngle` turns into degrees, so reordering the table changes which prize a resting angle
 * pays.
 */
#pragma once

#include "data/sound_effects.hpp"
#include "data/stocks.hpp"
#include "gameplay/boosts/boost_kind.hpp"

#include <array>

namespace ladle {

/// What one segment of the daily wheel gives.
struct SpinPrize {
    /// Which counter of the top bar shows it.
    enum class Counter : std::uint8_t { None, Coins, Gems };

    std::string_view name;
    std::string_view picture;
    int amount = 1;
    void (*add)(int amount);
    Counter counter = Counter::None;
    SoundEffect sound = sparckleSound;
};

// The stock is a template argument so that each instance is a bare `void (*)(int)`, as
// `SpinPrize::add` requires.
template <const auto& stock>
void addTo(int amount) {
    stock.add(amount);
}

constexpr SpinPrize gemPrize(int gems, std::string_view picture, SoundEffect sound) {
    return {"Gems", picture, gems, addTo<SET_GET_TOTAL_GEMS_OF_GAME>, SpinPrize::Counter::Gems,
            sound};
}

constexpr SpinPrize coinPrize(int coins, std::string_view picture) {
    return {"Coins", picture, coins, addTo<SET_GET_TOTAL_COINS_OF_GAME>, SpinPrize::Counter::Coins};
}

template <const BoostKind& boost>
constexpr SpinPrize boostPrize() {
    // Counter and sound keep their defaults, so claiming a boost shows neither the coin nor the
    // gem flight.
    return {boost.title, boost.icon, 1, addTo<boost.stock>};
}

/// By segment, clockwise.
inline constexpr std::array<SpinPrize, 8> spinPrizes{{
    gemPrize(20, "spin/gems-0", coinsAddSound),
    boostPrize<StoveBoost>(),
    coinPrize(500, "spin/coins-1"),
    boostPrize<StoveInstantBoost>(),
    boostPrize<DoubleCoinsBoost>(),
    boostPrize<CustomerBoost>(),
    gemPrize(30, "spin/gems-1", sparckleSound),
    coinPrize(300, "spin/coins-0"),
}};

} // namespace ladle
