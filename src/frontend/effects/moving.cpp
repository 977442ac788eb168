/*
 * Moves menu pictures about. The two that travel remember a home position, run tweens, and end by
 * hiding their parent, which disables them in turn; onDisable then puts them back, so a finished
 * run and an interrupted one clean up alike. The other two loop a rider's clips and clamp a scroll
 * position.
 */
#include "frontend/effects/moving.hpp"

#include "engine/animator.hpp"
#include "engine/graphic.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/tween.hpp"
#include "frontend/main_menu_ui.hpp"

namespace ladle {
namespace {

constexpr float driftSeconds = 3;
constexpr float flightSeconds = 2;

} // namespace

void MoveUpAndDisapeareffect::onCreate() {
    home_ = node().position;
}

void MoveUpAndDisapeareffect::onEnable() {
    if (ParticleSystem)
        ParticleSystem->setActive(true);
    start(drift());
}

Sequence MoveUpAndDisapeareffect::drift() {
    co_await waitRealTime(0.1f);
    // Taken again after the short wait, so a node placed elsewhere since its creation drifts from
    // there. The position from onCreate serves a node that is hidden before this line.
    home_ = node().position;
    const Vec2 way{rng().between(-100, 100), rng().between(5, 8)};
    tween(*this).moveLocalTo(home_ + way, driftSeconds);
    // Only the fade is awaited. The move takes the same time, so both are over here.
    co_await tween(*this).fadeTo(0, driftSeconds);
    if (ParticleSystem)
        ParticleSystem->setActive(false);
    node().parent()->setActive(false);
}

// Also when it is hidden midway, or each such run would start further from home.
void MoveUpAndDisapeareffect::onDisable() {
    // The tweens go first, or a running one would overwrite the values restored below.
    killTweens(*this);
    node().position = home_;
    node().graphic()->color.a = 1;
}

void MoveToGiveObjectPosition::onEnable() {
    home_ = node().position;
    // The goal is in world space, while `home_` is the local position that onDisable restores.
    const Vec2 goal = TargetObject->worldPosition() + OffSet;
    tween(*this).moveTo(goal, flightSeconds).then([this] { land(); });
}

void MoveToGiveObjectPosition::land() {
    node().parent()->setActive(false);
    // Finishes a bounce still running from an earlier landing, so that the new one does not start
    // from a swollen scale.
    completeTweens(*TargetObject);
    tween(*TargetObject).punchScale(uniform(0.2f), 0.3f, 1, 0.5f);
    // If both flags are set, only the gems are refreshed.
    if (_mainMenu && Gems)
        _mainMenu->showGems();
    else if (_mainMenu && coins)
        _mainMenu->showCoins();
}

void MoveToGiveObjectPosition::onDisable() {
    killTweens(*this);
    node().position = home_;
}

Sequence PizzaBoyAimationController::deliver() {
    PizzaBoyAnimation->play(resting);
    co_await waitRealTime(float(rng().range(14, 16)));
    for (;;) {
        PizzaBoyAnimation->play(riding);
        log::debug("Play Pizza Boy Animation ");
        co_await waitRealTime(rideSeconds);
        PizzaBoyAnimation->play(resting);
        co_await waitRealTime(float(rng().range(4, 8)));
    }
}

void contentNotGreater::onUpdate(float) {
    // A position of -2600 becomes -2500, while -300 stays as it is.
    node().position.x = std::max(node().position.x, leftmost);
}

} // namespace ladle
