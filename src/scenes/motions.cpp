/*
 * Moves nodes by clips whose pose functions work out a height, angle or scale from the phase. The
 * swinging motions share one sine helper and capture the node's pose when called, so the node must
 * be in its resting pose first.
 */
#include "scenes/motions.hpp"

#include "engine/animator.hpp"
#include "engine/node.hpp"

#include <numbers>

namespace ladle::motions {
namespace {

/// Calls `pose` with a swing from -1 to 1.
template <class Pose>
void swing(Node& node, float seconds, Pose pose) {
    // Phase 0.25 gives 1, 0.75 gives -1, and both ends give 0, so the repeats join without a jump.
    const auto atPhase = [pose](Node& moved, float phase) {
        pose(moved, std::sin(phase * 2 * std::numbers::pi_v<float>));
    };
    add(node, {.name = "idle", .seconds = seconds, .pose = atPhase}).play();
}

} // namespace

Animator& add(Node& node, Clip clip) {
    return node.add<Animator>(std::vector{std::move(clip)}, TimeBase::Real);
}

void spin(Node& node, float seconds) {
    // Sets the angle outright, dropping any the node had: a quarter of the way round is -90.
    const auto turn = [](Node& turned, float phase) { turned.rotation = -360 * phase; };
    add(node, {.name = "spin", .seconds = seconds, .pose = turn}).play();
}

void bob(Node& node, float height, float seconds) {
    swing(node, seconds, [rest = node.position.y, height](Node& moved, float share) {
        moved.position.y = rest + height * share;
    });
}

void sway(Node& node, float degrees, float seconds) {
    swing(node, seconds, [rest = node.rotation, degrees](Node& moved, float share) {
        moved.rotation = rest + degrees * share;
    });
}

void breathe(Node& node, float growth, float seconds) {
    swing(node, seconds, [rest = node.scale, growth](Node& moved, float share) {
        moved.scale = rest * (1 + growth * share);
    });
}

} // namespace ladle::motions
