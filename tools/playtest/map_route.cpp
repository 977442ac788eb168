/*
 * Finds its way through the game's screens by tapping buttons by name. `travel` does the work: on
 * each turn it checks the goal, then taps one interruption or one of the extra buttons it was
 * given, or else lets a step pass. The public functions build on one another, from the map to the
 * stone, the target screen and the kitchen. Patience is counted in simulated time, and running out
 * of it throws.
 */
#include "playtest/map_route.hpp"

#include "engine/engine.hpp"
#include "engine/stage.hpp"
#include "frontend/scene_loading.hpp"
#include "gameplay/map/level.hpp"
#include "gameplay/map/level_manager.hpp"
#include "playtest/commands.hpp"
#include "playtest/screen.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <span>

namespace ladle::playtest {
namespace {

constexpr double patienceSeconds = 60;
constexpr std::string_view playButton = "clickOnPlayButtonOfTargetScreen";

/// What may come up at any time. Of these, the first that can be tapped is tapped.
constexpr std::string_view interruptions[] = {
    "closeAd",
    "closeThanks",
    "retry",
    "Yes",        // To the privacy dialog.
    "SetLanguge", // The first of them is English.
    "clickOnNotNow",
    "clickOnNoButtonOdWarningDialogue",
    "clickOnCrossButton", // The daily wheel, unspun.
    "giveReward",
};

/// These two turn the free auto-serve down. On the map the second is no interruption.
constexpr std::string_view kitchenInterruptions[] = {"FreeBoost", "clickOnCrossButtonOfDialogue"};

/// What leads back to the map from the other screens and dialogs.
constexpr std::string_view waysBack[] = {
    "clickOnHome",
    "clickOnCrossButtonOfShop",
    "clickOnCrossOfDialogues",
    "clickOnCrossButtn",
    "clickOnPlayOn",
    "clickOnPlayButton",
    "closeEnergyDialogue",
    "clickOnCrossButtonOfTargetScreen",
    "clickOnCrossButtonOfDialogue",
    "clickOnOkbuttonOfFindJob",
    "ClosePanel",
    "clickOnCancelDownload",
    "clickOnContineuButton",
};

// The order of `names` decides, not the order on the screen, and only the first shown node of each
// name is tried. A tap runs a step that may destroy nodes, so `shown` must not be used after it.
bool tapFirstOf(Driver& game, std::span<const std::string_view> names) {
    const std::vector<Node*> shown = shownNodes();
    for (const std::string_view name : names) {
        const auto node = std::ranges::find(shown, name, &Node::name);
        if (node != shown.end() && isTappable(**node)) {
            game.tap(**node);
            return true;
        }
    }
    return false;
}

/// Lets time pass, tapping interruptions and `alsoTap` away, until `arrived()`.
template <class Condition>
void travel(Driver& game, std::string_view goal, Condition arrived,
            std::span<const std::string_view> alsoTap = {}) {
    // Each turn passes one step, whether by a tap or by `step`, so 60 seconds are 3600 turns.
    for (double waited = 0; game.isRunning() && waited < patienceSeconds;
         waited += Driver::stepSeconds) {
        // Checked before any tap, so that a goal already reached costs no time and nothing on it
        // is tapped away.
        if (arrived())
            return;
        // Nothing is tapped while a scene loads. Interruptions go before `alsoTap`.
        if (stage().isLoading() || !(tapFirstOf(game, interruptions) || tapFirstOf(game, alsoTap)))
            game.step();
    }
    throw CommandError(fmt::format("did not reach {}; the screen says: {}", goal,
                                   game.isRunning()
                                       ? fmt::format("{}", fmt::join(shownTexts(), " | "))
                                       : "nothing, as the game has quit"));
}

// Levels count from 1 and the stones from 0, so level 1 is stone 0.
const Level& stoneOf(int level) {
    const auto& stones = LevelManager::instance->level;
    if (level < 1 || level > std::ssize(stones))
        throw CommandError(fmt::format("the map has no level {}", level));
    return *stones[std::size_t(level - 1)];
}

void goToWorldOf(Driver& game, const Level& stone) {
    if (stone.node().isShown())
        return;
    tapWhenReady(game, "show41LevelNotification");
    // The buttons count worlds from 1: a `scrolViewNumber` of 2 is behind "loadWorld 3".
    tapWhenReady(game, fmt::format("loadWorld {}", stone.scrolViewNumber + 1));
    travel(game, "the level's world", [&stone] { return stone.node().isShown() && isAtMap(); });
}

// Turns the wheel towards the stone until it is less than 500 from the middle. The step lets the
// map move before the next look. After 100 turns it gives up without an error, and the caller goes
// on to tap the stone.
void scrollTo(Driver& game, const Level& stone) {
    constexpr float nearEnough = 500;
    constexpr int mostTurns = 100;
    for (int turn = 0; turn < mostTurns; ++turn) {
        const float x = stone.node().worldPosition().x;
        if (std::abs(x) < nearEnough)
            return;
        engine().send({.kind = InputEvent::Kind::Wheel, .notches = x > 0 ? 3.0f : -3.0f});
        game.step();
    }
}

Answer map(Driver& game, const Arguments&) {
    goToMap(game);
    return {};
}

constexpr Command commands[] = {
    {"map", "Tap through whatever stands before the level map", map},
};

} // namespace

bool tapInterruption(Driver& game) {
    // Stops at the first tap, so at most one thing is closed per call.
    return tapFirstOf(game, interruptions) ||
           (stage().sceneName() == SceneName::gamePlay && tapFirstOf(game, kitchenInterruptions));
}

bool tapWayBack(Driver& game) {
    return tapFirstOf(game, waysBack);
}

void tapWhenReady(Driver& game, std::string_view name, int index) {
    travel(game, name, [name, index] { return canTap(name, index); });
    game.tap(name, index);
}

bool isAtMap() {
    return canTap("clickOnHomeButton");
}

void goToMap(Driver& game) {
    travel(game, "the map", isAtMap, waysBack);
}

void tapStone(Driver& game, int level) {
    goToMap(game);
    goToWorldOf(game, stoneOf(level));
    scrollTo(game, stoneOf(level));
    // A stone that does not take the tap is understood as a locked level.
    if (!game.tap(stoneOf(level).node()).taker)
        throw CommandError(fmt::format("level {} has not been reached", level));
}

void openTargetScreen(Driver& game, int level) {
    tapStone(game, level);
    travel(game, "the target screen", [] { return canTap(playButton); });
}

void enterLevel(Driver& game, int level) {
    openTargetScreen(game, level);
    game.tap(playButton);
    travel(game, "the kitchen", [] { return stage().sceneName() == SceneName::gamePlay; });
    // The scene has only just changed here. Either branch passes exactly one step, as a tap
    // includes one.
    if (canTap("closeAd"))
        game.tap("closeAd");
    else
        game.step();
}

std::span<const Command> mapCommands() {
    return commands;
}

} // namespace ladle::playtest
