#pragma once

#include "engine/component.hpp"

#include <array>

namespace ladle {

class Image;
class Label;
class UpgradeItems;
struct CardState;

/// One star from the start, one more for each level, and all three when a card is complete.
struct LevelStars {
    std::array<Handle<Image>, 3> stars;

    void show(const CardState& state) const;
    /// The stars' parent.
    [[nodiscard]] Node& row() const;
};

/// What a card shows on its rack. It sits on the card's node.
class CardFace : public Component {
public:
    Handle<Node> picture;
    Handle<Node> boxImage;
    LevelStars Stars;
    Handle<Node> priceInfo;
    /// Its parent, in the price box, also holds the coin.
    Handle<Label> coinsInfoText;
    /// What the price box says when there is nothing left to buy.
    Handle<Node> soldOut;
    Handle<Node> finishUpgradeImage;
    Handle<Node> highlight;
    Handle<Node> sparkles;
    /// Says that the player can afford the card.
    Handle<Node> marker;

    void show(const UpgradeItems& card) const;
    void celebrate() const;

protected:
    void onEnable() override;
};

} // namespace ladle
