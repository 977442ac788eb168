#pragma once

#include "gameplay/stations/kitchen.hpp"
#include "gameplay/tutorials/pointing.hpp"

#include <array>
#include <map>

namespace ladle {

class LocalizedText;
class TableLessons;
struct TutorialStep;

/// Shows the lessons of the kitchen step by step, and explains each side target once. It also
/// owns the pulsing hand, which the map's buttons borrow. One to a scene.
class Tutorial : public LessonListener {
public:
    static inline Handle<Tutorial> instance;
    /// The step that is told on the dialogue panel even where there is a pointer.
    static constexpr int dialogueStep = 12;

    // Set by the scene.

    /// Empty outside the kitchen.
    Handle<TableLessons> table;
    /// Its first child is its picture.
    Handle<Node> hand;
    Handle<Node> dialogueBar;
    /// Two where the panel rests while hidden, and the one where it is shown.
    std::array<Vec2, 3> dialogueBarPositions;
    Handle<LocalizedText> textOfCharecter;
    /// The background overlays that the scene has, by step number.
    std::map<int, Handle<Node>> bgsForTutorial;

    /// Takes the next step of that lesson, if it has one left.
    void sendIDForTutorial(std::string_view id) override;
    /// Hides every hint that is showing.
    void offTutorial() override;
    bool willFree(const Node& station) const override;

    /// `text` is English.
    void typeWordOnDialogueOfCharacter(std::string_view text, int bgNumber);
    /// The hand pulses over the node until `offTutorial`, whenever a tap would reach the node.
    void MoveHandOnPositionAndClick(Node& position) { pulseOver(targetOn(position)); }
    /// The hand goes from one to the other, over and over, until `offTutorial`.
    void draggingHand(const Node& from, const Node& to);
    /// What the hand pulses over, or null.
    Node* underHand() const { return findHandTarget_ ? findHandTarget_() : nullptr; }

    void toggleTutorial();
    void clickOnOnButton(Node& objectToOff);

protected:
    void onAttach() override;
    void onUpdate(float seconds) override;

private:
    /// A hint waits until there is something to tap: shown sooner, it would be taken away unseen
    /// by the tap that fetches the glass or the other half of the dish.
    struct DueHint {
        const TutorialStep* step = nullptr;
        PointerTarget target;
    };

    void takeStep(const TutorialStep& step);
    void showDueHint();
    void explainSideTarget(std::string_view id);
    void pulseOver(PointerTarget target);
    void putHandAway();

    DueHint dueHint_;
    PointerTarget findHandTarget_;
};

} // namespace ladle
