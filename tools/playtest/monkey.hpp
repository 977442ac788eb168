#pragma once

#include <map>
#include <string>
#include <vector>

namespace ladle::playtest {

class Driver;

/// Where a monkey has been and what it has hit.
struct MonkeyTrail {
    /// In order of first visit.
    std::vector<std::string> scenes;
    int actions = 0;
    /// Those made in a level, while its time was running.
    int actionsAtWork = 0;
    /// How many taps each node took, by name.
    std::map<std::string, int> taps;
};

/// Makes seeded random taps, double taps, drags, back keys, waits and absences on whatever is
/// shown, restarting the app when it quits, and adds them to `trail`.
void runMonkey(Driver& game, int actions, MonkeyTrail& trail);

} // namespace ladle::playtest
