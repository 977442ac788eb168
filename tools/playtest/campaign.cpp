#include "playtest/campaign.hpp"

#include "data/items_economy.hpp"
#include "engine/stage.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/map/progress.hpp"
#include "playtest/cook/cook.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/map_route.hpp"
#include "playtest/screen.hpp"
#include "playtest/shopper.hpp"
#include "playtest/status.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace ladle::playtest {

namespace {

/// No level lasts nearly this long, even for a player who does nothing.
constexpr double longestLevelSeconds = 1800;
/// How soon a cook with nothing to do looks again.
constexpr double glanceSeconds = 0.1;

int subLevelsWon(int level) {
    return isLevelReached(level + 1) ? store().getInt(subLevelsWonKey(level)) : 0;
}

void skipTo(Driver& game, int level, int sub) {
    storeEarlierLevels(level, sub);
    game.restart();
}

/// A lost level costs energy, and the cook buys none.
void restUntilThereIsEnergy(Driver& game) {
    constexpr double anHour = 3600;
    goToMap(game);
    game.waitUntil([] { return SET_GET_TOTAL_ENERGY_OF_GAME.get() > 0; }, anHour);
}

void noteOrders(const GameManager& level, std::set<std::string>& ordered) {
    for (const Handle<Customer>& customer : level.customerManager->customerOnTableList)
        for (const std::string& product : customer->orderID)
            if (product != Customer::servedSlot)
                ordered.insert(product);
}

bool isResultShowing(const GameManager& level) {
    return level.isGameCompleted() && canTap("clickOnHome");
}

/// Whether it found anything to tap.
bool takeTurn(Driver& game, const GameManager& level, Cook& cook) {
    if (!level.isGameCompleted())
        if (const Node* station = cook.nextTap(); station && isTappable(*station)) {
            game.tap(*station);
            return true;
        }
    return tapInterruption(game);
}

Campaign::Play playToResult(Driver& game, double pace, std::set<std::string>& ordered) {
    const double began = game.secondsPlayed();
    ordered.merge(cookLevel(game, pace));
    const GameManager& played = *levelInPlay();
    return {played.levelNumber, played.subLevelNumber + 1, played.progress.reached(),
            played.phase() == GameManager::Phase::Won, game.secondsPlayed() - began};
}

Campaign::Play playSubLevel(Driver& game, int level, double pace, std::set<std::string>& ordered) {
    restUntilThereIsEnergy(game);
    openTargetScreen(game, level);
    buyCards(game);
    enterLevel(game, level);
    return playToResult(game, pace, ordered);
}

int levelArgument(const Arguments& arguments, std::size_t position) {
    return arguments.integer(position, 1, ItemsEconomy::instance->campaignSize.levels);
}

double paceArgument(const Arguments& arguments, std::size_t position) {
    return arguments.number(position, 0, longestLevelSeconds);
}

Answer level(Driver& game, const Arguments& arguments) {
    startLevel(game, levelArgument(arguments, 0),
               arguments.integer(1, 1, ItemsEconomy::instance->campaignSize.subLevels));
    return describeLevel();
}

Answer cook(Driver& game, const Arguments& arguments) {
    cookLevel(game, paceArgument(arguments, 0));
    return describeLevel();
}

Answer play(Driver& game, const Arguments& arguments) {
    cookLevel(game, paceArgument(arguments, 1), arguments.seconds(0));
    return describeLevel();
}

Answer campaign(Driver& game, const Arguments& arguments) {
    const auto began = std::chrono::steady_clock::now();
    const double playedBefore = game.secondsPlayed();
    const Campaign run = playCampaign(game, levelArgument(arguments, 0),
                                      levelArgument(arguments, 1), paceArgument(arguments, 2));
    const bool lost = !run.plays.empty() && !run.plays.back().won;
    return {{"won", run.plays.size() - lost},
            {"lost", lost ? Answer{run.plays.back().level, run.plays.back().sub} : Answer()},
            {"ordered", run.ordered},
            {"gameSeconds", game.secondsPlayed() - playedBefore},
            {"wallSeconds",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()}};
}

constexpr Command commands[] = {
    {"level L S", "Skip to sub-level S of level L, and start it", level},
    {"cook PACE", "Let the cook finish the level, a tap every PACE seconds", cook},
    {"play S PACE", "The same, but for S seconds at most", play},
    {"campaign FROM TO PACE", "Let the cook play and shop through those levels", campaign},
};

} // namespace

void startLevel(Driver& game, int level, int sub) {
    skipTo(game, level, sub);
    restUntilThereIsEnergy(game);
    enterLevel(game, level);
}

std::set<std::string> cookLevel(Driver& game, double pace, std::optional<double> seconds) {
    const Handle<GameManager> level = levelInPlay();
    if (!level)
        throw CommandError("no level is in play");
    Cook cook(*level);
    std::set<std::string> ordered;
    const double began = game.secondsPlayed();
    while (level && game.secondsPlayed() - began < longestLevelSeconds && game.isRunning()) {
        if (isResultShowing(*level) || (seconds && game.secondsPlayed() - began >= *seconds))
            return ordered;
        noteOrders(*level, ordered);
        // The tap itself took one step.
        const double pause =
            takeTurn(game, *level, cook) ? pace - Driver::stepSeconds : glanceSeconds;
        game.wait(std::ceil(std::max(pause, 0.0) / Driver::stepSeconds - 1e-6) *
                  Driver::stepSeconds);
    }
    throw CommandError(fmt::format("the level came to no result; the screen says: {}",
                                   fmt::join(shownTexts(), " | ")));
}

Campaign::Play playLevel(Driver& game, int level, int sub, double pace) {
    startLevel(game, level, sub);
    std::set<std::string> ordered;
    return playToResult(game, pace, ordered);
}

Campaign playCampaign(Driver& game, int firstLevel, int lastLevel, double pace) {
    return playCampaign(game, firstLevel, lastLevel, [pace](int, int) { return pace; });
}

Campaign playCampaign(Driver& game, int firstLevel, int lastLevel,
                      const std::function<double(int, int)>& paceOf) {
    if (firstLevel > 1 && !isLevelReached(firstLevel))
        skipTo(game, firstLevel, 1);
    else if (const GameManager* unfinished = levelInPlay();
             unfinished && !unfinished->isGameCompleted())
        game.restart();
    const int subLevels = ItemsEconomy::instance->campaignSize.subLevels;
    Campaign run;
    for (int level = firstLevel; level <= lastLevel; ++level)
        for (int sub = subLevelsWon(level) + 1; sub <= subLevels; ++sub) {
            run.plays.push_back(playSubLevel(game, level, paceOf(level, sub), run.ordered));
            if (!run.plays.back().won)
                return run;
        }
    return run;
}

std::span<const Command> campaignCommands() {
    return commands;
}

} // namespace ladle::playtest
