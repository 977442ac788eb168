#pragma once

#include "playtest/driver.hpp"

/// The way from anywhere to the level map, and from the map into a kitchen, by taps alone. Each
/// throws `CommandError` when it gets stuck.
namespace ladle::playtest {

/// Declines or closes one thing that has come up unasked, if there is any.
bool tapInterruption(Driver& game);
/// The same for a button that closes a screen or a dialog.
bool tapWayBack(Driver& game);
/// Waits until the `index`-th shown node of that name takes taps, and taps it.
void tapWhenReady(Driver& game, std::string_view name, int index = 0);
/// Whether the map is showing, with nothing over it.
bool isAtMap();
/// Taps through whatever stands before the map. It does not leave a level that is being played.
void goToMap(Driver& game);
/// Goes to the map, brings the level's stone into view and taps it.
void tapStone(Driver& game, int level);
/// Goes to the map, to the level's world and to its stone, taps it, and waits until the target
/// screen is ready.
void openTargetScreen(Driver& game, int level);
/// Plays the level's next sub-level; returns after the kitchen's first step, with any ad closed.
void enterLevel(Driver& game, int level);

} // namespace ladle::playtest
