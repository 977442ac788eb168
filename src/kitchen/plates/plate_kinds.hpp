#pragma once

#include "gameplay/stations/plate_kind.hpp"

#include <span>

namespace ladle {

/// Every kind of plate, cone and board.
std::span<const PlateKind> plateKinds();

/// The kind that a table's layout calls `name`, or null.
const PlateKind* findPlateKind(std::string_view name);

} // namespace ladle
