/*
 * Moves one chain of links forward. While a link is under way, each pass works out its share of
 * time and writes the blended values straight into the node or graphic; once its time is up, it is
 * finished and the next one begins. Start values are read at a link's first change, so it carries
 * on from whatever the node holds then.
 */
#include "engine/tween_chain.hpp"

#include "engine/node.hpp"
#include "engine/sequences.hpp"
#include "engine/timeline.hpp"

#include <numbers>

namespace ladle::detail {

namespace {

TweenLink::Channels readValues(const TweenLink& link, const Node& node) {
    if (link.kind == TweenLink::Kind::WorldPosition)
        return {node.worldPosition().x, node.worldPosition().y};
    TweenLink::Channels values{};
    for (std::size_t i = 0; i < values.size() && link.fields[i]; ++i)
        values[i] = *link.fields[i];
    return values;
}

/// How much of a punch's strength is applied: 0 at both ends.
float swing(const TweenLink& link, float share) {
    if (share >= 1)
        return 0;
    const float swings = float(link.swings);
    // With 2 swings, a share of 0.25 gives a full swing out: wave 1, decay 1. A share of 0.75
    // gives wave -1 and decay 0.5, so half a swing back, times the elasticity.
    const float wave = std::sin(share * swings * std::numbers::pi_v<float>);
    const float decay = 1 - std::floor(share * swings) / swings;
    return wave * decay * (wave < 0 ? link.elasticity : 1);
}

} // namespace

TweenChain::TweenChain(const Object& owner, Node& changed)
    : target(owner.id()), node(&changed),
      beganAt{timeline().cursor(TimeBase::Game), timeline().cursor(TimeBase::Real)},
      beganInStep(timeline().step()) {}

void TweenChain::advance() {
    const Timeline& time = timeline();
    if (!resolve(target) || links.empty())
        end();
    if (!isAlive() || beganInStep == time.step())
        return;
    const float seconds = links[current].seconds;
    // A link is finished at the moment it was due, not at the present one: begun at 1.0 for 0.2
    // seconds and seen at 1.21, it ends at 1.2. Lengths of 0 or less end here too, so the division
    // below never meets them.
    if (time.hasReached(base, start() + seconds))
        finishLink(start() + seconds);
    else
        apply(float(time.now(base) - start()) / seconds);
}

void TweenChain::complete() {
    if (repeats || links.empty())
        end();
    while (isAlive() && resolve(target))
        finishLink(timeline().cursor(base));
}

void TweenChain::apply(float share) {
    const TweenLink& link = links[current];
    if (!std::exchange(hasFrom, true))
        from = readValues(link, *node);
    const auto valueOf = [&](std::size_t i) {
        if (link.kind == TweenLink::Kind::Punch)
            return from[i] + link.to[i] * swing(link, share);
        return share >= 1 ? link.to[i] : from[i] + (link.to[i] - from[i]) * eased(link.ease, share);
    };
    if (link.kind == TweenLink::Kind::WorldPosition)
        node->setWorldPosition({valueOf(0), valueOf(1)});
    for (std::size_t i = 0; i < from.size() && link.fields[i]; ++i)
        *link.fields[i] = valueOf(i);
    // A copy, here and below, as a callback may add links to its own chain.
    if (const auto callback = link.onUpdate)
        callback(share);
}

void TweenChain::finishLink(double moment) {
    const std::size_t finishing = current;
    apply(1);
    // The update callback in that last change may have killed the chain or its target, or
    // completed the link itself.
    if (!isAlive() || !resolve(target) || current != finishing)
        return;
    Timeline& time = timeline();
    time.at(base, moment, [&] {
        const auto callback = links[current].then;
        current = (current + 1) % links.size();
        beganAt.fill(time.cursor(base));
        beganInStep = time.step();
        hasFrom = false;
        // The index wraps after the last link: of 3, (2 + 1) % 3 is 0. The chain ends before its
        // last callback runs.
        if (current == 0 && !repeats) {
            end();
            if (Object* run = resolve(waiter))
                static_cast<SequenceRun*>(run)->wake(base, moment);
        }
        if (callback)
            callback();
    });
}

} // namespace ladle::detail
