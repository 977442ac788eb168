/*
 * Feeds small, handwritten campaigns to the level loader and checks what a selected sub-level
 * hands to the economy, and which mistakes stop the load. One valid sub-level serves as the
 * pattern, and the tests spoil a copy of it one spot at a time. Each error must name the data file
 * or the faulty part.
 */
#include "engine/json.hpp"
#include "support/data_fixture.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace ladle {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string plainSubLevel = R"([{"Time": 60, "Dishes": 2, "Thumbs Up": 3, "Coins": 40,
    "Key": 0, "Customer Time": 50, "Side Target Number": 1, "GP_NO": 9, "Unlock Items": [7, 4],
    "Customers": [{"Order 2": "B2", "Order 1": "A1"}, {"Order 1": "DR"}]}])";

// Changes only the first place where the old text occurs. Text that does not occur makes replace
// throw, so a stale pattern cannot pass unnoticed.
std::string subLevelWith(std::string_view old, std::string_view replacement) {
    std::string text = plainSubLevel;
    return text.replace(text.find(old), old.size(), replacement);
}

class Levels : public DataFixture {
protected:
    /// Two levels of two sub-levels, of which the second level's are given.
    void writeLevels(const std::string& secondLevel) {
        replaceAsset("settings.json", R"({"campaign": {"levels": 2, "subLevels": 2},
                                          "achievements": {"spentCoins": "spender"}})");
        const std::string key = subLevelWith(R"("Key": 0)", R"("Key": 1)");
        // The null fills place 0, so that levels count from 1. The first level is an object with
        // its members out of alphabetical order, to show that sub-levels go by their order in the
        // text.
        replaceAsset("GameData.json",
                     fmt::format(R"({{"Levels": [null, {{"z": {0}, "y": {1}, "x": {1}}}{2}]}})",
                                 plainSubLevel, key,
                                 secondLevel.empty() ? "" : ", [" + secondLevel + "]"));
    }
};

TEST_F(Levels, SelectingASubLevelCopiesItsParametersAndOrders) {
    writeLevels(plainSubLevel + "," + plainSubLevel);
    restartData();
    ItemsEconomy& economy = data_->economy;
    economy.initializeData(1, 1);

    // The level keeps its number, but the sub-level is held as an index from 0, so sub-level 1
    // becomes 0.
    EXPECT_EQ(std::tie(economy.levelNumber, economy.subLevelNumber), std::tuple(1, 0));
    EXPECT_EQ(std::tie(economy.targetTime, economy.targetDishes, economy.targetThumbsUp,
                       economy.targetCoins, economy.targetKeys),
              std::tuple(60, 2, 3, 40, 0));
    EXPECT_EQ(std::tie(economy.targetCustomerTime, economy.sideTarget, economy.gpNumber),
              std::tuple(50, 1, 9));
    EXPECT_THAT(economy.unlockItemNumbers, ElementsAre(7, 4));
    // The orders follow their numbers, not the text, where Order 2 is written first.
    EXPECT_THAT(economy.levelDataList, ElementsAre(Order{"A1", "B2"}, Order{"DR"}));
    EXPECT_EQ(economy.keyNumber, 2);

    economy.initializeData(2, 2);
    EXPECT_EQ(economy.totalCustomerOfLevel, 2);
    EXPECT_EQ(economy.keyNumber, std::nullopt);

    EXPECT_THROW(economy.initializeData(2, 3), std::out_of_range);
    EXPECT_THROW(economy.initializeData(0, 1), std::out_of_range);
    // Both refused selections leave the earlier one, level 2, in place.
    EXPECT_EQ(economy.levelNumber, 2);
}

TEST_F(Levels, AMistakeInASubLevelIsNamedWithItsPlace) {
    // Short patterns such as 40, 50 and 9 work because their first occurrence in the plain
    // sub-level is the value meant. A new number written ahead of them would move the mistake
    // elsewhere.
    const struct {
        std::string_view old, replacement, named;
    } mistakes[] = {
        {R"("Time": 60,)", "", "Time"},
        {"40", R"("40")", "Coins"},
        {"50", "-1", "Customer Time"},
        {R"(Number": 1)", R"(Number": 4)", "Side Target Number"},
        {"9", "10", "GP_NO"},
        {"[7, 4]", "7", "Unlock Items"},
        {"Order 2", "Order 3", "Order 2"},
        {"B2", "Soup", "Soup"},
        {R"({"Order 1": "DR"})", "{}", "Customers"},
    };
    for (const auto& mistake : mistakes) {
        writeLevels(plainSubLevel + "," + subLevelWith(mistake.old, mistake.replacement));
        EXPECT_THAT(loadError(), AllOf(HasSubstr("GameData.json"), HasSubstr(mistake.named)));
    }
}

TEST_F(Levels, TheDataMustHoldAllThatTheMapOffers) {
    // The settings promise two levels of two sub-levels. First the second level has just one, and
    // then it is left out altogether.
    writeLevels(plainSubLevel);
    EXPECT_THAT(loadError(), HasSubstr("2 sub-levels"));
    writeLevels("");
    EXPECT_THAT(loadError(), HasSubstr("2 levels"));
    for (const std::string_view text : {"", "[]", "7", "[[null, [[], []], [[], []]]]"}) {
        replaceAsset("GameData.json", text);
        EXPECT_THAT(loadError(), HasSubstr("GameData.json")) << text;
    }
}

} // namespace
} // namespace ladle
