#include "levels/tuning.hpp"

#include "playtest/campaign.hpp"

#include <fmt/core.h>

#include <fstream>
#include <limits>

namespace ladle::levels {

namespace {

constexpr double practisedPace = 0.5;
constexpr std::uint64_t seeds = 4;

void measure(const std::filesystem::path& draft, std::uint64_t seed, int first, int last,
             Pars& pars) {
    constexpr int unmeasured = std::numeric_limits<int>::max();
    playtest::Driver game({.assets = draft, .seed = seed});
    for (const auto& play : playtest::playCampaign(game, first, last, practisedPace).plays) {
        if (!play.won)
            throw std::runtime_error(
                fmt::format("the cook lost {}-{} on seed {}", play.level, play.sub, seed));
        auto& ofLevel = pars.try_emplace(play.level, std::array{unmeasured, unmeasured, unmeasured})
                            .first->second;
        int& par = ofLevel.at(std::size_t(play.sub - 1));
        par = std::min(par, play.progress);
    }
}

} // namespace

Pars measurePars(const Design& design, const std::filesystem::path& builtAssets, int firstLevel,
                 int lastLevel) {
    const TemporaryFolder folder;
    const auto draft = folder.path() / "assets";
    std::filesystem::copy(builtAssets, draft, std::filesystem::copy_options::recursive);
    std::ofstream(draft / "GameData.json") << formatLevels(makeLevels(design, {}));

    Pars pars;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        measure(draft, seed, firstLevel, lastLevel, pars);
        for (const Restaurant& restaurant : design.restaurants)
            if (restaurant.firstLevel > firstLevel && restaurant.firstLevel <= lastLevel)
                measure(draft, seed, restaurant.firstLevel,
                        std::min(restaurant.lastLevel, lastLevel), pars);
    }
    return pars;
}

} // namespace ladle::levels
