#pragma once

#include <string>

namespace ladle {

inline constexpr int subLevelsPerLevel = 3;

/// Holds 1 once the player has come as far as `level`.
[[nodiscard]] std::string levelReachedKey(int level);
/// Holds how many of the level's sub-levels are won.
[[nodiscard]] std::string subLevelsWonKey(int level);
/// Holds 1 when the level's last win gave a key.
[[nodiscard]] std::string keyWonKey(int level);
/// Holds 1 once that key is among the keys owned.
[[nodiscard]] std::string keyCountedKey(int level);

[[nodiscard]] bool isLevelReached(int level);

} // namespace ladle
