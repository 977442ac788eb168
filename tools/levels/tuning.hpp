#pragma once

#include "levels/level_maker.hpp"

#include <filesystem>

namespace ladle::levels {

/// Lets the practised cook play those levels with targets of 1, and gives the least that it
/// reached in each sub-level. It plays them on several seeds, both in one go and restaurant by
/// restaurant from a save with no cards. `builtAssets` is the game's folder in the build. Throws
/// when the cook fails a side target, which means that the customers need more patience.
Pars measurePars(const Design& design, const std::filesystem::path& builtAssets, int firstLevel,
                 int lastLevel);

} // namespace ladle::levels
