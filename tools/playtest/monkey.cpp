#include "playtest/monkey.hpp"

#include "engine/stage.hpp"
#include "playtest/driver.hpp"
#include "playtest/screen.hpp"

#include <algorithm>
#include <array>

namespace ladle::playtest {
namespace {

Vec2 anywhere(Random& dice) {
    return fromPixel({dice.between(1, canvasSize.x - 1), dice.between(1, canvasSize.y - 1)});
}

Vec2 onAnyButton(Random& dice) {
    std::vector<Node*> nodes = shownNodes();
    std::erase_if(nodes, [](const Node* node) { return !isTappable(*node); });
    return nodes.empty() ? anywhere(dice) : dice.pick(nodes)->worldBounds().center;
}

void tap(Driver& game) {
    game.press(onAnyButton(game.dice()));
    game.wait(game.dice().between(0, 0.4f));
}

void doubleTap(Driver& game) {
    const Vec2 point = onAnyButton(game.dice());
    game.press(point);
    game.wait(game.dice().between(0, 0.2f));
    game.press(point);
}

void drag(Driver& game) {
    const Vec2 from = anywhere(game.dice());
    game.drag(from, anywhere(game.dice()));
}

void leave(Driver& game) {
    constexpr std::array<double, 5> absences{1, 40, 15 * 60, 5 * 3600, 26 * 3600};
    game.away(game.dice().pick(absences));
}

struct Habit {
    int percent;
    void (*act)(Driver& game);
};

constexpr Habit habits[] = {
    {55, tap},
    {10, doubleTap},
    {10, [](Driver& game) { game.press(anywhere(game.dice())); }},
    {6, drag},
    {4, [](Driver& game) { game.back(); }},
    {14, [](Driver& game) { game.wait(game.dice().between(0.2f, 3)); }},
    {1, leave},
};

void actAtRandom(Driver& game) {
    int roll = game.dice().range(0, 100);
    for (const Habit& habit : habits)
        if ((roll -= habit.percent) < 0)
            return habit.act(game);
}

} // namespace

std::vector<std::string> runMonkey(Driver& game, int actions) {
    std::vector<std::string> scenes;
    for (int done = 0;; ++done) {
        if (!game.isRunning())
            game.restart();
        if (std::ranges::find(scenes, stage().sceneName()) == scenes.end())
            scenes.push_back(stage().sceneName());
        if (done == actions)
            return scenes;
        actAtRandom(game);
    }
}

} // namespace ladle::playtest
