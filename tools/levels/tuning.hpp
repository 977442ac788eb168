#pragma once

#include "levels/level_maker.hpp"

#include <filesystem>

namespace ladle::levels {

/// Lets the cook play and shop through those levels on several seeds, each sub-level at its
/// `parPace`, and gives the least that it reached. No par is above what a practised cook reaches
/// who comes to the restaurant with no cards and no coins, and a first sub-level's par needs no
/// cards at all. `builtAssets` is the build's `assets`.
Pars measurePars(const Design& design, const std::filesystem::path& builtAssets, int firstLevel,
                 int lastLevel);

} // namespace ladle::levels
