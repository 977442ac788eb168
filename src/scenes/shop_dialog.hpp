#pragma once

#include "frontend/shop.hpp"

namespace ladle {

/// The shop with all its pages, closed. The caller gives it its cross and its `refreshScreen`.
Shop& buildShopDialog(Node& parent, Dialog::Pop pop = {});

} // namespace ladle
