#pragma once

#include "engine/sprite.hpp"

#include <cstdint>

namespace ladle {

/// What a level is played for.
enum class Task : std::uint8_t { Coins, Dishes, ThumbsUp };
/// What a level runs out of.
enum class Limit : std::uint8_t { Time, Customers };

// What the offer adds to a level that has run out: seconds, or customers.
inline constexpr int timeToAdd = 40;
inline constexpr int extraCustomers = 4;

[[nodiscard]] Sprite iconOf(Task task);
[[nodiscard]] Sprite iconOf(Limit limit);
/// Null for 0, which is no side target.
[[nodiscard]] Sprite iconOfSideTarget(int sideTarget);

/// A play's target and how far the player has come towards it.
struct LevelProgress {
    Task currentTask = Task::Coins;
    int goal = 0;
    int currentCoins = 0;
    int serveDishes = 0;
    int thumbsUp = 0;

    /// The first of the three that is positive becomes the goal. With none, any play wins.
    [[nodiscard]] static LevelProgress towards(int coins, int dishes, int thumbs);

    void addPayment(int coins, int dishes, bool isAngry);
    /// In the unit of the goal.
    [[nodiscard]] int reached() const;
    [[nodiscard]] bool isGoalReached() const { return reached() >= goal; }
};

} // namespace ladle
