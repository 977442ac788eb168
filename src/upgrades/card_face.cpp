/*
 * Shows a card on its rack and lights its level stars, both from the card's state. show picks
 * between the locked box, the price and the sold-out sign and stops a complete card from taking
 * input, while celebrate plays the burst and the pop.
 */
#include "upgrades/card_face.hpp"

#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "upgrades/upgrade_items.hpp"

namespace ladle {

void LevelStars::show(const CardState& state) const {
    for (int number = 0; const Handle<Image>& star : stars) {
        // Counting starts at 0, so with levelsBought at 1 the first two stars light and the third
        // stays empty. The complete flag is needed for a card with a single level, which would
        // otherwise end with two stars.
        const bool isLit = state.isUpgradedComplete || number++ <= state.levelsBought;
        star->sprite = sprite(isLit ? "kit/star" : "kit/star-empty");
    }
}

Node& LevelStars::row() const {
    return *stars.front()->node().parent();
}

void CardFace::show(const UpgradeItems& card) const {
    const CardState& state = card.state();
    const bool hasStars = card.kind().style == CardKind::Style::Stars;
    const bool hasBadge = !hasStars && state.isUpgradedComplete;
    card.entry.picture.paint(*picture, card.look());
    picture->setActive(state.isUnlocked);
    boxImage->setActive(!state.isUnlocked);
    Stars.show(state);
    Stars.row().setActive(hasStars && state.isUnlocked);
    finishUpgradeImage->setActive(hasBadge);
    priceInfo->setActive(state.isUnlocked && !hasBadge);
    coinsInfoText->text = std::to_string(state.priceOfUpgrade);
    coinsInfoText->node().parent()->setActive(!state.isUpgradedComplete);
    soldOut->setActive(state.isUpgradedComplete);
    node().interactive = !state.isUpgradedComplete;
}

// A burst starts over whenever its node is shown, so a spent one must not stay switched on.
void CardFace::onEnable() {
    sparkles->setActive(false);
}

void CardFace::celebrate() const {
    sparkles->setActive(false);
    sparkles->setActive(true);
    // Stops a pop that is still running, so that two tweens do not drive the picture at once.
    killTweens(*picture);
    pop(*picture);
}

} // namespace ladle
