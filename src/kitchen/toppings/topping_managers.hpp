#pragma once

#include "gameplay/stations/kitchen.hpp"
#include "kitchen/toppings/topping.hpp"

#include <algorithm>

namespace ladle {

/// Speaks to all of a table's toppings of one family at once.
template <ToppingKind::Family family>
class ToppingManager : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

    void disableTouch() const { std::ranges::for_each(members(), &Topping::disableTouch); }
    void enableTouch() const { std::ranges::for_each(members(), &Topping::enableTouch); }

    // The salads and sauces of the steak and the fish, each for the manager whose member it is.
    void adAdOn1InPlateAuto() const { autoServe(Item::AdOn1); }
    void adAdOn4InPlateAuto() const { autoServe(Item::AdOn2); }
    void adAdOn3InPlateAuto() const { autoServe(Item::AdOn3); }
    void adAdOn2InPlateAuto() const { autoServe(Item::AdOn4); }

private:
    std::vector<Topping*> members() const {
        std::vector<Topping*> toppings = kitchen().template all<Topping>();
        std::erase_if(toppings, [](const Topping* each) { return each->kind().family != family; });
        return toppings;
    }

    void autoServe(Item item) const {
        for (Topping* topping : members())
            if (topping->item == item)
                topping->autoServe();
    }
};

using VegitableManager = ToppingManager<ToppingKind::Family::Vegitables>;
using SauceManager = ToppingManager<ToppingKind::Family::Sauce>;
using SweetManager = ToppingManager<ToppingKind::Family::Sweets>;
using IceCreamManager = ToppingManager<ToppingKind::Family::ICream>;

} // namespace ladle
