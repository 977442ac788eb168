#pragma once

#include "playtest/monkey.hpp"

#include <optional>

namespace ladle::playtest {

/// Turns a new save into that of a random player, rich or poor, and lets the monkey loose in it:
/// on a level of `table`, or with none in the menus. Every few hundred actions the level in play
/// must come to its result, the map must be reached by taps, time must run there and no stock may
/// be below zero. Throws `CommandError` when that fails.
MonkeyTrail soak(Driver& game, int actions, std::optional<int> table);

} // namespace ladle::playtest
