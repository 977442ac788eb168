#pragma once

#include <array>
#include <string_view>

namespace ladle {

/// The restaurants by table number ("GP_NO"). Each name is that of the restaurant's art group and
/// of its layout in `tables/`.
inline constexpr std::array<std::string_view, 10> restaurantNames{
    "steakhouse",  "burger_house", "trattoria",    "dessert_bar",    "breakfast_club",
    "dosa_corner", "skewer_grill", "sweet_bazaar", "shawarma_court", "piazza",
};

/// Throws `std::out_of_range` when there is no such table.
constexpr std::string_view restaurantOf(int table) {
    return restaurantNames.at(static_cast<std::size_t>(table));
}

} // namespace ladle
