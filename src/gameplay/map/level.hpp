#pragma once

#include "engine/geometry.hpp"
#include "engine/input.hpp"
#include "engine/sprite.hpp"

#include <array>

namespace ladle {

class Image;
class Label;
class LevelManager;

/// One stone of the map. It shows how far the player has come in its level, collects the key that
/// the level gave and, once reached, selects the next sub-level when tapped. All of its state is
/// read from the store each time the map opens.
class Level : public Button {
public:
    int levelNumber = 0;
    int requiredKeys = 0;
    /// The goal that `keyStatus` counts towards.
    int slotKeys = 0;
    /// The world that the stone lies in.
    std::size_t scrolViewNumber = 0;
    /// How far that world is scrolled to show the stone, from 0 to 1.
    float valueOfScroll = 0;
    Handle<LevelManager> levelManager;

    Handle<Image> selfImage;
    Sprite lockImage = nullptr;
    Sprite unlockLevelStone = nullptr;
    Sprite completeLevelStone = nullptr;
    Sprite wonStar = nullptr;
    Handle<Label> text;
    /// Its three children are the stars, one for each sub-level.
    Handle<Node> starParent;
    /// Shown while the level still has its key to give.
    Handle<Image> keyObject;
    /// In the stone's space: where a collected key flies to, and where it rests.
    std::array<Vec2, 2> keyMovePosition;
    /// The ring and the chef's portrait, which mark the level that is next.
    Handle<Node> particles;
    Handle<Node> proPic;

    // Only some stones have these.

    /// The open gate takes the shut one's place once the keys suffice.
    Handle<Node> nextKeyDoor;
    Handle<Node> shutKeyDoor;
    Handle<Label> keyStatus;
    /// Shown once the level is finished.
    Handle<Node> newWorldButton;

    void playAnimations();
    void checkIsLevelOpen();
    void selectLevel();
    Sequence keyAddAnimation();
    /// The target screen has opened: a new player is shown its play button.
    static void CheckForFirstTutorial();

    void onTap() override { selectLevel(); }

protected:
    /// Unlike other buttons, it takes no taps until its level is reached.
    void onAttach() override {}

private:
    [[nodiscard]] bool isOffered() const;
    void openKeyDoor();
    void showReached();
    void showFinished();
    void collectKey();
    void showKeyStatus() const;

    /// The sub-level that a tap plays, from 1; one past the last when all are won.
    int subLevelNumbers_ = 1;
    bool isOpen_ = false;
};

} // namespace ladle
