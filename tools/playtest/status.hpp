#pragma once

#include "playtest/commands.hpp"

namespace ladle {
class GameManager;
}

namespace ladle::playtest {

/// The controller of the level in play; null in any other scene.
GameManager* levelInPlay();

/// What `status` answers. Throws `CommandError` outside a level.
Answer describeLevel();

} // namespace ladle::playtest
