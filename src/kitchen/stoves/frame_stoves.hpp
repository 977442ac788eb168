#pragma once

#include "gameplay/stations/stove.hpp"

namespace ladle {

/// Draws its item with runs of frames in place of the cross-fade.
class FrameStove : public Stove {
public:
    /// Each run has at least one frame.
    struct Frames {
        std::vector<Sprite> rawToCookAnimation;
        std::vector<Sprite> justCookAnimation;
        /// Loops until the item burns or leaves.
        std::vector<Sprite> floatingAnimation;
        std::vector<Sprite> cookToBurnAnimation;
    };

    FrameStove(const StoveKind& kind, int unlockedNumber, const Parts& parts, Frames frames)
        : Stove(kind, unlockedNumber, parts), frames_(std::move(frames)) {}

protected:
    Sequence placeItem() override;
    void showCooking() override;
    void onCooked() override;
    void showBurnt() override;

private:
    void play(Sequence run);
    Sequence playPlacing();
    Sequence playFloating();
    Sequence playBurning();
    Sequence playRun(std::vector<Sprite> run);

    Frames frames_;
    RunningSequence animation_;
    bool isFloating_ = false;
};

/// The griddle: the batter is spread before its cooking time starts.
class DosaStove : public Stove {
public:
    DosaStove(const StoveKind& kind, int unlockedNumber, const Parts& parts,
              std::vector<Sprite> rawAnimation)
        : Stove(kind, unlockedNumber, parts), rawAnimation_(std::move(rawAnimation)) {}

protected:
    Sequence placeItem() override;

private:
    std::vector<Sprite> rawAnimation_;
};

} // namespace ladle
