/*
 * Opens and closes a page together with its parent by scaling it, and keeps the page from taking
 * input while it moves.
 */
#include "gameplay/level/coming_up_things.hpp"

#include "data/sound_effects.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"

namespace ladle {
namespace {

constexpr float peak = 1.1f;
constexpr float stepSeconds = 0.2f;

} // namespace

void ComingUpThings::tapOnOpenPage() {
    buttonSound.play();
    if (animatorToOFF)
        animatorToOFF->enabled = false;
    Node& page = *pageToOpen;
    // A close that is still running would otherwise hide the page after it was opened again.
    killTweens(page);
    showPage(true);
    page.interactive = false;
    pop(page, peak, stepSeconds).then([&page] { page.interactive = true; });
}

void ComingUpThings::clickOnCrossButtonOfPage() {
    popUpSound.play();
    buttonSound.play();
    pageToOpen->interactive = false;
    // The guard drops the callback if this component is gone before the tween ends.
    tween(*pageToOpen)
        .scaleTo(peak, stepSeconds)
        .scaleTo(0.3f, stepSeconds)
        .then(whileAlive(*this, [this] { showPage(false); }));
}

void ComingUpThings::showPage(bool shown) {
    pageToOpen->parent()->setActive(shown);
    pageToOpen->setActive(shown);
}

} // namespace ladle
