#include "kitchen/plates/side_plate.hpp"

#include "gameplay/stations/plate_manager.hpp"

namespace ladle {

void SidePlate::onTap() {
    TappingItems* held = firstItem();
    if (!held)
        return;
    endHint();
    if (kitchen().manager<PlateManager>().passOn(*held))
        forgetContents();
}

} // namespace ladle
