/*
 * Reads the designers' values, the campaign settings and the level data at construction, then
 * copies one chosen sub-level at a time into public fields. Settings are read before levels,
 * because `campaignSize` decides how much level data must be present. `instance` is set last, so
 * it stays null when a file makes the constructor throw.
 */
#include "data/items_economy.hpp"

#include "engine/json.hpp"

namespace ladle {

namespace {

// The macro keeps just the first argument of a table row, so a row added to the table also has its
// default read by `loadDesignerValues`.
constexpr EconomyProperty everyProperty[] = {
#define LADLE_ECONOMY_ROW(name, key, field) name,
#include "data/economy_table.inc"
#undef LADLE_ECONOMY_ROW
};

/// Of a price, a time or the number of levels: only a slip of the pen gives more.
constexpr int largestValue = 100'000;

} // namespace

ItemsEconomy::ItemsEconomy() {
    loadDesignerValues();
    loadSettings();
    LoadLevelsData();
    instance = this;
}

ItemsEconomy::~ItemsEconomy() {
    instance = nullptr;
}

void ItemsEconomy::loadDesignerValues() {
    const Json economy = Json::load("economy.json");
    burnStatusNumber = economy["burnStatusNumber"].asInt(1, 3);
    binStatusNumber = economy["binStatusNumber"].asInt(1, 3);
    customerAngryStatusNumber = economy["customerAngryStatusNumber"].asInt(1, 3);
    ICREAM_PRICE = economy["ICREAM_PRICE"].asInt(0, largestValue);
    PriceofBrowne = economy["PriceofBrowne"].asInt(0, largestValue);
    TimeOfPoring = economy["TimeOfPoring"].asSeconds();

    const Json defaults = economy["defaults"];
    for (const EconomyProperty& property : everyProperty)
        defaults_[property.defaultField] = defaults[property.defaultField].asInt(0, largestValue);
}

void ItemsEconomy::loadSettings() {
    const Json settings = Json::load("settings.json");
    spentCoinsAchievement = settings["achievements"]["spentCoins"].asString();
    campaignSize = {.levels = settings["campaign"]["levels"].asInt(1, largestValue),
                    .subLevels = settings["campaign"]["subLevels"].asInt(1, 3)};
}

void ItemsEconomy::LoadLevelsData() {
    // The new data is built whole before it replaces the old, so a mistake in the file leaves
    // `orderData` as it was.
    orderData = LevelData(Json::load("GameData.json"), campaignSize);
}

void ItemsEconomy::initializeData(int levelNumberFromLevel, int subLevelNumberFromLevel) {
    // Throws for an unknown level or sub-level before a field has changed, so a failed selection
    // leaves the previous one whole. What follows copies out of `sub`, which is why reloading
    // `orderData` later does not disturb the selection.
    const SubLevel& sub = orderData.subLevel(levelNumberFromLevel, subLevelNumberFromLevel);
    levelNumber = levelNumberFromLevel;
    // Sub-level 2 is kept as 1, which makes it comparable with `keyNumber`.
    subLevelNumber = subLevelNumberFromLevel - 1;
    targetTime = sub.time;
    targetDishes = sub.dishes;
    targetThumbsUp = sub.thumbsUp;
    targetCoins = sub.coins;
    targetKeys = sub.keys;
    keyNumber = orderData.keyPosition(levelNumber);
    targetCustomerTime = sub.customerTime;
    sideTarget = sub.sideTarget;
    gpNumber = sub.table;
    unlockItemNumbers = sub.unlockItems;
    levelDataList = sub.customers;
    totalCustomerOfLevel = static_cast<int>(levelDataList.size());
}

int ItemsEconomy::coinsForWatchVideo(int coinsEarned) {
    constexpr int mostCoinsDoubled = 500;
    constexpr int flatReward = 100;
    if (coinsEarned <= mostCoinsDoubled)
        return videoDoublesCoins;
    // Tops the level's coins up to the next round sum: 1200 is past 1000 but within 1500, so the
    // video adds 300.
    for (const int roundSum : {1000, 1500, 2000})
        if (coinsEarned <= roundSum)
            return roundSum - coinsEarned;
    return flatReward;
}

int ItemsEconomy::defaultOf(const EconomyProperty& property) const {
    return defaults_.at(property.defaultField);
}

} // namespace ladle
