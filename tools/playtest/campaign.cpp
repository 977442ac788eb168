/*
 * Lets the cook play one level or a run of levels, and offers this as commands. The playing is
 * done by cookLevel, which repeats a look at the orders, a tap and a pause until the result dialog
 * shows. playToResult turns that into a Play record, and playCampaign repeats it with a visit to
 * the map and the cards before each sub-level, stopping at the first loss. To start a given level,
 * earlier progress is stored first and the game then restarted.
 */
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
#include <map>

namespace ladle::playtest {

namespace {

/// No level lasts nearly this long, even for a player who does nothing.
constexpr double longestLevelSeconds = 1800;
/// How soon a cook with nothing to do looks again.
constexpr double glanceSeconds = 0.1;

int subLevelsWon(int level) {
    return isLevelReached(level + 1) ? store().getInt(subLevelsWonKey(level)) : 0;
}

// The store must be written before the restart, so that the game comes up with the new progress.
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

/// What the seated customers ask for, and what was sent to them since the last look. A slot reads
/// as served from the dish's sending until its customer leaves, which is longer than a turn.
class OrderWatch {
public:
    void look(const GameManager& level, Orders& orders) {
        std::map<std::pair<const Customer*, std::size_t>, std::string> now;
        for (const Handle<Customer>& customer : level.customerManager->customerOnTableList)
            for (std::size_t slot = 0; slot < customer->orderID.size(); ++slot) {
                const std::string& product = customer->orderID[slot];
                const auto key = std::pair(customer.get(), slot);
                if (product != Customer::servedSlot) {
                    orders.ordered.insert(product);
                    // Only open slots are remembered. A slot that turns served is credited at the
                    // next look and then forgotten, so it is not counted again.
                    now[key] = product;
                } else if (const auto seen = seen_.find(key); seen != seen_.end()) {
                    orders.served.insert(seen->second);
                }
            }
        // Replacing the whole map also drops the customers who have left, so their pointers do not
        // linger as keys.
        seen_ = std::move(now);
    }

private:
    std::map<std::pair<const Customer*, std::size_t>, std::string> seen_;
};

bool isResultShowing(const GameManager& level) {
    // The level can be completed before its dialog accepts taps, so both are asked.
    return level.isGameCompleted() && canTap("clickOnHome");
}

/// Whether it found anything to tap.
bool takeTurn(Driver& game, const GameManager& level, Cook& cook) {
    // Once the level is completed the cook is no longer asked, and only interruptions are tapped
    // away until the result shows.
    if (!level.isGameCompleted())
        if (const Node* station = cook.nextTap(); station && isTappable(*station)) {
            game.tap(*station);
            return true;
        }
    return tapInterruption(game);
}

Campaign::Play playToResult(Driver& game, double pace, Campaign& run) {
    const double began = game.secondsPlayed();
    Orders orders = cookLevel(game, pace);
    run.ordered.merge(orders.ordered);
    run.served.merge(orders.served);
    const GameManager& played = *levelInPlay();
    // subLevelNumber counts from 0 and Play::sub from 1, hence the 1 added.
    return {played.levelNumber, played.subLevelNumber + 1, played.progress.reached(),
            played.phase() == GameManager::Phase::Won, game.secondsPlayed() - began};
}

Campaign::Play playSubLevel(Driver& game, int level, double pace, Campaign& run) {
    restUntilThereIsEnergy(game);
    openTargetScreen(game, level);
    buyCards(game);
    enterLevel(game, level);
    return playToResult(game, pace, run);
}

int levelArgument(const Arguments& arguments, std::size_t position) {
    return arguments.integer(position, 1, ItemsEconomy::instance->campaignSize.levels);
}

double paceArgument(const Arguments& arguments, std::size_t position) {
    return arguments.number(position, 0, longestLevelSeconds);
}

Answer level(Driver& game, const Arguments& arguments) {
    // Both words are checked before startLevel runs, so a bad argument leaves the store and the
    // game as they were.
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
    // Only the last play can be lost, as playCampaign stops there. With five plays and the last
    // one lost, won is 5 - 1 = 4 and lost holds that level and sub-level; with no plays at all,
    // won is 0 and lost is null.
    const bool lost = !run.plays.empty() && !run.plays.back().won;
    return {{"won", run.plays.size() - lost},
            {"lost", lost ? Answer{run.plays.back().level, run.plays.back().sub} : Answer()},
            {"ordered", run.ordered},
            {"served", run.served},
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

Orders cookLevel(Driver& game, double pace, std::optional<double> seconds) {
    const Handle<GameManager> level = levelInPlay();
    if (!level)
        throw CommandError("no level is in play");
    Cook cook(*level);
    OrderWatch watch;
    Orders orders;
    const double began = game.secondsPlayed();
    // The handle is tested on every round because the level can go away while game time passes.
    // Leaving through this condition is a failure and reaches the throw below; the good endings
    // return from inside.
    while (level && game.secondsPlayed() - began < longestLevelSeconds && game.isRunning()) {
        // With seconds at 0 this returns before the first tap. Otherwise the last pause can run
        // past the limit, since time is checked once a round.
        if (isResultShowing(*level) || (seconds && game.secondsPlayed() - began >= *seconds))
            return orders;
        watch.look(*level, orders);
        // The tap itself took one step.
        const double pause =
            takeTurn(game, *level, cook) ? pace - Driver::stepSeconds : glanceSeconds;
        // Rounds the pause up to whole steps, so that taps do not come faster than the pace. Were
        // a step 0.02 s, a pace of 0.05 would leave 0.03 after the tap, or 1.5 steps, and wait 2.
        // The small subtraction keeps a rounding error just above a whole number from costing an
        // extra step.
        game.wait(std::ceil(std::max(pause, 0.0) / Driver::stepSeconds - 1e-6) *
                  Driver::stepSeconds);
    }
    throw CommandError(fmt::format("the level came to no result; the screen says: {}",
                                   fmt::join(shownTexts(), " | ")));
}

Campaign::Play playLevel(Driver& game, int level, int sub, double pace) {
    startLevel(game, level, sub);
    Campaign run;
    return playToResult(game, pace, run);
}

Campaign playCampaign(Driver& game, int firstLevel, int lastLevel, double pace) {
    return playCampaign(game, firstLevel, lastLevel, [pace](int, int) { return pace; });
}

Campaign playCampaign(Driver& game, int firstLevel, int lastLevel,
                      const std::function<double(int, int)>& paceOf) {
    // Level 1 has no earlier levels to store, so it is not skipped to. When the first level is
    // within reach the stored progress is kept, and a restart drops any level left half played.
    if (firstLevel > 1 && !isLevelReached(firstLevel))
        skipTo(game, firstLevel, 1);
    else if (const GameManager* unfinished = levelInPlay();
             unfinished && !unfinished->isGameCompleted())
        game.restart();
    const int subLevels = ItemsEconomy::instance->campaignSize.subLevels;
    Campaign run;
    for (int level = firstLevel; level <= lastLevel; ++level)
        for (int sub = subLevelsWon(level) + 1; sub <= subLevels; ++sub) {
            run.plays.push_back(playSubLevel(game, level, paceOf(level, sub), run));
            if (!run.plays.back().won)
                return run;
        }
    return run;
}

std::span<const Command> campaignCommands() {
    return commands;
}

} // namespace ladle::playtest
