#pragma once

#include "playtest/cook/menu.hpp"

namespace ladle::playtest {

/// Which plate is to become which ordered dish, at one moment. The dispatchers give every item to
/// the first plate that takes it, so the cook cannot aim: it can only ask what a tap would do.
class Plating {
public:
    /// `ordered` is most urgent first.
    Plating(const std::vector<Plate*>& plates, std::vector<const Dish*> ordered);

    /// How much nearer the orders come to being served if `plate` gets `item`. Below 0 it would
    /// spoil a dish.
    float gainOf(const Plate& plate, Item item) const;
    /// How many of `item` should be on their way by now. `isSlow` tells which items take time.
    int demandFor(Item item, const Items& isSlow) const;

private:
    struct Place {
        const Plate* plate;
        Items contents;
    };
    /// For each place, a position in `ordered_` or `unassigned`.
    struct Assignment {
        float worth = 0;
        std::vector<int> orders;
    };
    static constexpr int unassigned = -1;

    std::vector<Place> placesOf(const PlateKind& kind) const;
    Assignment bestAssignment(const std::vector<Place>& places) const;
    bool canBecome(const Place& place, int order) const;
    void search(const std::vector<Place>& places, Assignment& partial, Assignment& best) const;
    int demandOn(const PlateKind& kind, Item item, const Items& isSlow) const;

    std::vector<Place> places_;
    std::vector<const Dish*> ordered_;
};

} // namespace ladle::playtest
