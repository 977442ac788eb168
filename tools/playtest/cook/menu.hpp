#pragma once

#include "gameplay/stations/plate.hpp"

#include <bitset>
#include <map>

namespace ladle::playtest {

/// A set of `Item`s.
class Items {
public:
    void add(Item item) { bits_.set(static_cast<std::size_t>(item)); }
    bool has(Item item) const { return bits_.test(static_cast<std::size_t>(item)); }
    bool isWithin(const Items& other) const { return (bits_ & ~other.bits_).none(); }
    int count() const { return static_cast<int>(bits_.count()); }

private:
    std::bitset<128> bits_;
};

/// How a product is assembled: on which kind of plate, and from what.
struct Dish {
    const PlateKind* plate = nullptr;
    Items items;
};

/// The dishes of one table, worked out from the recipes, the plates' slots and the ingredient
/// names of what stands on the counter.
class Menu {
public:
    explicit Menu(const Kitchen& kitchen);

    /// Null for a product that needs no plate.
    const Dish* dishFor(const std::string& product);

private:
    Dish workOut(const std::string& product) const;

    std::vector<Plate*> plates_;
    std::vector<TappingItems*> sources_;
    std::map<std::string, Dish> dishes_;
};

Items contentsOf(const Plate& plate);

} // namespace ladle::playtest
