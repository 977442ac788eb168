/*
 * Plays the chosen star and background effects as tagged copies of templates. Each Changed method
 * stores one choice and calls PlayStarFX, which clears the old copies from the whole scene before
 * it makes new ones. The staggered star reveal is a separate component, reached through a static
 * handle that it sets on creation.
 */
#include "frontend/effects/star_effects.hpp"

#include "engine/stage.hpp"

namespace ladle {
namespace {

constexpr std::string_view effectTag = "Effects";

void destroyEffectsWithin(const Node& node) {
    // Loops over a copy of the list, so that destroying a child cannot disturb the loop.
    for (Node* child : std::vector(node.children())) {
        if (child->tag == effectTag)
            child->destroy();
        else
            destroyEffectsWithin(*child);
    }
}

} // namespace

void starFxController::onCreate() {
    myStarFxController = this;
    Reset();
}

void starFxController::Reset() {
    for (const Handle<Node>& effect : starFX)
        effect->setActive(false);
    currentEa_ = 0;
    currentDelay_ = delay;
}

void starFxController::onUpdate(float seconds) {
    if (currentEa_ == starFX.size() || int(currentEa_) >= ea)
        return;
    currentDelay_ -= seconds;
    if (currentDelay_ > 0)
        return;
    starFX[currentEa_++]->setActive(true);
    // Adding the delay keeps the overshoot: with a delay of 0.5 and 0.1 left, a step of 0.2 leaves
    // -0.1, so the next wait is 0.4.
    currentDelay_ += delay;
}

void vfxController::ChangedStarImage(std::size_t index) {
    currentStarImage = index;
    PlayStarFX();
}

void vfxController::ChangedStarFX(std::size_t index) {
    currentStarFx = index;
    PlayStarFX();
}

void vfxController::ChangedLevel(int stars) {
    currentLevel = stars;
    PlayStarFX();
}

void vfxController::ChangedBgFx(std::size_t index) {
    currentBgFx = index;
    PlayStarFX();
}

void vfxController::PlayStarFX() {
    destroyEffectsWithin(stage().scene());
    if (currentBgFx != 0)
        play(*bgFxPrefabs.at(currentBgFx));
    if (currentStarImage < starFxPrefabs.size())
        play(*starFxPrefabs[currentStarImage].at(currentStarFx));
    if (starFxController::myStarFxController)
        starFxController::myStarFxController->ea = currentLevel;
}

void vfxController::play(const Node& pattern) {
    Node& copy = pattern.copyTo(node());
    copy.tag = effectTag;
    copy.setActive(true);
}

} // namespace ladle
