/*
 * Owns the node tree, with the current scene and the kept nodes side by side under one root, and
 * drives the components in it. A load is only noted when asked for; `advanceLoad()` later swaps
 * the scene, so the caller's own scene is not torn down during the call. Components wait in
 * `unstarted_` until `runStarts()` finds them enabled, then move to `updating_`, where
 * `runUpdates()` calls them.
 */
#include "engine/stage.hpp"

#include "engine/sprite.hpp"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace ladle {

namespace {

/// Building a scene takes a moment too short to see; a loading screen should not just flash.
constexpr float asyncLoadSeconds = 0.4f;

} // namespace

Stage::Stage()
    : root_(new Node({.name = "Stage"})), scene_(&root_->addChild("")),
      kept_(&root_->addChild("Kept")) {
    root_->refreshShown();
}

Stage::~Stage() = default;

void Stage::defineScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Stage::loadScene(std::string_view name) {
    beginLoad(name, 0);
}

// Ignored while a load is under way, whereas `loadScene()` replaces a pending one.
void Stage::loadSceneAsync(std::string_view name) {
    if (!isLoading())
        beginLoad(name, asyncLoadSeconds);
}

void Stage::beginLoad(std::string_view name, float seconds) {
    if (!builders_.contains(name))
        throw std::logic_error("there is no scene '" + std::string(name) + "': define it first");
    load_ = Load{std::string(name), seconds};
}

float Stage::loadProgress() const {
    // A load without a wait has 0 seconds and takes the second branch, so nothing is divided by 0.
    // After 0.1 of 0.4 seconds this gives 0.25.
    return load_ && load_->elapsed < load_->seconds ? load_->elapsed / load_->seconds : 1;
}

// The load is taken out of `load_` before the builder runs, so a builder may itself ask for
// another scene.
void Stage::advanceLoad(float realSeconds) {
    if (!load_)
        return;
    // Tested before the time is added, so that the full bar is seen for one frame.
    if (load_->elapsed >= load_->seconds)
        replaceScene(std::exchange(load_, std::nullopt)->scene);
    else
        load_->elapsed += realSeconds;
}

void Stage::replaceScene(const std::string& name) {
    scene_->destroy();
    scene_ = &root_->addChild(name);
    scene_->setSiblingIndex(0);
    // Inactive until the builder has returned; if it throws, the unfinished scene stays that way.
    scene_->setActive(false);
    ++sceneNumber_;
    // Emptied before the builder runs, so that what the builder holds is kept for the new scene.
    heldArt_.clear();
    builders_.at(name)(*scene_);
    scene_->setActive(true);
}

void Stage::holdArt(std::string_view group) {
    for (const AtlasPage& page : atlases().pagesOf(group))
        heldArt_.push_back(&page);
}

// Only the children go: `scene_` and `kept_` must still point at nodes afterwards.
void Stage::clear() {
    load_.reset();
    scene_->destroyChildren();
    scene_->setActive(false);
    kept_->destroyChildren();
}

void Stage::runStarts() {
    const auto isDue = [](const Handle<Component>& handle) { return handle && handle->enabled_; };
    std::erase_if(unstarted_, [](const Handle<Component>& handle) { return !handle; });
    // One start may show further components, whose starts also belong to this step.
    while (std::ranges::any_of(unstarted_, isDue)) {
        // Taken out of the member first, as a start may add to `unstarted_` while this loop runs.
        auto waiting = std::exchange(unstarted_, {});
        // Order is kept within both halves: if B and D of A, B, C, D start first, the result is B,
        // D, A, C.
        std::ranges::stable_partition(waiting, [](auto& one) { return one && one->startsFirst(); });
        for (const Handle<Component>& handle : waiting) {
            // Asked again here, since an earlier start may have disabled or destroyed this one.
            // Put back, it waits for a later call.
            if (!isDue(handle)) {
                unstarted_.push_back(handle);
                continue;
            }
            updating_.push_back(handle);
            handle->onStart();
        }
    }
}

void Stage::runUpdates(float seconds) {
    for (const Handle<Component>& handle : updating_)
        if (Component* component = handle.get(); component && component->enabled_)
            component->onUpdate(seconds);
    // Removed only after the pass, so that the list does not shift under the loop.
    std::erase_if(updating_, [](auto& handle) { return !handle || !handle->wantsUpdates_; });
}

// Each round empties a list that was moved out, so nodes destroyed meanwhile land in a fresh one
// and are freed in the next round.
void Stage::freeDestroyed() {
    // A destructor may destroy further nodes.
    while (!destroyed_.empty())
        std::exchange(destroyed_, {}).clear();
}

void Stage::pressBack() {
    const auto components = root_->getAll<Component>();
    // Asked from last to first, until one takes the press by returning true.
    for (Component* component : components | std::views::reverse)
        if (component->enabled_ && component->onBack())
            return;
}

template <class Call>
void Stage::forEachShown(Call call) {
    for (Component* component : root_->getAll<Component>())
        if (component->enabled_)
            call(*component);
}

void Stage::announcePause(bool paused) {
    forEachShown([paused](Component& component) { component.onPause(paused); });
}

void Stage::announceFocus(bool focused) {
    forEachShown([focused](Component& component) { component.onFocus(focused); });
}

void Stage::announceQuit() {
    forEachShown([](Component& component) { component.onQuit(); });
}

} // namespace ladle
