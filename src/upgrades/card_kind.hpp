#pragma once

#include "data/economy_table.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ladle {

/// Two numbers that the detail dialog shows as "from → to".
struct Change {
    int from = 0;
    int to = 0;
};

/// One paid level of a card.
struct CardLevel {
    int price = 0;
    /// What the purchase adds to the card's value; negative for a time that it shortens.
    int effect = 0;
    /// What the dialog promises, counted from the present value. It need not be the effect.
    Change advantage{};
    Change quantity{1, 1};
};

/// The rules of one upgrade card: a row of `cardKinds()`. What it is called and looks like is up
/// to each window that holds it.
struct CardKind {
    enum class Family : std::uint8_t { Ingredient, Coins, Stove, Machine, Plates, KeyOnly };
    /// Stars count the levels; a badge only marks the end.
    enum class Style : std::uint8_t { Stars, Badge };
    enum class Habit : std::uint8_t {
        None,
        RefreshesWhenShown,
        /// Refreshes, then selects itself, each time its page is shown.
        SelectsWhenShown,
        SelectsWhenRefreshed,
    };

    struct Lock {
        /// The map level that must be reached.
        int level = 1;
        /// The level that the lock text names.
        int named = 1;
    };

    /// While `mapLevel` is selected, the first level costs all the player's coins but `leaves`.
    struct Discount {
        int mapLevel = 0;
        int leaves = 0;
    };

    /// A saved number that each purchase raises by one.
    struct Counter {
        std::string_view key{};
        int start = 0;
    };

    std::string_view name;
    Family family;
    Lock lock;
    Style style;
    /// Followed by a level's number, the flag from which the stations take their looks.
    std::string_view key;
    /// Before `key`, for a card that counts its own levels apart from its machine's.
    std::string_view keyPrefix{};
    /// The price or time that a purchase changes, when there is one.
    EconomyProperty value{};
    std::array<CardLevel, 3> levels{};
    int paidLevels = 2;

    EconomyProperty burningTime{};
    int burningGain = 0;
    Discount discount{};
    /// Written along with the card's own flag, under the same number.
    std::string_view secondKey{};
    Counter counter{};
    Habit habit = Habit::None;
    /// Its station writes flag 0 when it is first played; until then no discount or habit applies.
    bool awaitsFirstStation = false;
    /// Its level number stays 1 once it is bought, which analytics hears of.
    bool keepsLevelNumber = false;

    /// The key that holds 1 once `level`, counted from 1, is bought.
    [[nodiscard]] std::string flag(int level) const;
    [[nodiscard]] bool changesTime() const {
        return family == Family::Stove || family == Family::Machine;
    }
};

[[nodiscard]] std::span<const CardKind> cardKinds();
/// Null for an unknown name.
[[nodiscard]] const CardKind* findCardKind(std::string_view name);

} // namespace ladle
