#pragma once

#include "gameplay/stations/kitchen.hpp"

namespace ladle {

/// Puts pizza toppings on the boards. Each operation leaves a copy of another kind alone, and
/// destroys one of its own kind that no board takes.
class PizzaBoardManager : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

    void placeCookingItemInPlate(TappingItems& sauce) { route(sauce, Item::PizzaDougSauce); }
    void CheezItemInBoard(TappingItems& adOn) { route(adOn, Item::PizzaCheese); }
    void VegiesItemInBoard(TappingItems& adOn) { route(adOn, Item::PizzaVegies); }
    void MeetItemInBoard(TappingItems& adOn) { route(adOn, Item::PizzaMeet); }

private:
    void route(TappingItems& adOn, Item expected);
};

/// Puts scoops into the cones.
class ConeManager : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

    /// Destroys the copy when it is no scoop or no cone is free.
    void placeCookingItemInPlate(TappingItems& scoop);
};

} // namespace ladle
