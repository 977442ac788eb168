#pragma once

#include "data/economy_table.hpp"
#include "data/level_data.hpp"
#include "data/stocks.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ladle {

/// The designers' economy values, the level data and the level selected on the map. The App owns
/// it. Prices and timers are the rows of `data/economy_table.hpp`, currencies and boosts those of
/// `data/stocks.hpp`.
class ItemsEconomy {
public:
    static inline ItemsEconomy* instance = nullptr;

    /// What `coinsForWatchVideo` answers when the video doubles the level's coins.
    static constexpr int videoDoublesCoins = 2;

    /// Reads `economy.json`, `settings.json` and `GameData.json`; throws at the first mistake.
    ItemsEconomy();
    ~ItemsEconomy();
    ItemsEconomy(const ItemsEconomy&) = delete;
    ItemsEconomy& operator=(const ItemsEconomy&) = delete;

    /// Reads `GameData.json` again. The selected level stays as it is.
    void LoadLevelsData();
    /// Selects a sub-level; both numbers count from 1.
    void initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel);

    /// The coins that a video adds to a level that earned `coinsEarned`, or `videoDoublesCoins`.
    [[nodiscard]] static int coinsForWatchVideo(int coinsEarned);
    [[nodiscard]] int defaultOf(const EconomyProperty& property) const;

    // The side-target numbers that a burnt item, a binned item and an angry customer report.
    int burnStatusNumber = 0;
    int binStatusNumber = 0;
    int customerAngryStatusNumber = 0;

    int ICREAM_PRICE = 0;
    int PriceofBrowne = 0;
    float TimeOfPoring = 0; ///< Seconds that a glass takes to fill.
    /// The achievement for heavy spending, whose id is also the key of its reward's flag.
    std::string spentCoinsAchievement;
    CampaignSize campaignSize;
    LevelData orderData;

    // The selected level, as `SubLevel` describes it. It stays until the next selection.
    int levelNumber = 0;    ///< From 1.
    int subLevelNumber = 0; ///< From 0.
    int targetTime = 0;
    int targetDishes = 0;
    int targetThumbsUp = 0;
    int targetCoins = 0;
    int targetKeys = 0;
    int targetCustomerTime = 0;
    int totalCustomerOfLevel = 0;
    int sideTarget = 0;
    int gpNumber = 0;
    std::optional<int> keyNumber; ///< The level's key sub-level, from 0, when it has one.
    std::vector<int> unlockItemNumbers;
    std::vector<Order> levelDataList;

    /// The marker of the screen that last asked for a rewarded video, and so may pay for it.
    std::string checkForWatchVideo = "CheckForRewardedVideo";

private:
    void loadDesignerValues();
    void loadSettings();

    std::unordered_map<std::string_view, int> defaults_;
};

} // namespace ladle
