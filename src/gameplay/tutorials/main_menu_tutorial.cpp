/*
 * Turns menu events into steps of the guide by way of one table. `report` looks for the row whose
 * event has happened and whose stored counter stands at `from`, raises that counter by one, and
 * then moves the pointer or parks it. The counters live in the store, not in the scene, so a step
 * that was taken does not come back.
 */
#include "gameplay/tutorials/main_menu_tutorial.hpp"

#include "data/game_constants.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "gameplay/tutorials/new_tutorial.hpp"

#include <algorithm>

namespace ladle {
namespace {

using enum guide::Event;
using GameConstants::FirstTimePlay;
using GameConstants::FirstTimeUpgrade;

/// On `event`, while `counter` holds `from`: the counter goes up and the pointer moves.
struct GuideStep {
    std::string_view counter;
    int from;
    guide::Event event;
    /// None parks it.
    std::optional<int> pointer{};
};

// The counter tells rows with the same event apart: `CardSelected` at 2 moves the pointer to 4 and
// the counter to 3, while at 8 it moves the pointer to 9. A gap in the `from` values of a counter
// would halt the guide there.
constexpr GuideStep guideSteps[] = {
    {FirstTimePlay, 0, MenuOpened, 0},
    {FirstTimePlay, 1, TargetScreenOpened, 1},
    {FirstTimeUpgrade, 0, UpgradeButtonShown, 2},
    {FirstTimeUpgrade, 1, WindowOpened, 3},
    {FirstTimeUpgrade, 2, CardSelected, 4},
    {FirstTimeUpgrade, 3, OkPressed, 5},
    {FirstTimeUpgrade, 4, SaladCardRefreshed, 6},
    {FirstTimeUpgrade, 5, WindowClosed},
    {FirstTimeUpgrade, 6, UpgradeButtonShownAgain, 7},
    {FirstTimeUpgrade, 7, StoveCardRefreshed, 8},
    {FirstTimeUpgrade, 8, CardSelected, 9},
    {FirstTimeUpgrade, 9, OkPressed, 10},
    {FirstTimeUpgrade, 10, WindowClosed},
};

constexpr int upgradeOverlay = 5;

void park() {
    NewTutorial::Instance->HandMoveOutFromtheScreenBounds();
    if (MainMenuTutorial::Instance)
        if (const Handle<Node> overlay =
                MainMenuTutorial::Instance->BgsForTutorials[upgradeOverlay])
            overlay->setActive(false);
}

} // namespace

void MainMenuTutorial::onAttach() {
    if (!Instance)
        Instance = this;
}

void MainMenuTutorial::CheckForTutorial() {
    guide::report(MenuOpened);
}

void guide::report(Event event) {
    const auto* step = std::ranges::find_if(guideSteps, [event](const GuideStep& candidate) {
        return candidate.event == event && store().getInt(candidate.counter) == candidate.from;
    });
    // Leaving before the counter is raised keeps the step for a scene that does have a pointer.
    if (step == std::end(guideSteps) || !NewTutorial::Instance)
        return;
    store().setInt(step->counter, step->from + 1);
    if (step->pointer)
        NewTutorial::Instance->CallForTuttorial(*step->pointer);
    else
        park();
}

} // namespace ladle
