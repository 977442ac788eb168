/*
 * Plays the game at random to see where it leads. `runMonkey` keeps the game alive and notes each
 * new scene, while `Monkey::act` picks one habit by weight and carries it out through the driver.
 * The choices come from the driver's dice, which its seed sets, and the trail collects what was
 * done.
 */
#include "playtest/monkey.hpp"

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/stage.hpp"
#include "engine/timeline.hpp"
#include "gameplay/level/game_manager.hpp"
#include "playtest/cook/cook.hpp"
#include "playtest/driver.hpp"
#include "playtest/screen.hpp"
#include "playtest/status.hpp"

#include <algorithm>
#include <array>

namespace ladle::playtest {
namespace {

using Kind = InputEvent::Kind;

/// Buttons that take a monkey away from the game. It mostly passes them over, or it would leave
/// every level within seconds.
constexpr std::string_view distractions[] = {"clickOnPauseButton", "clickOnYesEnergyButton",
                                             "clickOnAdsButton", "clickOnHomeButton"};
constexpr int passesPerDistraction = 8;

// Null when no level is in play, when it is completed, or when game time stands still, as in a
// pause.
GameManager* levelAtWork() {
    GameManager* level = levelInPlay();
    const bool timeRuns = timeline().stepLength(TimeBase::Game) > 0;
    return level && !level->isGameCompleted() && timeRuns ? level : nullptr;
}

class Monkey {
public:
    Monkey(Driver& game, MonkeyTrail& trail) : game_(game), dice_(game.dice()), trail_(trail) {}

    void act();

private:
    Vec2 anywhere() {
        return fromPixel({dice_.between(1, canvasSize.x - 1), dice_.between(1, canvasSize.y - 1)});
    }

    bool passesOver(const Node& button) {
        // Only a roll of 0 lets a distraction through.
        return std::ranges::count(distractions, button.name) > 0 &&
               dice_.range(0, passesPerDistraction) > 0;
    }

    // Picks among the shown buttons and drops each one that is refused, so the loop ends after one
    // try per button at most. With none left, any point will do.
    Vec2 onAnyButton() {
        std::vector<Node*> nodes = shownNodes();
        std::erase_if(nodes, [](const Node* node) { return !node->get<Tappable>(); });
        while (!nodes.empty()) {
            const Node* node = dice_.pick(nodes);
            if (isTappable(*node) && !passesOver(*node))
                return node->worldBounds().center;
            std::erase(nodes, node);
        }
        return anywhere();
    }

    void press(Vec2 point) {
        if (const Hit hit = game_.press(point); hit.taker)
            ++trail_.taps[*hit.taker];
    }

    void linger(float longest) { game_.wait(dice_.between(0, longest)); }

    void tap() {
        press(onAnyButton());
        linger(0.4f);
    }

    /// Chance alone would seldom finish a dish, and never win a level.
    void tapSensibly() {
        GameManager* level = levelAtWork();
        // The cook is made afresh for each tap, so it always judges the present state. Without a
        // level at work, or when the cook has no tap to offer, a random button is pressed.
        const Node* station = level ? Cook(*level).nextTap() : nullptr;
        press(station ? station->worldBounds().center : onAnyButton());
        linger(0.4f);
    }

    void tapAnywhere() { press(anywhere()); }

    void doubleTap() {
        const Vec2 point = onAnyButton();
        press(point);
        linger(0.2f);
        // The first press or the pause may have made the game quit. The second one goes to the
        // same point, whatever is there by now.
        if (game_.isRunning())
            press(point);
    }

    /// A second finger stays down, for no time or for a while, and lifts as the first one taps.
    void tapWithTwoFingers() {
        const Vec2 held = onAnyButton();
        engine().send({Kind::Press, held, 1});
        // Only a roll of 0 puts a whole tap, with its pause, between the second finger's press and
        // its release.
        if (dice_.range(0, 2) == 0)
            tap();
        if (!game_.isRunning())
            return;
        engine().send({Kind::Release, held, 1});
        press(onAnyButton());
    }

    void drag() {
        const Vec2 from = anywhere();
        game_.drag(from, anywhere());
    }

    void back() { game_.back(); }
    void wait() { linger(3); }

    void leave() {
        // In seconds: 1, 40, a quarter of an hour, 5 hours and 26 hours. The last is longer than a
        // day, so the date changes whenever the monkey leaves.
        constexpr std::array<double, 5> absences{1, 40, 15 * 60, 5 * 3600, 26 * 3600};
        game_.away(dice_.pick(absences));
    }

    Driver& game_;
    Random& dice_;
    MonkeyTrail& trail_;
};

void Monkey::act() {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages must add up to 100, or the highest rolls would do nothing. A roll of 40
    // becomes 2 after the first habit and falls below 0 at the second, so `tapSensibly` runs.
    static constexpr Habit habits[] = {
        {38, &Monkey::tap},
        {25, &Monkey::tapSensibly},
        {7, &Monkey::tapAnywhere},
        {10, &Monkey::doubleTap},
        {8, &Monkey::tapWithTwoFingers},
        {3, &Monkey::drag},
        {2, &Monkey::back},
        {6, &Monkey::wait},
        {1, &Monkey::leave},
    };
    ++trail_.actions;
    // Judged before the act, which may itself end the level.
    trail_.actionsAtWork += levelAtWork() != nullptr;
    int roll = dice_.range(0, 100);
    for (const Habit& habit : habits)
        if ((roll -= habit.percent) < 0)
            return (this->*habit.act)();
}

} // namespace

void runMonkey(Driver& game, int actions, MonkeyTrail& trail) {
    Monkey monkey(game, trail);
    // The check for the end stands in the middle, so after the last action a game that quit is
    // restarted and its scene noted. The restart must come before `stage()` is read.
    for (int done = 0;; ++done) {
        if (!game.isRunning())
            game.restart();
        if (std::ranges::count(trail.scenes, stage().sceneName()) == 0)
            trail.scenes.push_back(stage().sceneName());
        if (done == actions)
            return;
        monkey.act();
    }
}

} // namespace ladle::playtest
