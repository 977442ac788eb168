#pragma once

#include "data/stocks.hpp"

#include <array>
#include <string_view>

namespace ladle {

/// What a boost does to a level, in the order in which the level applies them.
enum class PowerUpNumber : std::uint8_t {
    NoAngryCustomers,
    NoBurning,
    InstantCooking,
    DoubleCoins
};

/// One of the boosts that are switched on before a level.
struct BoostKind {
    struct Events {
        std::string_view switchedOn;
        std::string_view dialogOpened;
        std::string_view taken;
        std::string_view applied;
    };

    /// Its button's name, and its key in `boosts.json`.
    std::string_view name;
    std::string_view icon;
    std::string_view title;
    std::string_view textForStatemt;
    int unlockLevel;
    PowerUpNumber powerUp;
    Stock stock;
    /// Holds 1 once the free first try has been offered.
    std::string_view firstUseKey;
    /// Holds 1 from the tap that switches it on until the level's end.
    std::string_view flagKey;
    /// Counts the levels in which it was used.
    std::string_view counterKey;
    Events events;
};

inline constexpr BoostKind StoveBoost{
    .name = "StoveBoost",
    .icon = "shop/no-burn",
    .title = "No Burning",
    .textForStatemt = "Nothing burns for a whole level.",
    .unlockLevel = 10,
    .powerUp = PowerUpNumber::NoBurning,
    .stock = SET_GET_TOTAL_BOOST_NO_BURN,
    .firstUseKey = GameConstants::noBurnBoostFirstUse,
    .flagKey = GameConstants::autoOfStoves,
    .counterKey = GameConstants::noBurnBoostCounter,
    .events = {"noburn_boost_enable", "NoBurnBoostDialogOpen", "noburn_boost_purchased",
               "NoBurnPowerUpActive"},
};

inline constexpr BoostKind StoveInstantBoost{
    .name = "StoveInstantBoost",
    .icon = "shop/instant-cook",
    .title = "Instant Cooking",
    .textForStatemt = "Food cooks at once for a whole level.",
    .unlockLevel = 12,
    .powerUp = PowerUpNumber::InstantCooking,
    .stock = SET_GET_TOTAL_BOOST_INSTANT_COOK,
    .firstUseKey = GameConstants::instantCookBoostFirstUse,
    .flagKey = GameConstants::instantOfStoves,
    .counterKey = GameConstants::instantCookingBoostCounter,
    .events = {"instantcook_boost_enable", "instantcook_boost_dialog_open",
               "instantcook_boost_purchased", "QuickCookPowerUpActive"},
};

inline constexpr BoostKind CustomerBoost{
    .name = "CustomerBoost",
    .icon = "shop/happy-customers",
    .title = "Happy Customers",
    .textForStatemt = "Nobody gets angry for a whole level.",
    .unlockLevel = 14,
    .powerUp = PowerUpNumber::NoAngryCustomers,
    .stock = SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
    .firstUseKey = GameConstants::noAngryCustomerBoostFirstUse,
    .flagKey = GameConstants::autoOfCustomer,
    .counterKey = GameConstants::noAngryBoostCounter,
    .events = {"cutomer_boost_enable", "cutomer_boost_dialog_open", "cutomer_boost_purchased",
               "HappyPowerUpActive"},
};

inline constexpr BoostKind DoubleCoinsBoost{
    .name = "DoubleCoinsBoost",
    .icon = "shop/double-coins",
    .title = "Double Coins",
    .textForStatemt = "Earn double for a whole level.",
    .unlockLevel = 15,
    .powerUp = PowerUpNumber::DoubleCoins,
    .stock = SET_GET_TOTAL_BOOST_DOUBLE_COINS,
    .firstUseKey = GameConstants::doubleCoinsBoostFirstUse,
    .flagKey = GameConstants::doubleCoins,
    .counterKey = GameConstants::doubleCoinsBoostCounter,
    .events = {"doublecoin_boost_enable", "doublecoin_boost_dialog_open",
               "doublecoin_boost_purchased", "2XCoinsPowerUpActive"},
};

/// As the target screen and the shop show them.
inline constexpr std::array boostKinds{&StoveBoost, &StoveInstantBoost, &CustomerBoost,
                                       &DoubleCoinsBoost};

/// Indexed by `PowerUpNumber`.
inline constexpr std::array boostsByPowerUp{&CustomerBoost, &StoveBoost, &StoveInstantBoost,
                                            &DoubleCoinsBoost};

} // namespace ladle
