#pragma once

#include "data/game_constants.hpp"
#include "engine/graphic.hpp"
#include "gameplay/map/progress.hpp"
#include "playtest/map_route.hpp"
#include "support/app_test.hpp"

namespace ladle {

/// The whole game, from the level map on.
class MenuTest : public AppTest {
protected:
    using Saved = playtest::Driver::Saved;

    /// A save that has won the first sub-level of every level before `level`.
    static Saved reached(int level, Saved saved = {}) {
        for (int number = 1; number <= level; ++number)
            saved.emplace_back(levelReachedKey(number), 1);
        return saved;
    }

    /// The daily wheel stays away: its last offer lies in the far future.
    void launchOnMap(Saved saved = {}) {
        saved.emplace_back(GameConstants::isDailySpinForFirstTime, 1);
        saved.emplace_back(GameConstants::dailySpinInMiliSecondsToStore, "99999999999999");
        playtest::goToMap(launch(std::move(saved)));
    }

    /// Taps, and lets what that opens or closes come to rest.
    void tapAndWait(const std::string& name, int index = 0) {
        tap(name, index);
        game().wait(0.7);
    }

    /// The first label on the shown node of that name.
    static std::string textOn(std::string_view name) {
        const Node* node = playtest::findShown(name);
        return node ? node->getAll<Label>().at(0)->text : "(not shown)";
    }

    std::vector<std::string> takeEventNames() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : game().takeEvents())
            names.push_back(event.name);
        return names;
    }
};

} // namespace ladle
