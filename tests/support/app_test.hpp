#pragma once

#include "engine/stage.hpp"
#include "playtest/driver.hpp"
#include "playtest/screen.hpp"
#include "services/tallyvane.hpp"

#include <gmock/gmock.h>

namespace ladle {

/// Runs the whole game on a temporary save:
///
///     TEST_F(AppTest, AGemPackCostsCoins) {
///         launch({{"TotalCoins", 500}});
///         game().wait(1);
///         tap("clickOnShopButton");
///         EXPECT_THAT(playtest::shownTexts(), Contains("Shop"));
///     }
class AppTest : public testing::Test {
protected:
    /// Starts the game, in place of any that is running, on a new save that holds `saved`.
    /// Returns as the main menu appears, before its first step.
    playtest::Driver& launch(playtest::Driver::Saved saved = {}) {
        game_.emplace(
            playtest::Driver::Options{.assets = assetsFolder_, .saved = std::move(saved)});
        EXPECT_TRUE(
            game_->waitUntil([] { return stage().sceneName() != Tallyvane::SplashSceneName; }, 11));
        return *game_;
    }

    /// Launched on an empty save, unless it was launched before.
    playtest::Driver& game() { return game_ ? *game_ : launch(); }

    /// Taps a node, and fails the test when the tap does not reach it.
    void tap(const std::string& name, int index = 0) {
        const playtest::Hit hit = game().tap(name, index);
        EXPECT_EQ(hit.taker, name) << "blocked by " << hit.blocker.value_or("nothing");
    }

    static bool isShown(std::string_view name) { return playtest::findShown(name) != nullptr; }

    /// Empty: the shipped assets.
    std::filesystem::path assetsFolder_;

private:
    std::optional<playtest::Driver> game_;
};

} // namespace ladle
