#pragma once

#include "upgrades/card_face.hpp"

#include <vector>

namespace ladle {

class LocalizedText;

/// The upgrade screen's detail dialog: what the selected card gives, and what it costs.
class CardDetails : public Component {
public:
    /// A caption, and "from → to" with an icon beside each number.
    struct Row {
        Handle<Node> node;
        Handle<LocalizedText> caption;
        std::array<Handle<Node>, 2> icons;
        std::array<Handle<Label>, 2> numbers;
    };

    /// Stands in for `unlockItemDialogue` while no card is selected.
    Handle<Node> hint;
    /// Holds everything below.
    Handle<Node> unlockItemDialogue;
    Handle<LocalizedText> title;
    LevelStars stars;

    // One of three: the picture alone, the looks before and after, or the box of a locked card.
    Handle<Node> ImageOfItem;
    Handle<Node> comparison;
    std::array<Handle<Node>, 2> looks;
    Handle<Node> boxImage;

    /// The rows share a parent, about whose middle they gather.
    Row advantageInformationPart;
    Row quatityInformationPart;
    /// The lock text, or the praise for a complete card.
    Handle<Label> infoDialogueText;
    /// The row of missing coins.
    Handle<Node> dialogueInformationPart;
    Handle<Label> textOfInformation;
    Handle<Node> PriceText;
    Handle<Label> PriceOfItem;
    Handle<Node> UpgradeButton;

    void show(const UpgradeItems& card) const;
    void showNothing() const;
    /// The lines that a hint at the Buy button must leave in view. The price may go under it, as
    /// the card shows that too.
    std::vector<Handle<Node>> figures() const;

private:
    void showPicture(const UpgradeItems& card) const;
    void commonInformationForUpgradedItem(const UpgradeItems& card) const;
    void showAdvantage(const UpgradeItems& card) const;
    void showPrice(const CardState& state) const;
    void showRemark(const UpgradeItems& card) const;
};

} // namespace ladle
