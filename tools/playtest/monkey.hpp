#pragma once

#include <string>
#include <vector>

namespace ladle::playtest {

class Driver;

/// Makes seeded random taps, double taps, drags, back keys, waits and absences on whatever is
/// shown, restarting the app when it quits. Gives the scenes it saw, in order of first visit.
std::vector<std::string> runMonkey(Driver& game, int actions);

} // namespace ladle::playtest
