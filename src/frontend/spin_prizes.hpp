#pragma once

#include "data/sound_effects.hpp"
#include "data/stocks.hpp"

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

/// By segment, clockwise.
inline constexpr std::array<SpinPrize, 8> spinPrizes{{
    gemPrize(20, "spin/gems-0", coinsAddSound),
    {"No Burning", "shop/no-burn", 1, addTo<SET_GET_TOTAL_BOOST_NO_BURN>},
    coinPrize(500, "spin/coins-1"),
    {"Instant Cooking", "shop/instant-cook", 1, addTo<SET_GET_TOTAL_BOOST_INSTANT_COOK>},
    {"Double Coins", "shop/double-coins", 1, addTo<SET_GET_TOTAL_BOOST_DOUBLE_COINS>},
    {"Happy Customers", "shop/happy-customers", 1, addTo<SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY>},
    gemPrize(30, "spin/gems-1", sparckleSound),
    coinPrize(300, "spin/coins-0"),
}};

} // namespace ladle
