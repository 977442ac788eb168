/*
 * Fills the target screen from the selected sub-level: its progress, goal, limits and a sentence
 * that sums them up. The order in `show` matters. showTarget leaves the first half of the sentence
 * in a member, to which the last step adds the time and the side rule, and showLimits switches
 * tiles on and off before centerTiles lays out the active ones.
 */
#include "gameplay/map/target_screen.hpp"

#include "data/items_economy.hpp"
#include "data/localization_manager.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "gameplay/level/level_progress.hpp"

#include <fmt/core.h>

namespace ladle {
namespace {

/// By `Task`.
constexpr std::array taskSentences{"Earn {} coins", "Serve {} dishes", "Get {} thumbs up"};
constexpr float tileGap = 14;

std::string sideTargetText(const ItemsEconomy& selected) {
    // The number is used as an index and checked by `at`, which throws when it is out of range.
    // Callers also come here with 0, so the list needs an entry for that.
    return translate(GameConstants::sideTargetText.at(std::size_t(selected.sideTarget)));
}

std::string timerTextForNotification(const ItemsEconomy& selected) {
    const int seconds = selected.targetTime;
    // Decides how the sentence goes on: with 90 seconds and a side rule it reads " in 90 seconds,
    // " and then the rule; without a rule the time ends in a full stop.
    const bool hasRule = selected.sideTarget != 0;
    if (seconds < 1)
        return translate(hasRule ? ". " : ".") + sideTargetText(selected);
    return translateWith(hasRule ? " in {} seconds, " : " in {} seconds.", seconds) +
           sideTargetText(selected);
}

Node& nodeOf(const TargetScreen::Tile& tile) {
    return *tile.icon->node().parent();
}

} // namespace

void TargetScreen::show(const ItemsEconomy& selected) {
    showProgress(selected);
    showTarget(selected);
    showLimits(selected);
    centerTiles();
    notificationText->text = targetTextForNotification_ + timerTextForNotification(selected);
}

void TargetScreen::showProgress(const ItemsEconomy& selected) const {
    // `subLevelNumber` counts from 0 and so equals the stars already won: at 1 the first star is
    // full and the other two are empty. A key shows only at the index `keyNumber`, so a number
    // outside 0 to 2 shows none.
    for (int sub = 0; sub < subLevelsPerLevel; ++sub) {
        const bool won = sub < selected.subLevelNumber;
        levelCounterStars[std::size_t(sub)]->sprite =
            sprite(won ? "kit/star-large" : "kit/star-large-empty");
        keysOnLevelTarget[std::size_t(sub)]->setActive(sub == selected.keyNumber);
    }
    // Three stars have two gaps between them, so sub-levels 0, 1 and 2 fill 0, 0.5 and 1. The cast
    // prevents an integer division.
    fillerOfLevelCounter->fillAmount = float(selected.subLevelNumber) / (subLevelsPerLevel - 1);
    textForLevelNumber->text = fmt::format("{} {} - {}", translate("Level"), selected.levelNumber,
                                           selected.subLevelNumber + 1);
}

void TargetScreen::showTarget(const ItemsEconomy& selected) {
    const LevelProgress play = LevelProgress::towards(selected.targetCoins, selected.targetDishes,
                                                      selected.targetThumbsUp);
    if (play.goal == 0)
        return;
    target.icon->show(iconOf(play.currentTask));
    target.caption->text = std::to_string(play.goal);
    targetTextForNotification_ =
        translateWith(taskSentences.at(static_cast<std::size_t>(play.currentTask)), play.goal);
}

void TargetScreen::showLimits(const ItemsEconomy& selected) const {
    const bool timed = selected.targetTime >= 1;
    nodeOf(timer).setActive(timed);
    // 125 seconds become "2:05".
    timer.caption->text =
        fmt::format("{}:{:02}", selected.targetTime / 60, selected.targetTime % 60);
    nodeOf(customers).setActive(!timed);
    customers.caption->text = std::to_string(selected.totalCustomerOfLevel);

    nodeOf(sideTarget).setActive(selected.sideTarget >= 1);
    if (selected.sideTarget < 1)
        return;
    sideTarget.icon->show(iconOfSideTarget(selected.sideTarget));
    sideTarget.caption->text = sideTargetText(selected);
}

void TargetScreen::centerTiles() const {
    const std::array tiles{&nodeOf(target), &nodeOf(timer), &nodeOf(customers),
                           &nodeOf(sideTarget)};
    // Starts one gap below zero, so the first tile gets no gap before it. Two active tiles 100
    // wide land at 50 and 164 with a total width of 214; the second loop then moves them to -57
    // and 57.
    float width = -tileGap;
    for (Node* tile : tiles) {
        if (!tile->isActive())
            continue;
        tile->position.x = width + tileGap + tile->size.x / 2;
        width += tileGap + tile->size.x;
    }
    // Hidden tiles move too, which does not matter: the first loop sets a tile's x anew once it is
    // active.
    for (Node* tile : tiles)
        tile->position.x -= width / 2;
}

} // namespace ladle
