#pragma once

#include <span>
#include <string_view>

namespace ladle {

/// One step of a lesson. The steps that share an id are that lesson's chain, first to last. Some
/// chains share flags: whichever reaches a shared flag first uses it up for the others.
struct TutorialStep {
    static constexpr int none = -1;

    /// What the flag holds in the life of the step.
    struct FlagValues {
        int unstored = 0;
        int due = 0;
        int shown = 1;
    };

    std::string_view id;
    /// The store key that keeps the step from being shown twice.
    std::string_view flag;
    /// Selects the pointer's position, or the background overlay.
    int number;
    /// The entry of `objectsForTutorial` that it makes tappable.
    int frees = none;
    /// The entry of `objectsForTutorial` that the hand pulses over.
    int hand = none;
    /// The entry of `unlockItemsbyLevel` that it makes tappable.
    int freesUnlockable = none;
    FlagValues values{};

    bool isDue() const;
    void markShown() const;
};

/// The lessons of all restaurants.
std::span<const TutorialStep> tutorialSteps();
/// Empty for an id that has no lesson.
std::span<const TutorialStep> chainOf(std::string_view id);
/// The first step of the chain that is still due, or null.
const TutorialStep* nextStepOf(std::string_view id);

} // namespace ladle
