#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ladle {

class Json;

/// The product ids that one customer orders.
using Order = std::vector<std::string>;

/// One sub-level of `GameData.json`. A target of 0 is not played for.
struct SubLevel {
    int time = 0; ///< Seconds; 0 limits the level by its customers instead.
    int dishes = 0;
    int thumbsUp = 0;
    int coins = 0;
    int keys = 0;         ///< Given for winning; 1 marks the level's key sub-level.
    int customerTime = 0; ///< A customer's full patience, in seconds.
    int sideTarget = 0;   ///< 0 none, 1 nothing burns, 2 nothing is binned, 3 nobody gets angry.
    int table = 0;        ///< The restaurant, "GP_NO".
    std::vector<int> unlockItems; ///< Positions in the table's list of unlockable items.
    std::vector<Order> customers; ///< In order of arrival.
};

/// How many levels the map offers, and how many sub-levels of each.
struct CampaignSize {
    int levels = 0;
    int subLevels = 0;
};

/// Every level of the game. Levels and sub-levels are numbered from 1; asking for one that the
/// data lacks throws.
class LevelData {
public:
    static constexpr int tableCount = 10;
    static constexpr int mostDishesInAnOrder = 3;

    LevelData() = default;
    /// Throws, naming the file and the place, when the data is malformed, orders an unknown
    /// product or lacks something that the map offers.
    LevelData(const Json& root, CampaignSize offered);

    [[nodiscard]] int levelCount() const;
    [[nodiscard]] const std::vector<SubLevel>& subLevelsOf(int level) const;
    [[nodiscard]] const SubLevel& subLevel(int level, int sub) const;
    /// The position, from 0, of the level's last key sub-level.
    [[nodiscard]] std::optional<int> keyPosition(int level) const;

private:
    std::vector<std::vector<SubLevel>> levels_;
};

} // namespace ladle
