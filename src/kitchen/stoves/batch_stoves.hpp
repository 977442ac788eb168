#pragma once

#include "gameplay/stations/stove.hpp"

namespace ladle {

/// Cooks one batch, which never burns, and hands it to the plates by itself. Its raw item takes no
/// taps from then until one of those plates is served or binned. It appears with its raw item.
class FriesFryer : public Stove {
public:
    FriesFryer(const StoveKind& kind, int unlockedNumber, const Parts& parts,
               const LevelPictures& FryerImage)
        : Stove(kind, unlockedNumber, parts), FryerImage_(FryerImage) {}

    void upgradeItems() override;
    void getItem(CookingItem& item) override;

protected:
    void onCooked() override { itemOnStove()->onTap(); }

private:
    /// Null when the table has none.
    CookingItem* friess() const;

    LevelPictures FryerImage_;
};

/// Makes its batch as the fryer does, and shows it as one, two or three cups by its upgrade level.
/// That level also sets the cooking time, which it shares with the fryer.
class FrozenYougurtMachine : public FriesFryer {
public:
    struct Look {
        LevelPictures FryerImage;
        /// Where cups can stand, from the item's place: the middle, an inner and an outer pair.
        std::array<Vec2, 5> PositionOfItem;
        /// From a cup to the stream that fills it.
        Vec2 streamOffset;
        /// The stream's frames, by the yogurt's upgrade level.
        LevelFrames AnimatedSpritesUpgrades;
    };

    FrozenYougurtMachine(const StoveKind& kind, int unlockedNumber, const Parts& parts, Look look)
        : FriesFryer(kind, unlockedNumber, parts, look.FryerImage), look_(std::move(look)) {}

    void upgradeItems() override;
    void release() override;

protected:
    Sequence placeItem() override;
    void showCooking() override;

private:
    /// Starts a stream into each cup.
    void ActiveAnimation();
    void DeActiveAnimation();
    static Sequence AnimationCoroutineFunction(Handle<Image> stream, std::vector<Sprite> frames);

    Look look_;
    std::vector<Vec2> PositionAccordingToUpgrade_{look_.PositionOfItem.front()};
    /// Holds the streams and all cups but the one that is the batch.
    Handle<Node> scenery_;
};

} // namespace ladle
