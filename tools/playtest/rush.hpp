#pragma once

#include "playtest/driver.hpp"

namespace ladle::playtest {

/// Starts the last level of a restaurant and makes it as busy as it gets: every card bought, every
/// stove and plate in use, and at each seat a customer who waits for three dishes. From then on a
/// window is given every step.
void startRush(Driver& game, std::string_view restaurant);

} // namespace ladle::playtest
