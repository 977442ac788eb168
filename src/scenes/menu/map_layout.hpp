#pragma once

#include <string>
#include <vector>

namespace ladle {

class Json;

/// What `map.json` says: the worlds, their restaurants and the energy meter's values.
struct MapLayout {
    /// The street is built in blocks of this many stones, each around one building.
    static constexpr int levelsPerBlock = 10;

    struct Restaurant {
        std::string name;
        /// A sprite of its world's art.
        std::string building;
        int firstLevel = 0;
        int levels = 0;
        /// Needed to play any of its levels.
        int keys = 0;
    };

    struct World {
        std::string name;
        /// The art group.
        std::string art;
        std::vector<Restaurant> restaurants;

        [[nodiscard]] int keys() const { return restaurants.front().keys; }
        [[nodiscard]] std::string sprite(const std::string& id) const { return art + "/" + id; }
    };

    /// A sprite that every world has, `x` from the middle of a block.
    struct Prop {
        std::string sprite;
        float x = 0;
    };

    struct Energy {
        int most = 0;
        int minutesPerPoint = 0;
        int gemsPerPoint = 0;
    };

    /// Throws `AssetError`, also for a gate that asks for more keys than the levels before it give.
    explicit MapLayout(const Json& root);

    Energy energy;
    std::vector<World> worlds;
    /// The blocks of a street take turns among these, back to front.
    std::vector<std::vector<Prop>> blocks;
};

/// Throws `AssetError`, at its place in `map.json`, for a building or a prop that is not drawn.
void checkMapArt(const Json& root);

} // namespace ladle
