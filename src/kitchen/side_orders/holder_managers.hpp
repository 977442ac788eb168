#pragma once

#include "gameplay/stations/kitchen.hpp"
#include "kitchen/side_orders/holder.hpp"

namespace ladle {

class Jug;
class JugGlass;

/// Parks each side order on the table's first free holder of its kind. An operation's result
/// tells whether a holder took the item.
class HolderManager : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

    /// The holder that such a side order would go to now, or null.
    Holder* holderFor(const SideOrderKind& kind) const;

protected:
    bool park(SideOrder& item);
    bool parkOrDestroy(SideOrder& item);
};

/// Soda and milkshakes, and the glasses that the juicer walks along.
class GlassHolderManager : public HolderManager {
public:
    using HolderManager::HolderManager;

    bool placeSodaGlassOnTable(SideOrder& glass) { return parkOrDestroy(glass); }
    bool placeGlassOnItalianTable(SideOrder& glass) { return parkOrDestroy(glass); }
    bool placeShakeGlassOnTable(SideOrder& glass) { return parkOrDestroy(glass); }

    /// Sends the juicer to the first empty glass, or home.
    void glassFilled();
    void fillGlass(JugGlass& glass);
    void serveAutoGlassOfJug();

private:
    Jug* juicer() const;
};

class DessertHolderManager : public HolderManager {
public:
    using HolderManager::HolderManager;

    /// A cake too many flies into the bin, at no cost to the side target.
    bool placeCakesOnTable(SideOrder& cake);
    bool sendPieOnPositions(SideOrder& pie) { return parkOrDestroy(pie); }
    bool sendBrownieOnPositions(SideOrder& brownie) { return parkOrDestroy(brownie); }
    /// Empties the cake holders.
    void doFreeSpaces();

    /// From the start of a bake until a brownie is served, no oven of the table bakes again.
    bool areOvensBlocked = false;
};

class IndianDishesHolderManager : public HolderManager {
public:
    using HolderManager::HolderManager;

    bool placeNanOnPlace(SideOrder& nan) { return parkOrDestroy(nan); }
    bool placeGolGappyOnPlace(SideOrder& golGappy) { return parkOrDestroy(golGappy); }
    bool placeHummusOnPlace(SideOrder& hummus) { return parkOrDestroy(hummus); }
    bool sendSugerCaneGlassOnPositions(SideOrder& juiceGlass) { return parkOrDestroy(juiceGlass); }
    bool sendLassiGlassOnPositions(SideOrder& lassi) { return parkOrDestroy(lassi); }
    bool sendCoffeePositions(SideOrder& coffee) { return parkOrDestroy(coffee); }
};

class FriesHolderManager : public HolderManager {
public:
    using HolderManager::HolderManager;

    bool placeFriessOnTable(SideOrder& fries) { return parkOrDestroy(fries); }
};

/// A router's operation as a plain function, for a maker's row.
template <auto place>
bool through(SideOrder& item) {
    return [&item]<class Router>(bool (Router::*operation)(SideOrder&)) {
        return (item.kitchen().manager<Router>().*operation)(item);
    }(place);
}

} // namespace ladle
