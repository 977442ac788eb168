/*
 * Turns lesson ids into hints on the screen: a caption, with its overlay or panel, and a hand over
 * the node to tap. An id leads either to a side target's text or to the next due step of its
 * chain. Taking a step spends its flag, frees its stations and parks the hint in dueHint_, where
 * onUpdate retries it each frame until its target yields a node. The hand either follows
 * findHandTarget_ or runs a drag tween, and both uses begin by putting it away.
 */
#include "gameplay/tutorials/tutorial.hpp"

#include "data/game_constants.hpp"
#include "data/localized_text.hpp"
#include "data/sound_effects.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"
#include "gameplay/tutorials/new_tutorial.hpp"
#include "gameplay/tutorials/table_lessons.hpp"
#include "gameplay/tutorials/tutorial_text.hpp"

namespace ladle {
namespace {

constexpr float slideSeconds = 0.3f;
constexpr float pulseScale = 1.2f;
constexpr float pulseSeconds = 0.3f;
constexpr float dragSeconds = 0.5f;

/// Two lessons leave a trace in the log whenever they are sent, whatever their flags hold.
constexpr std::pair<std::string_view, std::string_view> tracedLessons[] = {{"A3_0", "Sauce"},
                                                                           {"B2_0", "Rice"}};

} // namespace

void Tutorial::onAttach() {
    // The first one attached keeps the place; a later one does not replace it.
    if (!instance)
        instance = this;
}

void Tutorial::sendIDForTutorial(std::string_view id) {
    log::debug("tutorial id>>>>>>> {}", id);
    for (const auto& [lesson, trace] : tracedLessons)
        if (id == lesson)
            log::debug("{}", trace);
    // Side targets are told apart by prefix alone. For other ids, a null step means that the chain
    // is used up or does not exist, and nothing happens.
    if (id.starts_with(GameConstants::sideTargetTutorial))
        explainSideTarget(id);
    else if (const TutorialStep* step = nextStepOf(id))
        takeStep(*step);
}

void Tutorial::explainSideTarget(std::string_view id) {
    // Kinds count from 1, so entry 0 of the texts is not used. The whole id is compared below,
    // which keeps kind 1 from answering for kind 10.
    for (int kind = 1; kind < std::ssize(GameConstants::sideTargetText); ++kind) {
        const std::string flag = numbered(GameConstants::runtutorialForSideTarget, kind);
        if (id != numbered(GameConstants::sideTargetTutorial, kind) || store().getInt(flag) != 0)
            continue;
        store().setInt(flag, 1);
        typeWordOnDialogueOfCharacter(GameConstants::sideTargetText[std::size_t(kind)],
                                      dialogueStep);
    }
}

void Tutorial::takeStep(const TutorialStep& step) {
    // The flag is spent when the step is sent, not when its hint appears, so the next send of the
    // id moves on along the chain.
    step.markShown();
    if (table)
        table->makeTappable(step);
    // A hint that is still waiting is replaced, so only the latest step can appear.
    dueHint_ = {&step, table ? table->targetOf(step) : nullptr};
    showDueHint();
}

void Tutorial::showDueHint() {
    if (!dueHint_.step || (dueHint_.target && !dueHint_.target()))
        return;
    // Emptied as it is shown, or onUpdate would show the same hint again on the next frame.
    const auto [step, target] = std::exchange(dueHint_, {});
    // Two lessons of one table may share a step number, so the position is set as it is needed.
    if (NewTutorial::Instance)
        NewTutorial::Instance->PositionofGameobjectsInGamePlay[step->number] = target;
    typeWordOnDialogueOfCharacter(GameConstants::tapHere, step->number);
    // A step without a hand would otherwise leave the previous step's hand pulsing.
    putHandAway();
    if (step->hand != TutorialStep::none)
        pulseOver(target);
}

bool Tutorial::willFree(const Node& station) const {
    return table && table->willFree(station);
}

void Tutorial::typeWordOnDialogueOfCharacter(std::string_view text, int bgNumber) {
    itemThrowSound.play();
    if (!node().isShown())
        return;
    // Step 12 belongs to kheerToturial and coffeeToturial, so those two stay on the panel while
    // other numbers go to NewTutorial when there is one.
    if (bgNumber != dialogueStep && NewTutorial::Instance)
        return NewTutorial::Instance->CallForTutorialGamePlay(bgNumber);
    // Looking up a number without an overlay adds an empty handle to the map, which is why
    // offTutorial tests each one.
    if (const Handle<Node> overlay = bgsForTutorial[bgNumber])
        overlay->setActive(true);
    dialogueBar->setActive(true);
    textOfCharecter->show(text);
    tween(*dialogueBar).moveLocalTo(dialogueBarPositions.back(), slideSeconds);
}

void Tutorial::offTutorial() {
    for (const auto& [number, overlay] : bgsForTutorial)
        if (overlay)
            overlay->setActive(false);
    putHandAway();
    if (dialogueBar->isActive()) {
        // A slide that is still running would carry the panel away from the resting position set
        // below.
        killTweens(*dialogueBar);
        dialogueBar->setActive(false);
        dialogueBar->position = dialogueBarPositions[std::size_t(rng().range(0, 2))];
    }
    if (NewTutorial::Instance)
        NewTutorial::Instance->HandMoveOutFromtheScreenBounds();
}

void Tutorial::putHandAway() {
    findHandTarget_ = nullptr;
    killTweens(*hand);
    // A pulse can be stopped halfway, for instance at 1.1, and the next use of the hand expects
    // full size.
    hand->setScale(1);
    hand->setActive(false);
}

void Tutorial::pulseOver(PointerTarget target) {
    if (!node().isShown())
        return;
    putHandAway();
    // Set after putHandAway, which clears it. The hand stays inactive until onUpdate finds a node
    // to put it over.
    findHandTarget_ = std::move(target);
    tween(*hand)
        .scaleTo(pulseScale, pulseSeconds)
        .scaleTo(1, pulseSeconds)
        .inRealTime()
        .repeatForever();
}

void Tutorial::onUpdate(float /*seconds*/) {
    // Runs first, so that a hint that has just become ready gets its hand in the same frame.
    showDueHint();
    if (!findHandTarget_)
        return;
    // Asked anew each frame: the hand hides while nothing awaits a tap and comes back later,
    // because the target itself is kept.
    const Node* target = underHand();
    hand->setActive(target != nullptr);
    if (!target)
        return;
    hand->setWorldPosition(tapPointOf(*target));
    keepHandOnScreen(hand->child(0));
}

void Tutorial::draggingHand(const Node& from, const Node& to) {
    putHandAway();
    hand->setWorldPosition(from.worldPosition());
    if (!node().isShown())
        return;
    Node& dragged = *hand;
    dragged.setActive(true);
    // One round takes a second: half a second visible on the way out, half a second hidden on the
    // way back. Both positions are read once here, so the hand does not follow nodes that move
    // later.
    tween(dragged)
        .moveTo(to.worldPosition(), dragSeconds)
        .then([&dragged] { dragged.setActive(false); })
        .moveTo(from.worldPosition(), dragSeconds)
        .then([&dragged] { dragged.setActive(true); })
        .repeatForever();
}

void Tutorial::toggleTutorial() {
    buttonSound.play();
}

void Tutorial::clickOnOnButton(Node& objectToOff) {
    buttonSound.play();
    objectToOff.setActive(false);
}

} // namespace ladle
