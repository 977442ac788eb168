#include "kitchen/side_orders/side_order_kinds.hpp"

#include "engine/store.hpp"

#include <algorithm>

namespace ladle::sideOrders {

int hummusLevel() {
    const int bought = store().getInt(GameConstants::hummasUpdateCounter);
    return bought == 1 || bought == 2 ? bought : 0;
}

int lastFriesPacket() {
    int packet = 2;
    while (packet >= 0 && !store().isSet(numbered(FriesHolder.unlockKey, packet + 1)))
        --packet;
    return packet;
}

int friesLevel() {
    return std::max(lastFriesPacket(), 0);
}

} // namespace ladle::sideOrders
