#pragma once

#include "playtest/driver.hpp"

#include <functional>
#include <set>

namespace ladle::playtest {

/// Stores what all earlier levels would have left, but no cards and no currency, and starts the
/// sub-level (from 1) through the map. Returns at the level's first step.
void startLevel(Driver& game, int level, int sub);

/// Product ids.
using Products = std::set<std::string>;

/// What the customers asked for, and what of it was sent to them.
struct Orders {
    Products ordered;
    Products served;
};

/// Lets the cook play the level in play to its result dialog, with at most one tap every `pace`
/// seconds, or until `seconds` have passed.
Orders cookLevel(Driver& game, double pace, std::optional<double> seconds = {});

struct Campaign {
    struct Play {
        int level;
        /// From 1.
        int sub;
        int progress;
        bool won;
        /// From its first step to its result dialog.
        double seconds;
    };

    /// In order. Only the last can be lost.
    std::vector<Play> plays;
    Products ordered;
    Products served;
};

/// `startLevel`, then `cookLevel`.
Campaign::Play playLevel(Driver& game, int level, int sub, double pace);

/// Lets the cook play every sub-level of those levels that is not yet won, buying cards with the
/// coins it earns, up to its first loss. A first level that is out of reach is opened as by
/// `startLevel`.
Campaign playCampaign(Driver& game, int firstLevel, int lastLevel, double pace);
/// The same, with a pace for each level and sub-level (from 1).
Campaign playCampaign(Driver& game, int firstLevel, int lastLevel,
                      const std::function<double(int, int)>& paceOf);

} // namespace ladle::playtest
