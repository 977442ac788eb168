/*
 * Builds the two halves of the upgrade screen: the face of a single card, and the panel that
 * explains the chosen card and sells it. Both only make nodes and store handles to them, in a
 * CardFace or a CardDetails; pictures, numbers and most texts are left empty for later.
 * Alternatives such as price and sold-out text, or hint and details, are built on top of each
 * other, so whoever fills them in must also choose which one shows. Taps go to the card or to the
 * UpgradeItemsManager, held by reference.
 */
#include "scenes/menu/upgrade_parts.hpp"

#include "data/localized_text.hpp"
#include "scenes/kit.hpp"
#include "scenes/motions.hpp"
#include "upgrades/card_details.hpp"
#include "upgrades/upgrade_items.hpp"
#include "upgrades/upgrade_items_manager.hpp"

namespace ladle {
namespace {

constexpr Vec2 cardSize{166, 232};
constexpr Vec2 cardPicturePlace{0, 19};
constexpr float cardPriceY = -80;
constexpr Vec2 detailsSize{408, 530};
constexpr Vec2 rowSize{340, 52};
constexpr Color leafGreen = Color::rgb(0x3c8a27);

/// An empty box for a `CardPicture` to fill.
Node& frame(Node& parent, Vec2 at, Vec2 size) {
    Node& node = parent.addChild("Picture", at);
    node.size = size;
    return node;
}

LevelStars addStars(Node& parent, Vec2 at, float side) {
    Node& row = parent.addChild("Stars", at);
    LevelStars added;
    // Counts from -1, one side's length per star, so three stars of side 27 stand at -27, 0 and
    // 27. With another number the row would be off centre.
    for (float place = -1; Handle<Image> & star : added.stars)
        star = kit::icon(row, "kit/star", {side * place++, 0}, side);
    return added;
}

void addPriceBox(Node& card, CardFace& face) {
    Node& box = kit::well(card, {0, cardPriceY}, {138, 40});
    face.priceInfo = box;
    // Coin and amount share a node of their own, apart from the "Max" text that takes the same
    // place in the box.
    Node& price = box.addChild("Price");
    kit::icon(price, "kit/coin", {-48, -1}, 34);
    face.coinsInfoText = kit::label(price, "", {16, -2}, {92, 32}, kit::ink(26));
    face.soldOut = kit::text(box, "Max", {0, -2}, {120, 32}, kit::ink(24, leafGreen)).node();
}

Node& addMarker(Node& card) {
    Node& marker = kit::picture(card, "upgrades/marker", {64, -50}).node();
    motions::bob(marker, 3, 1.1f);
    // Hidden until a card needs it.
    marker.setActive(false);
    return marker;
}

void addLooks(Node& dialog, CardDetails& details) {
    Node& stage = kit::well(dialog, {0, 68}, {rowSize.x, 140});
    details.ImageOfItem = frame(stage, {0, 2}, {240, 110});
    details.boxImage = kit::picture(stage, "upgrades/crate", {0, -2}).node();
    Node& comparison = stage.addChild("Comparison", {0, 2});
    details.comparison = comparison;
    kit::icon(comparison, "kit/glow", {78, 0}, 170);
    // The first look is on the left and smaller, the second on the right, larger and on the glow.
    // The arrow added next is centred in the gap between them, from -56 to 0.
    details.looks = {frame(comparison, {-106, 0}, {100, 88}),
                     frame(comparison, {78, 0}, {156, 110})};
    kit::picture(comparison, "upgrades/gain", {-28, 0});
    details.stars = addStars(stage, {0, -72}, 30);
}

CardDetails::Row addRow(Node& rows, std::string_view caption) {
    Node& row = rows.addChild("Row");
    row.size = rowSize;
    // Each number stands 45 to the right of its icon: -32 and 13 for the first pair, 102 and 147
    // for the second, with the arrow between the pairs.
    const auto number = [&row](float x, Color color) -> Label& {
        return kit::label(row, "", {x, -1}, {44, 36}, kit::ink(28, color));
    };
    kit::picture(row, "upgrades/gain", {58, 0});
    return {.node = row,
            .caption =
                kit::wordsOf(kit::text(row, caption, {-114, -1}, {112, 44}, kit::ink(22).left())),
            .icons = {frame(row, {-32, 0}, uniform(40)), frame(row, {102, 0}, uniform(40))},
            .numbers = {number(13, kit::palette::ink), number(147, leafGreen)}};
}

void addRows(Node& dialog, CardDetails& details) {
    Node& rows = dialog.addChild("Rows", {0, -74});
    details.advantageInformationPart = addRow(rows, "Earns");
    // This row always shows coins, so its boxes get their picture right away; those of the amount
    // row stay empty.
    for (const Handle<Node>& icon : details.advantageInformationPart.icons)
        icon->add<Image>("kit/coin");
    details.quatityInformationPart = addRow(rows, "Amount");
    // Put in the same holder as the two rows, at its origin and with no regard to them.
    details.infoDialogueText = kit::label(rows, "", {}, {rowSize.x, 84}, kit::ink(28));
}

void addPurchase(Node& dialog, CardDetails& details, UpgradeItemsManager& screen) {
    Node& missing = dialog.addChild("MoreCoins", {0, -140});
    missing.size = {rowSize.x, 28};
    details.dialogueInformationPart = missing;
    const kit::Pen warning = kit::ink(22, kit::palette::red);
    // Aligned right, and the amount aligned left, so both stay close to the coin between them
    // however long the words or the number are.
    kit::text(missing, "You still need", {-70, 0}, {200, 28}, warning.right());
    kit::icon(missing, "kit/coin", {52, 0}, 28);
    details.textOfInformation = kit::label(missing, "", {120, 0}, {100, 28}, warning.left());

    details.PriceOfItem = kit::counter(dialog, "PriceText", "kit/coin", {-82, -192}, 160);
    // The pill around the price, so that icon and number can be handled together; `PriceOfItem` is
    // just the label within.
    details.PriceText = details.PriceOfItem->node().parent();
    details.UpgradeButton =
        kit::textButton(dialog, "clickOnOkButton", "Buy", {90, -194},
                        [&screen] { screen.clickOnOkButton(); }, kit::Tone::Green, {160, 70});
}

} // namespace

// Works on the card's own node, whose `entry` must be filled in by then. Run it once for each
// card: a second run would add another Image, Button and CardFace to the same node.
void buildCardFace(UpgradeItems& card) {
    // The pictures are checked before the node is touched. The one for the quantity is optional,
    // hence the test before it is dereferenced.
    card.entry.picture.check();
    if (card.entry.quantityImage)
        card.entry.quantityImage->check();
    Node& node = card.node();
    node.size = cardSize;
    node.add<Image>("kit/card");
    node.add<Button>([&card] { card.clickOnUpgrade(); });
    auto& face = node.add<CardFace>();
    card.face = face;
    // 10 larger than the card each way, so 5 show beyond every edge.
    face.highlight = kit::picture(node, "upgrades/highlight", {}, cardSize + uniform(10)).node();
    kit::text(node, card.entry.title, {0, 89}, {144, 40}, kit::ink(22));
    face.picture = frame(node, cardPicturePlace, {138, 96});
    face.boxImage = kit::picture(node, "upgrades/crate", {0, -14}).node();
    face.Stars = addStars(node, {0, -44}, 27);
    addPriceBox(node, face);
    face.finishUpgradeImage = kit::picture(node, "upgrades/badge", {0, -70}).node();
    face.sparkles = kit::sparkles(node, cardPicturePlace);
    face.marker = addMarker(node);
}

void buildCardDetails(Node& parent, Vec2 at, UpgradeItemsManager& screen) {
    Node& panel = kit::panel(parent, at, detailsSize);
    auto& details = panel.add<CardDetails>();
    // Stored before the parts are added, though these write through `details` and do not need the
    // screen's handle.
    screen.details = details;
    details.hint = panel.addChild("Hint");
    kit::icon(*details.hint, "kit/upgrade", {0, 60}, 110);
    kit::text(*details.hint, "Tap a card to see what it does.", {0, -70}, {320, 120});

    // A sibling of the hint, so that either can be hidden without touching the other.
    Node& dialog = panel.addChild("CardDetails");
    details.unlockItemDialogue = dialog;
    details.title = kit::wordsOf(kit::text(dialog, "", {0, 168}, {230, 48}, kit::ink(32)));
    addLooks(dialog, details);
    addRows(dialog, details);
    addPurchase(dialog, details, screen);
    kit::pictureButton(dialog, "clickOnCrossButtn", "upgrades/put-back", {150, 170},
                       [&screen] { screen.clickOnCrossButtn(); });
}

} // namespace ladle
