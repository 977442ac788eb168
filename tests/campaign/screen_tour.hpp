#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace ladle {

namespace playtest {
class Driver;
}

/// Takes a game on a new save through every screen and dialog that has words on it, in one of
/// `languageFiles`, and calls `visit` with a name for each while it is at rest. Throws
/// `playtest::CommandError` when it gets stuck.
void tourScreens(playtest::Driver& game, std::size_t language,
                 const std::function<void(const std::string&)>& visit);

} // namespace ladle
