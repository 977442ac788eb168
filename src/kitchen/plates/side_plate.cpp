/*
 * Offers a tap only while PlateManager has a plate for the first held item, and hands that item
 * over when tapped.
 */
#include "kitchen/plates/side_plate.hpp"

#include "gameplay/stations/plate_manager.hpp"

namespace ladle {

bool SidePlate::awaitsTap() const {
    const TappingItems* held = firstItem();
    return held && kitchen().manager<PlateManager>().plateFor(held->item, Arrival::FromSidePlate);
}

void SidePlate::onTap() {
    TappingItems* held = firstItem();
    if (!held)
        return;
    endHint();
    // A refused item stays here, so a later tap can try again.
    if (kitchen().manager<PlateManager>().passOn(*held))
        forgetContents();
}

} // namespace ladle
