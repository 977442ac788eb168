/*
 * Obeys the game's pointers and checks each one before tapping it. `tapPointedAt` does the checks,
 * presses and lets half a second pass; it needs `pointedAt` to have given a node just before.
 * `followPointers` repeats this outside a level until one starts or no pointer comes, while
 * `followLessons` needs a level in play and fills the time between pointers with the cook's taps.
 */
#include "support/pupil_test.hpp"

#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/customers/order_bubble.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/tutorials/new_tutorial.hpp"
#include "gameplay/tutorials/tutorial.hpp"
#include "playtest/cook/cook.hpp"
#include "playtest/map_route.hpp"
#include "playtest/status.hpp"
#include "upgrades/card_details.hpp"

namespace ladle {
namespace {

constexpr double paceSeconds = 0.5;
constexpr double longestGlideSeconds = 2.5;
constexpr double longestLevelSeconds = 900;

/// What the upgrade screen's detail dialog tells of the card besides its price, which the card
/// shows too.
std::vector<const Node*> linesOf(const CardDetails& details) {
    return {details.advantageInformationPart.node.get(), details.quatityInformationPart.node.get(),
            &details.infoDialogueText->node(), details.dialogueInformationPart.get()};
}

// For an upright rectangle, two opposite corners on the canvas put all of it there.
void expectOnCanvas(const Rect& area) {
    EXPECT_TRUE(playtest::isOnCanvas(area.low()) && playtest::isOnCanvas(area.high()));
}

void expectInTheClear(const Node& words, const Node& target) {
    SCOPED_TRACE(words.name + " at " + target.name);
    const Rect area = words.worldBounds();
    expectOnCanvas(area);
    EXPECT_FALSE(area.overlaps(target.worldBounds()));
    for (const Node* node : playtest::shownNodes()) {
        EXPECT_FALSE(node->get<OrderBubble>() && area.overlaps(node->worldBounds()));
        if (const CardDetails* details = node->get<CardDetails>())
            for (const Node* line : linesOf(*details))
                EXPECT_FALSE(line->isShown() && area.overlaps(line->worldBounds())) << line->name;
    }
}

/// The cook knows an order before its bubble opens, and would run ahead of the lessons.
bool isSomeoneArriving(const GameManager& level) {
    return std::ranges::any_of(level.customerManager->customerOnTableList, [](const auto& guest) {
        return guest->stage() == Customer::Stage::WalkingIn;
    });
}

} // namespace

// A resting `NewTutorial` pointer goes first. The `Tutorial` hand counts only while its dialogue
// bar is shown.
Node* PupilTest::pointedAt() {
    if (Node* target = NewTutorial::Instance->restingOn())
        return target;
    return Tutorial::instance->dialogueBar->isShown() ? Tutorial::instance->underHand() : nullptr;
}

std::string PupilTest::tapPointedAt() {
    const Node& target = *pointedAt();
    // Copied before the press, which may take the target away.
    const std::string name = target.name;
    const bool hasPointer = NewTutorial::Instance->restingOn() != nullptr;
    const Node& tip = hasPointer ? NewTutorial::Instance->node() : *Tutorial::instance->hand;
    const Node& words = hasPointer ? *NewTutorial::Instance->parts().bubble
                                   : Tutorial::instance->dialogueBar->child(0);
    EXPECT_TRUE(words.isShown()) << name;
    expectInTheClear(words, target);
    if (hasPointer)
        expectOnCanvas(NewTutorial::Instance->parts().ring->node().worldBounds());
    // Presses at the tip and not at the target's middle, so a pointer that rests beside its target
    // fails here.
    EXPECT_EQ(game().press(tip.worldPosition()).taker, name);
    game().wait(paceSeconds);
    return name;
}

// Stops when a level is in play, after ten taps, or when 2.5 seconds bring no pointer. The ten
// keep pointers that lead back to one another from looping for ever. The wait also ends when a
// level starts, so that is asked once more before tapping.
PupilTest::Names PupilTest::followPointers() {
    constexpr std::size_t goingInCircles = 10;
    Names followed;
    while (!playtest::levelInPlay() && followed.size() < goingInCircles &&
           game().waitUntil([] { return pointedAt() || playtest::levelInPlay(); },
                            longestGlideSeconds))
        if (!playtest::levelInPlay())
            followed.push_back(tapPointedAt());
    return followed;
}

PupilTest::Names PupilTest::followLessons() {
    GameManager& level = *playtest::levelInPlay();
    playtest::Cook cook(level);
    Names followed;
    // After 900 seconds of play the loop ends without a failure of its own, so a test has to ask
    // `isWon` afterwards.
    const double end = game().secondsPlayed() + longestLevelSeconds;
    while (!level.isGameCompleted() && game().secondsPlayed() < end) {
        playtest::tapInterruption(game());
        if (pointedAt()) {
            followed.push_back(tapPointedAt());
            // `tapPointedAt` has already waited, so the pause below is skipped.
            continue;
        }
        // While a guest is walking in, the cook is not even asked, and only time passes.
        if (const Node* station = isSomeoneArriving(level) ? nullptr : cook.nextTap())
            game().tap(*station);
        game().wait(paceSeconds);
    }
    return followed;
}

// Needs a level in play, finished or not.
bool PupilTest::isWon() {
    return playtest::levelInPlay()->phase() == GameManager::Phase::Won;
}

} // namespace ladle
