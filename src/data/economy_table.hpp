#pragma once

#include <string_view>

namespace ladle {

/// A price in coins or a time in whole seconds, which stations read and upgrade cards change.
struct EconomyProperty {
    std::string_view key;          ///< In the store.
    std::string_view defaultField; ///< Under "defaults" in `economy.json`.

    /// The stored value, or the designers' default as long as none was stored.
    [[nodiscard]] int get() const;
    void set(int value) const;

    /// False for the empty property, which a table's row holds when it has no use for the column.
    constexpr explicit operator bool() const { return !key.empty(); }
};

#define LADLE_ECONOMY_ROW(name, key, field) inline constexpr EconomyProperty name{key, field};
#include "data/economy_table.inc"
#undef LADLE_ECONOMY_ROW

} // namespace ladle
