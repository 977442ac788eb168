/*
 * Stages a kitchen under full load for the rush command. startRush finds the restaurant's last
 * level, grants the cards, starts the level and stops its arrivals; then it cooks for a head
 * start, seats customers with full orders and cooks on. Cooking is done by taps on the stations,
 * in rounds that each end with a step of the game.
 */
#include "playtest/rush.hpp"

#include "data/items_economy.hpp"
#include "data/restaurants.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/customer_sender.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/stations/stove.hpp"
#include "kitchen/plates/side_plate.hpp"
#include "kitchen/side_orders/cup_cakes.hpp"
#include "playtest/campaign.hpp"
#include "playtest/map_route.hpp"
#include "playtest/status.hpp"
#include "upgrades/card_state.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace ladle::playtest {
namespace {

/// Together, enough for the plates to be filled and the stoves to be loaded again.
constexpr double headStartSeconds = 20;
constexpr double seatingSeconds = 8;

int lastLevelOf(std::string_view restaurant) {
    const ItemsEconomy& economy = *ItemsEconomy::instance;
    // Counts down, so the first match is the restaurant's last level. A level belongs to the table
    // of its first sub-level.
    for (int level = economy.campaignSize.levels; level > 0; --level)
        if (restaurantNames.at(economy.orderData.subLevel(level, 1).table) == restaurant)
            return level;
    throw CommandError(fmt::format("there is no restaurant \"{}\"", restaurant));
}

void grantEveryCard() {
    // Levels are granted in rising order from the first one not bought: with 1 bought of 3, these
    // are 2 and 3. A card with all of them bought is passed over.
    for (const CardKind& kind : cardKinds())
        for (int level = CardState(kind, 0).levelsBought + 1; level <= kind.paidLevels; ++level)
            grantLevel(kind, level);
}

void seatCustomers(const GameManager& level) {
    Order dishes;
    for (const Order& order : ItemsEconomy::instance->levelDataList)
        dishes.insert(dishes.end(), order.begin(), order.end());
    Order order(LevelData::mostDishesInAnOrder);
    // Runs on from one customer to the next, so that orders vary: with a pool of four dishes and
    // three to an order, the first gets dishes 0, 1 and 2, the next 3, 0 and 1. The pool must not
    // be empty, as its size is the divisor.
    std::size_t next = 0;
    // Goes on until a customer is refused.
    do {
        std::ranges::generate(order, [&] { return dishes[next++ % dishes.size()]; });
    } while (level.customerManager->sendCustomerWithOrder(order, level.progress.currentTask));
}

bool isWorthATap(const Station& station) {
    if (const auto* stove = dynamic_cast<const Stove*>(&station))
        return stove->state() == Stove::State::Ready || stove->state() == Stove::State::Burnt;
    // What waits there, such as soaked jalebi, belongs on a dish.
    if (const auto* sidePlate = dynamic_cast<const SidePlate*>(&station))
        return sidePlate->awaitsTap();
    return dynamic_cast<const TappingItems*>(&station) && !dynamic_cast<const CupCakes*>(&station);
}

/// Taps all that cooks, pours or plates, over and over, and serves nothing.
void cookEverything(Driver& game, const Kitchen& kitchen, double seconds) {
    for (const double end = game.secondsPlayed() + seconds; game.secondsPlayed() < end;) {
        for (const Station* station : kitchen.all())
            if (station->node().isShown() && isWorthATap(*station))
                game.tap(station->node());
        tapInterruption(game);
        game.step();
    }
}

Answer rush(Driver& game, const Arguments& arguments) {
    startRush(game, arguments.text(0));
    return describeLevel();
}

constexpr Command commands[] = {
    {"rush RESTAURANT", "Stage that kitchen, such as piazza, at its busiest", rush},
};

} // namespace

void startRush(Driver& game, std::string_view restaurant) {
    // An unknown name throws here, before any card has been granted.
    const int number = lastLevelOf(restaurant);
    grantEveryCard();
    startLevel(game, number, ItemsEconomy::instance->campaignSize.subLevels);
    GameManager& level = *levelInPlay();
    level.sideTarget = 0;
    level.sender->stopArrivals();
    cookEverything(game, *level.kitchen, headStartSeconds);
    seatCustomers(level);
    cookEverything(game, *level.kitchen, seatingSeconds);
    game.drawEveryStep();
}

std::span<const Command> rushCommands() {
    return commands;
}

} // namespace ladle::playtest
