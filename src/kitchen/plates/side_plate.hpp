#pragma once

#include "gameplay/stations/plate.hpp"

namespace ladle {

/// Holds one item until a tap passes it on to a dish. It is never served or binned.
class SidePlate : public Plate {
public:
    using Plate::Plate;

    bool awaitsTap() const override;
    void onTap() override;

protected:
    /// It makes no dish of what it holds.
    void scalePlate(TappingItems&, PlateSlot::Role) override {}
};

} // namespace ladle
