#pragma once

#include "data/game_constants.hpp"
#include "upgrades/card_kind.hpp"

/// The words in which the table of cards is written: a function for each family, which fills in
/// what its cards have in common, and a modifier for each thing that only some cards do.
namespace ladle::cardRows {

struct Row : CardKind {
    constexpr Row discounted(int mapLevel, int leaves) {
        discount = {mapLevel, leaves};
        return *this;
    }
    constexpr Row quantities(Change first, Change second) {
        levels[0].quantity = first;
        levels[1].quantity = second;
        return *this;
    }
    constexpr Row with(Habit its) {
        habit = its;
        return *this;
    }
    constexpr Row alsoSets(std::string_view otherKey) {
        secondKey = otherKey;
        return *this;
    }
    constexpr Row counts(std::string_view counterKey, int start) {
        counter = {counterKey, start};
        return *this;
    }
    constexpr Row burnsLaterBy(int seconds) {
        burningGain = seconds;
        return *this;
    }
    /// For a coins card whose levels are those of its machine's card.
    constexpr Row sharingLevels() {
        keyPrefix = {};
        return *this;
    }
    /// For a card that sells one station beside the one that the table starts with.
    constexpr Row secondStationOnly() {
        paidLevels = 1;
        awaitsFirstStation = true;
        return *this;
    }
    constexpr Row keepingLevelNumber() {
        keepsLevelNumber = true;
        return *this;
    }
    /// For a card whose levels follow no family's pattern.
    constexpr Row selling(std::initializer_list<CardLevel> own) {
        paidLevels = 0;
        for (const CardLevel& level : own)
            levels[static_cast<std::size_t>(paidLevels++)] = level;
        return *this;
    }
};

using Family = CardKind::Family;
using Lock = CardKind::Lock;
using Style = CardKind::Style;

struct Prices {
    int first = 0;
    int second = 0;
};

/// A level that raises a price by `effect`, and promises `shown`.
struct Raise {
    int price;
    int effect;
    int shown = effect;

    constexpr CardLevel level() const { return {price, effect, {0, shown}}; }
};

constexpr Row ingredient(std::string_view name, Lock lock, Style style, std::string_view key,
                         EconomyProperty price, Raise first, Raise second) {
    return {
        {name, Family::Ingredient, lock, style, key, {}, price, {first.level(), second.level()}}};
}

/// Raises the price of what the machine of `machineKey` makes.
constexpr Row coins(std::string_view name, Lock lock, Style style, std::string_view machineKey,
                    EconomyProperty price, Raise first, Raise second) {
    Row row = ingredient(name, lock, style, machineKey, price, first, second);
    row.family = Family::Coins;
    row.keyPrefix = GameConstants::coinsUpgraded;
    return row;
}

/// Each level opens one more station, and adds `effect` to `value`.
constexpr Row stations(Family family, std::string_view name, Lock lock, Style style,
                       std::string_view key, Prices prices, EconomyProperty value = {},
                       int effect = 0) {
    const CardLevel first{prices.first, effect, {0, effect}, {1, 2}};
    const CardLevel second{prices.second, effect, {0, effect}, {2, 3}};
    return {{name, family, lock, style, key, {}, value, {first, second}}};
}

constexpr Row machine(std::string_view name, Lock lock, Style style, std::string_view key,
                      EconomyProperty time, Prices prices = {}) {
    return stations(Family::Machine, name, lock, style, key, prices, time, -1);
}

constexpr Row stove(std::string_view name, Lock lock, Style style, std::string_view key,
                    EconomyProperty cookingTime, EconomyProperty burningTime, Prices prices) {
    Row row = stations(Family::Stove, name, lock, style, key, prices, cookingTime, -1);
    row.burningTime = burningTime;
    return row.burnsLaterBy(3);
}

constexpr Row plates(std::string_view name, Lock lock, Style style, std::string_view key,
                     Prices prices) {
    return stations(Family::Plates, name, lock, style, key, prices);
}

constexpr Row keyOnly(std::string_view name, Lock lock, Style style, std::string_view key,
                      Prices prices = {}) {
    return stations(Family::KeyOnly, name, lock, style, key, prices);
}

} // namespace ladle::cardRows
