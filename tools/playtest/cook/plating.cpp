/*
 * Works out which plate should become which ordered dish, and from that what an item is worth and
 * how many are still needed. It tries every allowed pairing of orders with the plates of one kind
 * and keeps the one with the highest total worth. gainOf compares that best before and after
 * adding an item, while demandFor counts what the best pairing still lacks.
 */
#include "playtest/cook/plating.hpp"

#include <algorithm>

namespace ladle::playtest {

namespace {

/// What a plate is worth to an order: the more of the dish it holds and the more urgent the
/// order, the more. Even an empty plate is worth something, so that it is given an order.
float worthOf(const Items& contents, const Dish& dish, int urgencyRank) {
    const float done = float(contents.count()) / float(dish.items.count());
    // For a dish of three items with two on the plate, the most urgent order gives 0.5 + 2 + 2/3,
    // about 3.17; at rank 5 that is divided by 1.1, which leaves about 2.88.
    return (0.5f + float(contents.count()) + done) / (1 + 0.02f * float(urgencyRank));
}

bool lacksAnyOf(const Items& slow, const Items& contents, const Dish& dish) {
    return std::ranges::any_of(dish.plate->slots, [&](const PlateSlot& slot) {
        return slow.has(slot.takes) && dish.items.has(slot.takes) && !contents.has(slot.takes);
    });
}

} // namespace

Plating::Plating(const std::vector<Plate*>& plates, std::vector<const Dish*> ordered)
    : ordered_(std::move(ordered)) {
    // A plate already sent to a customer counts as empty, so it can be planned for another order.
    for (const Plate* plate : plates)
        if (!plate->isLocked() && !plate->kind().isSidePlate)
            places_.push_back({plate, plate->isSentToCustomer ? Items{} : contentsOf(*plate)});
}

std::vector<Plating::Place> Plating::placesOf(const PlateKind& kind) const {
    std::vector<Place> places;
    for (const Place& place : places_)
        if (&place.plate->kind() == &kind)
            places.push_back(place);
    return places;
}

Plating::Assignment Plating::bestAssignment(const std::vector<Place>& places) const {
    Assignment partial;
    // Starting below zero lets even the pairing without any orders win, with worth 0, so the
    // result has one entry for each place.
    Assignment best{.worth = -1};
    search(places, partial, best);
    return best;
}

bool Plating::canBecome(const Place& place, int order) const {
    const Dish& dish = *ordered_[std::size_t(order)];
    return dish.plate == &place.plate->kind() && place.contents.isWithin(dish.items);
}

void Plating::search(const std::vector<Place>& places, Assignment& partial,
                     Assignment& best) const {
    if (partial.orders.size() == places.size()) {
        if (partial.worth > best.worth)
            best = partial;
        return;
    }
    const Place& place = places[partial.orders.size()];
    const float before = partial.worth;
    // unassigned comes first, while partial.worth still equals before; each order after it sets
    // the worth anew from before.
    for (int order = unassigned; order < std::ssize(ordered_); ++order) {
        if (order != unassigned) {
            if (!canBecome(place, order) || std::ranges::count(partial.orders, order) > 0)
                continue;
            partial.worth = before + worthOf(place.contents, *ordered_[std::size_t(order)], order);
        }
        partial.orders.push_back(order);
        search(places, partial, best);
        partial.orders.pop_back();
    }
    partial.worth = before;
}

float Plating::gainOf(const Plate& plate, Item item) const {
    std::vector<Place> places = placesOf(plate.kind());
    const float before = bestAssignment(places).worth;
    // The plate must be among those the constructor kept, that is, neither locked nor a side
    // plate. If the only order is a two-item dish and the plate is empty, a fitting item raises
    // its worth from 0.5 to 2, a gain of 1.5; an item foreign to the dish costs the plate its
    // order, a gain of -0.5.
    std::ranges::find(places, &plate, &Place::plate)->contents.add(item);
    return bestAssignment(places).worth - before;
}

int Plating::demandFor(Item item, const Items& isSlow) const {
    for (const Dish* dish : ordered_)
        if (dish->items.has(item))
            return demandOn(*dish->plate, item, isSlow);
    return 0;
}

// An item that finds no plate burns, so orders without a plate are only begun for the plates that
// wait for nothing slow and so will soon be free.
int Plating::demandOn(const PlateKind& kind, Item item, const Items& isSlow) const {
    const std::vector<Place> places = placesOf(kind);
    const std::vector<int> orders = bestAssignment(places).orders;
    int demand = 0;
    int soonFree = 0;
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (orders[index] == unassigned)
            continue;
        const Dish& dish = *ordered_[std::size_t(orders[index])];
        demand += dish.items.has(item) && !places[index].contents.has(item);
        soonFree += !lacksAnyOf(isSlow, places[index].contents, dish);
    }
    // Orders without a plate claim the soon free ones by urgency, whether or not they need the
    // item: with one such plate and a first waiting order that does without the item, nothing is
    // added.
    for (int order = 0; order < std::ssize(ordered_) && soonFree > 0; ++order) {
        const Dish& dish = *ordered_[std::size_t(order)];
        if (dish.plate == &kind && std::ranges::count(orders, order) == 0) {
            demand += dish.items.has(item);
            --soonFree;
        }
    }
    return demand;
}

} // namespace ladle::playtest
