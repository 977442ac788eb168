/*
 * Chooses a level's single goal, tallies payments towards it and finds the icons for tasks, limits
 * and side targets.
 */
#include "gameplay/level/level_progress.hpp"

#include <array>

namespace ladle {

Sprite iconOf(Task task) {
    // Indexed by the enum's value, so the order must match that of Task.
    constexpr std::array icons{"kit/coin", "kit/dish", "kit/thumbs-up"};
    return sprite(icons[static_cast<std::size_t>(task)]);
}

Sprite iconOf(Limit limit) {
    return sprite(limit == Limit::Time ? "kit/clock" : "kit/customer");
}

Sprite iconOfSideTarget(int sideTarget) {
    constexpr std::array icons{"kit/no-burn", "kit/no-bin", "kit/no-angry"};
    // Side targets count from 1, so 2 takes index 1, "kit/no-bin". A number above 3 makes at()
    // throw.
    return sideTarget == 0 ? nullptr : sprite(icons.at(static_cast<std::size_t>(sideTarget - 1)));
}

LevelProgress LevelProgress::towards(int coins, int dishes, int thumbs) {
    // The order is the priority: with 0 coins, 12 dishes and 5 thumbs, the goal is 12 dishes and
    // the thumbs are dropped.
    if (coins > 0)
        return {Task::Coins, coins};
    if (dishes > 0)
        return {Task::Dishes, dishes};
    if (thumbs > 0)
        return {Task::ThumbsUp, thumbs};
    return {};
}

// All three tallies are kept whatever the goal is. An angry customer's coins and dishes count, but
// bring no thumb.
void LevelProgress::addPayment(int coins, int dishes, bool isAngry) {
    currentCoins += coins;
    serveDishes += dishes;
    thumbsUp += isAngry ? 0 : 1;
}

int LevelProgress::reached() const {
    if (currentTask == Task::Coins)
        return currentCoins;
    return currentTask == Task::Dishes ? serveDishes : thumbsUp;
}

} // namespace ladle
