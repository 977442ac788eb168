#pragma once

#include "playtest/driver.hpp"

namespace ladle::playtest {

/// From an open target screen, spends the coins on the cards of the level's table, by taps alone:
/// first on those that add stoves, plates and speed, and among equals on the cheapest. It passes
/// over a special offer that costs more than the listed price.
///
/// Returns on the map, also when there was nothing to buy. Throws `CommandError` when it gets
/// stuck.
void buyCards(Driver& game);

} // namespace ladle::playtest
