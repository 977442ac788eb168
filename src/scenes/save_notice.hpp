#pragma once

#include "engine/store.hpp"

namespace ladle {

/// Tells the player of trouble with the save, on a card over every scene. The card takes no taps,
/// so play goes on, and leaves by itself.
void showSaveNotice(Store::Notice notice);

} // namespace ladle
