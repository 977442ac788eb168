#pragma once

#include "engine/json.hpp"

#include <map>

namespace ladle::levels {

/// One restaurant of `design.json`.
struct Restaurant {
    struct Product {
        std::string id;
        /// The level that first orders it.
        int level = 0;
    };
    /// The variants of one dish, or a single drink or side order.
    using Family = std::vector<Product>;

    int table = 0;
    int firstLevel = 0;
    int lastLevel = 0;
    /// A customer's full patience in seconds, at the first level and at the last.
    Vec2 patience;
    std::vector<Family> menu;
    /// By level: positions in the table's list of unlockable stations.
    std::map<int, std::vector<int>> unlocks;
};

struct Design {
    std::uint64_t seed = 0;
    std::vector<Restaurant> restaurants;
};

/// `game` holds the tables' layouts, in which the stations named under "unlocks" are looked up.
Design readDesign(const Json& root, const Assets& game);

} // namespace ladle::levels
