/*
 * Fills the detail dialog for the selected card, or swaps it for a hint when there is none. show
 * turns the dialog on and then hands the card or its state to four helpers, one each for the
 * picture, the figures, the price and the remark. They switch their nodes off as well as on,
 * because the same nodes serve one card after another and would otherwise keep what the last one
 * left.
 */
#include "upgrades/card_details.hpp"

#include "data/localization_manager.hpp"
#include "data/localized_text.hpp"
#include "data/stocks.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "upgrades/upgrade_items.hpp"

namespace ladle {
namespace {

// Both changes are added to the same base: with base 10 and a change from 0 to 2, the row reads 10
// and 12.
void showNumbers(const CardDetails::Row& row, int base, Change change) {
    row.numbers[0]->text = std::to_string(base + change.from);
    row.numbers[1]->text = std::to_string(base + change.to);
}

} // namespace

void CardDetails::show(const UpgradeItems& card) const {
    hint->setActive(false);
    unlockItemDialogue->setActive(true);
    title->show(card.entry.title);
    stars.show(card.state());
    // As on the rack: a card that marks only its end with a badge has no levels to count.
    stars.row().setActive(card.state().isUnlocked && card.kind().style == CardKind::Style::Stars);
    showPicture(card);
    commonInformationForUpgradedItem(card);
    showPrice(card.state());
    showRemark(card);
}

void CardDetails::showNothing() const {
    hint->setActive(true);
    unlockItemDialogue->setActive(false);
}

std::vector<Handle<Node>> CardDetails::figures() const {
    return {advantageInformationPart.node, quatityInformationPart.node, infoDialogueText->node(),
            dialogueInformationPart};
}

void CardDetails::showPicture(const UpgradeItems& card) const {
    const bool isUnlocked = card.state().isUnlocked;
    const bool compares = card.state().isOnSale() && card.improvesLook();
    boxImage->setActive(!isUnlocked);
    ImageOfItem->setActive(isUnlocked && !compares);
    comparison->setActive(compares);
    // With look 1, a comparison shows 1 and 2; otherwise only the present look is painted and
    // look() + 1 is not asked for.
    card.entry.picture.paint(compares ? *looks[0] : *ImageOfItem, card.look());
    if (compares)
        card.entry.picture.paint(*looks[1], card.look() + 1);
}

void CardDetails::commonInformationForUpgradedItem(const UpgradeItems& card) const {
    const bool hasAdvantage = card.state().isOnSale() && card.entry.showsAdvantage;
    const bool hasQuantity = card.state().isOnSale() && card.entry.quantityImage;
    Node& advantage = *advantageInformationPart.node;
    Node& quantity = *quatityInformationPart.node;
    advantage.setActive(hasAdvantage);
    quantity.setActive(hasQuantity);
    // Two rows move apart by half their own height, and a lone one sits in the middle: at heights
    // of 60 they stand at y 30 and -30.
    advantage.position.y = hasQuantity ? advantage.size.y / 2 : 0;
    quantity.position.y = hasAdvantage ? -quantity.size.y / 2 : 0;
    if (hasAdvantage)
        showAdvantage(card);
    if (!hasQuantity)
        return;
    // The base is one less than startsWith, so a card that starts with 3 and changes from 1 to 2
    // reads 3 and 4.
    showNumbers(quatityInformationPart, card.entry.startsWith - 1, card.state().offer.quantity);
    for (const Handle<Node>& icon : quatityInformationPart.icons)
        card.entry.quantityImage->paint(*icon, card.look());
}

void CardDetails::showAdvantage(const UpgradeItems& card) const {
    const CardKind& kind = card.kind();
    // A kind may have no value to read, so it is tested before get; the row then shows the bare
    // changes.
    const int value = kind.value ? kind.value.get() : 0;
    showNumbers(advantageInformationPart, value, card.state().offer.advantage);
    advantageInformationPart.caption->show(kind.changesTime() ? "Seconds" : "Earns");
    for (const Handle<Node>& icon : advantageInformationPart.icons)
        icon->get<Image>()->sprite = sprite(kind.changesTime() ? "kit/clock" : "kit/coin");
}

void CardDetails::showPrice(const CardState& state) const {
    // Zero or less means the player has enough: a price of 300 with 350 coins gives -50, which is
    // still written as text but stays hidden with its row.
    const int moreCoinsRequired = state.priceOfUpgrade - SET_GET_TOTAL_COINS_OF_GAME.get();
    UpgradeButton->setActive(state.isOnSale());
    PriceText->setActive(state.isOnSale());
    PriceOfItem->text = std::to_string(state.priceOfUpgrade);
    dialogueInformationPart->setActive(state.isOnSale() && moreCoinsRequired > 0);
    textOfInformation->text = std::to_string(moreCoinsRequired);
}

void CardDetails::showRemark(const UpgradeItems& card) const {
    const CardState& state = card.state();
    const bool hasRows = card.entry.showsAdvantage || card.entry.quantityImage;
    // The remark fills in where the rows have nothing to say, so a card on sale without rows still
    // gets its "A finer look".
    infoDialogueText->node().setActive(!state.isOnSale() || !hasRows);
    if (!state.isUnlocked)
        infoDialogueText->text = translateWith("Unlock after Level {}", card.kind().lock.named);
    else
        infoDialogueText->text =
            translate(state.isUpgradedComplete ? "Fully upgraded!" : "A finer look");
}

} // namespace ladle
