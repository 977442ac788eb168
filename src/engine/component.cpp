/*
 * Ties a component's callbacks and sequences to whether its node is shown.
 */
#include "engine/component.hpp"

#include "engine/sequences.hpp"
#include "engine/stage.hpp"

namespace ladle {

RunningSequence Component::start(Sequence sequence) {
    if (!node_->isShown())
        return {};
    return sequences().start(*this, std::move(sequence));
}

void Component::stopSequences() {
    sequences().stopAllOf(*this);
}

void Component::createIfShown() {
    if (created_ || !node_->isShown())
        return;
    created_ = true;
    stage().unstarted_.emplace_back(this);
    onCreate();
}

void Component::followNode() {
    createIfShown();
    if (enabled_ == node_->isShown())
        return;
    // Flipped before the callback, so that a nested call from inside it compares with the new
    // state.
    enabled_ = !enabled_;
    if (enabled_)
        onEnable();
    else
        onDisable();
}

} // namespace ladle
