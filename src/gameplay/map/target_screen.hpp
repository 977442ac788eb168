#pragma once

#include "engine/component.hpp"
#include "gameplay/map/progress.hpp"

#include <array>
#include <string>

namespace ladle {

class Image;
class ItemsEconomy;
class Label;

/// The face of the target screen: what the selected sub-level asks of the player.
class TargetScreen : public Component {
public:
    /// An icon with its caption, on a tile that is the icon's parent.
    struct Tile {
        Handle<Image> icon;
        Handle<Label> caption;
    };

    Handle<Label> textForLevelNumber;
    std::array<Handle<Image>, subLevelsPerLevel> levelCounterStars;
    std::array<Handle<Node>, subLevelsPerLevel> keysOnLevelTarget;
    Handle<Image> fillerOfLevelCounter;
    Tile target;
    /// A level is limited either by its clock or by its customers.
    Tile timer;
    Tile customers;
    Tile sideTarget;
    /// The whole task as a sentence.
    Handle<Label> notificationText;

    void show(const ItemsEconomy& selected);

private:
    void showProgress(const ItemsEconomy& selected) const;
    void showTarget(const ItemsEconomy& selected);
    void showLimits(const ItemsEconomy& selected) const;
    void centerTiles() const;

    std::string targetTextForNotification_;
};

} // namespace ladle
