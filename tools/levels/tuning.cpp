/*
 * Finds out how far the cook gets in each sub-level, by playing a draft of the game whose targets
 * are easy to reach. The draft is a temporary copy of the built assets with its own level file.
 * Several runs at different paces and seeds feed `keepLeast`, which holds the lowest progress for
 * each sub-level.
 */
#include "levels/tuning.hpp"

#include "playtest/campaign.hpp"

#include <fmt/core.h>

#include <fstream>
#include <limits>

namespace ladle::levels {

namespace {

// Quicker than every pace in `ramps`, of which the lowest is 0.75.
constexpr double practisedPace = 0.5;
constexpr std::uint64_t seeds = 3;

/// The levels with targets of 1 and no side targets, so that a slow cook gets through them all.
std::string draftLevels(const Design& design) {
    // Empty pars make each target 1. Side targets are cleared after the levels are made, so
    // customer times stay as the design sets them.
    auto levels = makeLevels(design, {});
    for (auto& subLevels : levels)
        for (SubLevel& sub : subLevels)
            sub.sideTarget = 0;
    return formatLevels(levels);
}

void keepLeast(Pars& pars, const playtest::Campaign::Play& play) {
    constexpr int unmeasured = std::numeric_limits<int>::max();
    if (!play.won)
        throw std::runtime_error(
            fmt::format("the cook got nowhere in {}-{}", play.level, play.sub));
    // Adds a row just for a level not seen before. Its entries start at the largest int, so the
    // first result replaces them: 42, then 37, then 40 leaves 37.
    pars.try_emplace(play.level, std::array{unmeasured, unmeasured, unmeasured});
    int& par = pars[play.level].at(std::size_t(play.sub - 1));
    par = std::min(par, play.progress);
}

std::filesystem::path writeDraft(const Design& design, const std::filesystem::path& builtAssets,
                                 const TemporaryFolder& folder) {
    const auto draft = folder.path() / "assets";
    std::filesystem::copy(builtAssets, draft, std::filesystem::copy_options::recursive);
    // Must come after the copy, as it replaces the `GameData.json` that came with the built
    // assets.
    std::ofstream(draft / "GameData.json") << draftLevels(design);
    return draft;
}

} // namespace

Pars measurePars(const Design& design, const std::filesystem::path& builtAssets, int firstLevel,
                 int lastLevel) {
    // Declared first and so destroyed last, after the drivers that use the draft in it.
    const TemporaryFolder folder;
    const auto draft = writeDraft(design, builtAssets, folder);

    Pars pars;
    const auto play = [&](int first, int last, std::uint64_t seed, const auto& pace) {
        // A new driver for each call, so no run continues the game of another.
        playtest::Driver game({.assets = draft, .seed = seed});
        for (const auto& played : playtest::playCampaign(game, first, last, pace).plays)
            keepLeast(pars, played);
    };
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        play(firstLevel, lastLevel, seed, std::bind_front(parPace, std::cref(design)));
        // Plays each restaurant separately, clipped to the range asked for: levels 5 to 15 over
        // restaurants 1-10 and 11-20 become runs of 5-10 and 11-15.
        for (const Restaurant& restaurant : design.restaurants)
            if (restaurant.lastLevel >= firstLevel && restaurant.firstLevel <= lastLevel)
                play(std::max(restaurant.firstLevel, firstLevel),
                     std::min(restaurant.lastLevel, lastLevel), seed, practisedPace);
    }
    // Plays just the first sub-level of each level, outside a campaign, to bound its par by what
    // can be done without cards.
    playtest::Driver cardless({.assets = draft});
    for (int level = firstLevel; level <= lastLevel; ++level)
        keepLeast(pars, playtest::playLevel(cardless, level, 1, parPace(design, level, 1)));
    return pars;
}

} // namespace ladle::levels
