#pragma once

#include "data/game_constants.hpp"

#include <string_view>

namespace ladle {

/// A saved total that starts at 0 and that the economy only reads.
struct Total {
    std::string_view key;

    [[nodiscard]] int get() const;
};

/// A saved total that the player earns and spends. Spending checks no balance and has no floor:
/// the caller asks first whether the player can pay.
struct Stock : Total {
    /// The name under which analytics hears of each change; empty when it does not.
    std::string_view currency{};
    /// Analytics hears of 1, whatever the amount.
    bool reportsOne = false;

    void add(int amount) const;
    void subtract(int amount) const;
};

/// The coins, of which all that was ever earned and spent is counted too.
struct CoinStock : Total {
    void add(int coins) const;
    /// Gives the gems for heavy spending, once, when they fall due.
    void subtract(int coins) const;
};

inline constexpr CoinStock SET_GET_TOTAL_COINS_OF_GAME{{GameConstants::totalCoins}};
inline constexpr Total SET_GET_TOTAL_EARNED_COINS_OF_GAME{GameConstants::totalEarnedCoins};
inline constexpr Total GET_SPENT_COINS{GameConstants::SpentTotalCoins};
/// The map's level buttons write this total.
inline constexpr Total GET_KEYS{GameConstants::keyValue};

inline constexpr Stock SET_GET_TOTAL_GEMS_OF_GAME{{GameConstants::totalGems}, "gems"};
inline constexpr Stock SET_GET_TOTAL_ENERGY_OF_GAME{{GameConstants::totalEnergy}, "energy", true};
inline constexpr Stock SET_GET_TOTAL_CUPCAKE_OF_GAME{{GameConstants::totalCupCakes}};
inline constexpr Stock SET_GET_TOTAL_BOOST_NO_BURN{{GameConstants::numberOfNoBurnBoosts}};
inline constexpr Stock SET_GET_TOTAL_BOOST_INSTANT_COOK{{GameConstants::numberOfInstantCookBoosts}};
inline constexpr Stock SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY{
    {GameConstants::numberOfCustomerBoosts}};
inline constexpr Stock SET_GET_TOTAL_BOOST_DOUBLE_COINS{{GameConstants::numberOfDoubleCoinsBoosts}};
inline constexpr Stock SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER{
    {GameConstants::numberOfAutoServeCustomerBoosts}};

/// Spends from one stock: `SUBTRACT_TOTAL_GEMS_OF_GAME(5)`.
template <const auto& stock>
void subtractFrom(int amount) {
    stock.subtract(amount);
}

inline constexpr auto SUBTRACT_TOTAL_COINS_OF_GAME = subtractFrom<SET_GET_TOTAL_COINS_OF_GAME>;
inline constexpr auto SUBTRACT_TOTAL_GEMS_OF_GAME = subtractFrom<SET_GET_TOTAL_GEMS_OF_GAME>;
inline constexpr auto SUBTRACT_TOTAL_ENERGY_OF_GAME = subtractFrom<SET_GET_TOTAL_ENERGY_OF_GAME>;
inline constexpr auto SUBTRACT_TOTAL_CUPCAKE_OF_GAME = subtractFrom<SET_GET_TOTAL_CUPCAKE_OF_GAME>;
inline constexpr auto SUBTRACT_TOTAL_BOOST_NO_BURN = subtractFrom<SET_GET_TOTAL_BOOST_NO_BURN>;
inline constexpr auto SUBTRACT_TOTAL_BOOST_INSTANT_COOK =
    subtractFrom<SET_GET_TOTAL_BOOST_INSTANT_COOK>;
inline constexpr auto SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY =
    subtractFrom<SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY>;
inline constexpr auto SUBTRACT_TOTAL_BOOST_DOUBLE_COINS =
    subtractFrom<SET_GET_TOTAL_BOOST_DOUBLE_COINS>;
inline constexpr auto SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER =
    subtractFrom<SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER>;

} // namespace ladle
