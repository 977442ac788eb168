#include "engine/tweens.hpp"

#include "engine/timeline.hpp"
#include "engine/tween_chain.hpp"

namespace ladle {

/// A chain and, while its link only moves one or two fields, all that a step needs of it. Most
/// steps of most tweens then run down this one array without touching their chains.
struct Tweens::Entry {
    std::unique_ptr<detail::TweenChain> chain;
    ObjectId chainId;
    ObjectId target;

    float* x = nullptr;
    float* y = nullptr;
    Vec2 from{};
    Vec2 change{};
    double start = 0;
    /// The share of the link that passes in a second.
    float rate = 0;
    /// From this share on the chain takes over again, to end the link on time.
    float lastShare = 0;
    Ease ease = Ease::Linear;
    TimeBase base = TimeBase::Game;

    bool advanceQuickly(const Timeline& time) const {
        const float share = float(time.now(base) - start) * rate;
        if (share >= lastShare || !detail::resolve(chainId) || !detail::resolve(target))
            return false;
        const Vec2 value = from + change * detail::eased(ease, share);
        *y = value.y;
        *x = value.x;
        return true;
    }

    void cacheLink() {
        rate = lastShare = 0;
        if (!chain->isAlive() || !chain->hasFrom)
            return;
        const detail::TweenLink& link = chain->links[chain->current];
        if (link.kind != detail::TweenLink::Kind::Values || link.onUpdate || !link.fields[0] ||
            link.fields[2])
            return;
        constexpr float handOverSeconds = 0.001f;
        x = link.fields[0];
        y = link.fields[1] ? link.fields[1] : x;
        from = {chain->from[0], chain->from[1]};
        change = Vec2{link.to[0], link.to[1]} - from;
        start = chain->start();
        rate = 1 / link.seconds;
        lastShare = 1 - handOverSeconds * rate;
        ease = link.ease;
        base = chain->base;
    }
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::start(const Object& target, Node& node) {
    auto chain = std::make_unique<detail::TweenChain>(target, node);
    const ObjectId id = chain->id();
    entries_.push_back({std::move(chain), id, target.id()});
    return Tween(id);
}

void Tweens::kill(const Object& target) {
    for (const Entry& entry : entries_)
        if (entry.target == target.id())
            entry.chain->end();
}

// By index, here and in `advance`, as a callback may start chains.
void Tweens::complete(const Object& target) {
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index)
        if (entries_[index].target == target.id())
            entries_[index].chain->complete();
}

void Tweens::killAll() {
    for (const Entry& entry : entries_)
        entry.chain->end();
}

void Tweens::advance() {
    const Timeline& time = timeline();
    bool anyEnded = false;
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
        if (entries_[index].advanceQuickly(time))
            continue;
        entries_[index].chain->advance();
        entries_[index].cacheLink();
        anyEnded |= !entries_[index].chain->isAlive();
    }
    if (anyEnded)
        std::erase_if(entries_, [](const Entry& entry) { return !detail::resolve(entry.chainId); });
}

void Tweens::clear() {
    entries_.clear();
}

} // namespace ladle
