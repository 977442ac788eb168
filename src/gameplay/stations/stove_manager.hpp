#pragma once

#include "gameplay/stations/kitchen.hpp"
#include "gameplay/stations/stove.hpp"

namespace ladle {

/// Gives each raw copy to the first free stove of the table that cooks it.
class StoveManager : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

    /// The stove that the item would go to now, or null.
    Stove* stoveFor(Item item) const;
    bool isAnyOvenisFree() const { return stoveFor(Item::PizzaDoughRaw) != nullptr; }

    /// With no stove free the copy is destroyed.
    void placeItemOnStove(CookingItem& item);
    /// For a copy of the dough only. With no oven free it is left as it is.
    void PlacePizzaInStove(CookingItem& item);
    /// Empties the steak and fish stoves.
    void doFreeStoves();

private:
    static Sequence resetCover(Handle<Node> cover);
};

} // namespace ladle
