/*
 * Builds the shared pieces of the boost screens: the stock badge, the tick, the offer to buy a
 * boost and the notice that one is locked. The builders lay out nodes and hand the changeable ones
 * on, in `BoostOffer` or `LockedBoostNotice`, with placeholder words, price and icon to be
 * replaced later. Both dialogs close through one function, stored as the back action and copied
 * into their button.
 */
#include "scenes/boost_parts.hpp"

#include "engine/json.hpp"

#include <limits>

namespace ladle {
namespace {

constexpr Vec2 offerSize{660, 430};
constexpr Vec2 okPlace{0, -130};
constexpr Vec2 okSize{300, 80};
constexpr std::string_view okOperation = "clickOnOkButton";
/// Until the dialog is told which boost it is about.
constexpr std::string_view anyBoostIcon = "shop/no-burn";

// Copies `closer.close`, so the closer may be a temporary. The dialog is held by reference, which
// suits an action that is stored in that same dialog.
void closeWith(Dialog& dialog, const DialogCloser& closer) {
    dialog.backAction = [&dialog, close = closer.close] { close(dialog); };
}

void addMissingGems(Node& panel, BoostOffer& offer) {
    Node& row = panel.addChild("MoreGems", {0, -62});
    offer.moreCoinsRequiredObject = row;
    const kit::Pen warning = kit::ink(26, kit::palette::red);
    // Aligned towards the gem from both sides: the words end at 40, the gem spans 50 to 86 and the
    // number starts at 92, so a number of any length stays next to it.
    kit::text(row, "You still need", {-90, 0}, {260, 36}, warning.right());
    kit::icon(row, "kit/gem", {68, 0}, 36);
    offer.textOfInformation = kit::label(row, "", {142, 0}, {100, 36}, warning.left());
}

// The three buttons share one place, one node name and one action. The action takes no argument,
// so it can't tell from the call which of them was tapped.
void addOkButtons(Node& panel, BoostOffer& offer, const kit::Action& ok) {
    offer.getFreeButton =
        kit::textButton(panel, okOperation, "Try it free!", okPlace, ok, kit::Tone::Green, okSize);
    offer.buyBoostButton = kit::pricedButton(panel, okOperation, "kit/gem", 0, okPlace, ok,
                                             kit::Tone::Green, {200, okSize.y});
    offer.priceText = kit::captionOf(*offer.buyBoostButton);
    offer.buyGemsButton = kit::iconTextButton(panel, okOperation, "kit/shop", "Get gems", okPlace,
                                              ok, kit::Tone::Blue, okSize);
}

} // namespace

int loadBoostPrice(std::string_view name) {
    return Json::load("boosts.json")["prices"][name].asInt(1, std::numeric_limits<int>::max());
}

Label& buildStockBadge(Node& parent, Vec2 at) {
    Node& badge = kit::icon(parent, "kit/round-blue", at, 40).node();
    kit::Pen pen = kit::outlined(22);
    pen.style.wraps = false;
    return kit::label(badge, "", {0, 2}, {34, 30}, pen);
}

Node& buildOnMark(Node& parent, Vec2 at) {
    Node& mark = kit::icon(parent, "kit/tick", at, 46).node();
    mark.name = "OnMark";
    mark.setActive(false);
    return mark;
}

BoostOffer& buildBoostOffer(Node& parent, std::string_view name, const kit::Action& clickOnOkButton,
                            const DialogCloser& closer) {
    constexpr Vec2 picturePlace{-186, 54};
    Dialog& dialog = kit::dialog(parent, name, "", offerSize);
    Node& panel = dialog.panel();
    auto& offer = panel.add<BoostOffer>();
    offer.dialogue = dialog;
    kit::sunburst(panel, picturePlace, 230);
    offer.picture = kit::icon(panel, anyBoostIcon, picturePlace, 150);
    // Made here because the offer needs the label. Its place matches that of a title by
    // `kit::dialog`: 430 / 2 - 12 = 203 above the middle.
    offer.heading = kit::title(panel, "", {0, offerSize.y / 2 - 12}, 520);
    offer.textForStatment = kit::text(panel, "", {104, picturePlace.y}, {360, 160}, kit::ink(32));
    addMissingGems(panel, offer);
    addOkButtons(panel, offer, clickOnOkButton);
    // Must come before the close button, which takes a copy of `backAction` as it is at that
    // moment.
    closeWith(dialog, closer);
    kit::closeButton(panel, closer.operation, dialog.backAction);
    return offer;
}

LockedBoostNotice buildLockedBoostNotice(Node& parent, const DialogCloser& closer) {
    constexpr Vec2 picturePlace{-180, 30};
    Dialog& dialog = kit::dialog(parent, "LockedBoostDialog", "Not yet!", {620, 370});
    Node& panel = dialog.panel();
    Image& picture = kit::icon(panel, anyBoostIcon, picturePlace, 136);
    // Added after the picture so that it lies over its lower right part.
    kit::icon(panel, "kit/lock", picturePlace + Vec2{52, -46}, 56);
    closeWith(dialog, closer);
    kit::textButton(panel, closer.operation, "OK", {0, -104}, dialog.backAction);
    return {dialog, picture, kit::label(panel, "", {90, picturePlace.y}, {340, 130}, kit::ink(32))};
}

} // namespace ladle
