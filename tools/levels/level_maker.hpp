#pragma once

#include "data/level_data.hpp"
#include "levels/design.hpp"

#include <array>

namespace ladle::levels {

constexpr int subLevelCount = 3;

/// By level: what the cook reaches in each sub-level at its `parPace`. That does not depend on the
/// target, so targets can be set as shares of these.
using Pars = std::map<int, std::array<int, subLevelCount>>;

/// How fast a player should be for a sub-level (from 1), in seconds between two taps.
double parPace(const Design& design, int level, int sub);

/// All levels in order, from level 1. Each sub-level has its own seed, so a change to one
/// restaurant leaves the others as they are. A level without pars gets targets of 1.
std::vector<std::vector<SubLevel>> makeLevels(const Design& design, const Pars& pars);

/// The text of `GameData.json`, one sub-level a line.
std::string formatLevels(const std::vector<std::vector<SubLevel>>& levels);

Pars readPars(const Json& root);
std::string formatPars(const Pars& pars);

} // namespace ladle::levels
