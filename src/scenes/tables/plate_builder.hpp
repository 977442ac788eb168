#pragma once

#include "scenes/tables/station_plan.hpp"

namespace ladle {

/// Plates, cones, boards and side plates. The entry's members:
///
///     "art": "burger-plate"       the empty plate; <art>-long, where it exists, is its long form
///     "itemOffset": [0, 0]        where the dish's layers stack
///     "lockOffset": [0, 20]       by default the middle of the picture's paint
///     "topBunStart": [20, 22]     where a top bun waits for the main item
///     "topBunWithPatty": [0, 5]   and where it sits until the dish is full
///
/// Only "art" is needed. Without "tapSize" a plate takes taps on its picture and on the room above
/// it that a dish fills.
bool buildPlate(const StationPlan& plan);

} // namespace ladle
