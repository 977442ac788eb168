/*
 * Lets the monkey loose in a made-up save and checks after each stretch that the game can still be
 * brought to the map. soak picks a level, stores progress and belongings, restarts the app and
 * then alternates runMonkey with checkWayOut, while one trail gathers the actions of all
 * stretches. checkWayOut brings a level in play to its end, goes to the map and tests the clock
 * and the stocks there. A failed check is thrown as CommandError and ends the run.
 */
#include "playtest/soak.hpp"

#include "data/items_economy.hpp"
#include "data/restaurants.hpp"
#include "data/stocks.hpp"
#include "engine/timeline.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/map/progress.hpp"
#include "platform/local/local_platform.hpp"
#include "playtest/campaign.hpp"
#include "playtest/earlier_levels.hpp"
#include "playtest/map_route.hpp"
#include "playtest/screen.hpp"
#include "playtest/status.hpp"
#include "upgrades/card_state.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <climits>

namespace ladle::playtest {
namespace {

constexpr int actionsPerStretch = 500;
constexpr int lastTable = static_cast<int>(restaurantNames.size()) - 1;

struct Holding {
    Total stock;
    int ofTheRich;
};

constexpr Holding holdings[] = {
    {SET_GET_TOTAL_COINS_OF_GAME, 100'000}, {SET_GET_TOTAL_GEMS_OF_GAME, 2000},
    {SET_GET_TOTAL_CUPCAKE_OF_GAME, 50},    {SET_GET_TOTAL_BOOST_NO_BURN, 5},
    {SET_GET_TOTAL_BOOST_INSTANT_COOK, 5},  {SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, 5},
    {SET_GET_TOTAL_BOOST_DOUBLE_COINS, 5},  {SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, 5},
};

/// Half of the time one of the restaurant's first few, as the lessons are there.
int anyLevelOf(int table, Random& dice) {
    constexpr int levelsWithLessons = 4;
    const LevelData& data = ItemsEconomy::instance->orderData;
    std::vector<int> levels;
    for (int level = 1; level <= data.levelCount(); ++level)
        if (data.subLevel(level, 1).table == table)
            levels.push_back(level);
    // The list is in rising order, so cutting it keeps the earliest levels. A restaurant with four
    // levels or fewer keeps them all.
    if (dice.range(0, 2) == 0 && std::ssize(levels) > levelsWithLessons)
        levels.resize(levelsWithLessons);
    return dice.pick(levels);
}

void storeBelongings(Random& dice) {
    constexpr std::array shares{0.0, 0.01, 0.3, 1.0};
    const double wealth = dice.pick(shares);
    // Fractions are cut off: with a share of 0.01 the coins come to 1000 and the gems to 20, while
    // cupcakes and boosts come to 0.
    for (const auto& [stock, ofTheRich] : holdings)
        store().setInt(stock.key, static_cast<int>(ofTheRich * wealth));
    const double cardsBought = dice.pick(shares);
    // The state is read anew after each grant, and each level needs its own roll: at a share of
    // 0.3, two levels of a card have a chance of 9 in 100.
    for (const CardKind& kind : cardKinds())
        while (CardState(kind, 0).isOnSale() && dice.between(0, 1) < cardsBought)
            grantLevel(kind, CardState(kind, 0).levelsBought + 1);
}

bool isTimeRunning() {
    return timeline().stepLength(TimeBase::Game) > 0;
}

/// The cook never bins a spoilt dish, and a boosted customer waits for ever: that alone may keep a
/// level from its end.
void walkOut(Driver& game) {
    // The caller has just seen a level in play, so the pointer holds. Without running time or a
    // seated customer the excuse above does not apply, and the level counts as stuck.
    if (!isTimeRunning() || levelInPlay()->customerManager->customerOnTableList.empty())
        throw CommandError(fmt::format("the level does not end; the screen says: {}",
                                       fmt::join(shownTexts(), " | ")));
    game.back();
    tapWhenReady(game, "clickOnYesEnergyButton");
}

/// The cook takes over from the monkey, whatever state that has left the kitchen in.
void finishLevel(Driver& game) {
    constexpr double pace = 0.5, turnSeconds = 2;
    constexpr int mostTurns = 300;
    // Does nothing outside a level. The limit is 300 turns of 2 seconds, 600 in all.
    for (int turn = 0; levelInPlay() && !levelInPlay()->isGameCompleted(); ++turn) {
        if (turn == mostTurns)
            return walkOut(game);
        tapWayBack(game);
        // The way back may have led out of the level.
        if (levelInPlay())
            cookLevel(game, pace, turnSeconds);
    }
}

void checkWayOut(Driver& game) {
    // The monkey's last tap may be about to load a scene, or to quit.
    game.wait(2);
    if (!game.isRunning())
        game.restart();
    finishLevel(game);
    goToMap(game);
    if (!game.waitUntil(isTimeRunning, 1))
        throw CommandError("time stands still on the map");
    for (const Holding& holding : holdings)
        if (holding.stock.get() < 0)
            throw CommandError(fmt::format("{} is below zero", holding.stock.key));
}

/// Through the map where that is open to it, so that one life of the app sees many levels.
void returnToLevel(Driver& game, int level) {
    if (SET_GET_TOTAL_ENERGY_OF_GAME.get() < 1)
        store().setInt(SET_GET_TOTAL_ENERGY_OF_GAME.key, 1);
    // A level with all its sub-levels won is started directly.
    if (store().getInt(subLevelsWonKey(level)) < subLevelsPerLevel)
        enterLevel(game, level);
    else
        startLevel(game, level, 1);
}

Answer describe(const MonkeyTrail& trail) {
    return {{"scenes", trail.scenes},
            {"actions", trail.actions},
            {"atWork", trail.actionsAtWork},
            {"taps", trail.taps}};
}

Answer monkeyCommand(Driver& game, const Arguments& arguments) {
    MonkeyTrail trail;
    runMonkey(game, arguments.integer(0, 0, INT_MAX), trail);
    return describe(trail);
}

Answer soakCommand(Driver& game, const Arguments& arguments) {
    std::optional<int> table;
    if (arguments.size() > 1)
        table = arguments.integer(1, 0, lastTable);
    return describe(soak(game, arguments.integer(0, 0, INT_MAX), table));
}

constexpr Command commands[] = {
    {"monkey N", "Make N seeded random moves", monkeyCommand},
    {"soak N [TABLE]", "The same as a random player, checking that the map stays in reach",
     soakCommand},
};

} // namespace

MonkeyTrail soak(Driver& game, int actions, std::optional<int> table) {
    Random& dice = game.dice();
    // The argument of value_or is worked out even when a table is given, so that roll is made
    // either way.
    const int level = anyLevelOf(table.value_or(dice.range(0, lastTable + 1)), dice);
    storeEarlierLevels(level, dice.range(0, 2) == 0 ? 1 : dice.range(2, subLevelsPerLevel + 1));
    storeBelongings(dice);
    // The save is written first, so that the app starts on it.
    game.restart();
    MonkeyTrail trail;
    while (trail.actions < actions) {
        if (table) {
            goToMap(game);
            returnToLevel(game, level);
        }
        // Offline in about one stretch of three, and through the check that follows; the network
        // is back before the next walk to the map.
        game.device().networkReachable = dice.range(0, 3) > 0;
        // The last stretch is cut to fit: 1200 actions make 500, 500 and 200.
        runMonkey(game, std::min(actionsPerStretch, actions - trail.actions), trail);
        checkWayOut(game);
        game.device().networkReachable = true;
    }
    return trail;
}

std::span<const Command> monkeyCommands() {
    return commands;
}

} // namespace ladle::playtest
