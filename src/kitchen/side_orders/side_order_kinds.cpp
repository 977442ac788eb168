/*
 * Works out the levels of hummus and fries from what the store holds, for the rows of the table.
 */
#include "kitchen/side_orders/side_order_kinds.hpp"

#include "engine/store.hpp"

#include <algorithm>

namespace ladle::sideOrders {

std::size_t hummusLevel() {
    const int bought = store().getInt(GameConstants::hummasUpdateCounter);
    // A count of 3 or more gives level 0 too.
    return bought == 1 || bought == 2 ? static_cast<std::size_t>(bought) : 0;
}

int lastFriesPacket() {
    int packet = 2;
    while (packet >= 0 && !store().isSet(numbered(FriesHolder.unlockKey, packet + 1)))
        --packet;
    return packet;
}

std::size_t friesLevel() {
    return static_cast<std::size_t>(std::max(lastFriesPacket(), 0));
}

} // namespace ladle::sideOrders
