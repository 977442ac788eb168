/*
 * Adds the boost icons and the auto-serve button to the head-up display, and that button's two
 * dialogs to a node of their own. The display must already be stored in the game. PowerUp and
 * AutoServeCustomerBoost hold handles to each other, and the icons, the invitation and the twinkle
 * stay hidden until those components show them.
 */
#include "gameplay/boosts/auto_serve_customer_boost.hpp"
#include "gameplay/boosts/power_up.hpp"
#include "gameplay/level/game_manager.hpp"
#include "scenes/boost_parts.hpp"
#include "scenes/level/level_parts.hpp"
#include "scenes/motions.hpp"

namespace ladle {
namespace {

// Down the right edge of the room: the icons, and then the button on the counter's ledge.
constexpr Vec2 firstSlot = fromPixel({1250, 100});
// One more than the icon's side, so the icons stack with a gap of 1.
constexpr Vec2 slotStep{0, -45};
constexpr float iconSide = 44;
constexpr Vec2 buttonPlace = fromPixel({1236, 296});
constexpr float buttonSide = 76;

/// They start large, side by side in the room, and shrink on their way.
void addIcons(Node& display, PowerUp& powerUp) {
    for (std::size_t number = 0; number < boostsByPowerUp.size(); ++number) {
        // At three times its size an icon is 132 wide, so with starts at 430, 570 and so on, 8
        // pixels stay free between neighbours.
        const Vec2 start = fromPixel({430 + 140 * float(number), 210});
        Node& icon = kit::icon(display, boostsByPowerUp[number]->icon, start, iconSide).node();
        icon.setScale(3);
        icon.setActive(false);
        // The image and its slot share the index of the boost in boostsByPowerUp, so all three
        // must keep the same order.
        powerUp.powerUpImages[number] = icon;
        powerUp.positions.push_back(firstSlot + slotStep * float(number));
    }
}

void addInvitation(Node& highlight, AutoServeCustomerBoost& boost) {
    kit::sunburst(highlight, buttonPlace, 280);
    // The card spans -560 to -140 from the button's centre, and the button itself begins at -38.
    // The arrow at -92 sits in the space between them, pointing at the button.
    Node& card = kit::card(highlight, buttonPlace + Vec2{-350, 0}, {420, 140});
    card.name = "FreeBoost";
    card.add<Button>([&boost] { boost.clickOnPowerUp(); });
    kit::text(card, "Auto Serve", {0, 30}, {370, 50}, kit::ink(36));
    kit::text(card, "Try it free!", {0, -24}, {370, 46}, kit::ink(30, kit::palette::green));
    Node& arrow = kit::picture(highlight, "kit/arrow-right", buttonPlace + Vec2{-92, 0}).node();
    motions::breathe(arrow, 0.12f, 0.8f);
    highlight.setActive(false);
}

Node& addTwinkle(Node& button) {
    Node& twinkle = button.addChild("Particles");
    twinkle.add<Particles>(ParticleStyle{.sprites = {sprite("kit/particle-sparkle")},
                                         .tints = {kit::palette::white, kit::palette::gold},
                                         .count = 6,
                                         .lifetime = 1.2f,
                                         .loops = true,
                                         .area = uniform(buttonSide / 2),
                                         .speed = 44,
                                         .startScale = 0.7f});
    twinkle.setActive(false);
    return twinkle;
}

AutoServeCustomerBoost& addAutoServeButton(Node& display) {
    constexpr Vec2 markPlace{22, -26};
    // Added before the button, so the shade darkens the rest of the display and leaves the button
    // bright on top.
    Node& highlight = kit::shade(display, "HighlightBG");
    Node& button = kit::icon(display, AutoServeCustomerBoost::icon, buttonPlace, buttonSide).node();
    button.name = "clickOnPowerUp";
    auto& boost = button.add<AutoServeCustomerBoost>();
    button.add<Button>([&boost] { boost.clickOnPowerUp(); });
    boost.priceOfPowerUp = loadBoostPrice("AutoServeCustomerBoost");
    boost.HighlightBG = highlight;
    boost.Particles = addTwinkle(button);
    // The mark and the stock badge take the same corner, so they are meant to be shown in turn and
    // would cover each other if both were active.
    boost.onMark = buildOnMark(button, markPlace);
    boost.textForNumberOfBoosts = buildStockBadge(button, markPlace);
    // The badge is the label's parent; scaling it shrinks the number and its background together.
    boost.textForNumberOfBoosts->node().parent()->setScale(0.8f);
    addInvitation(highlight, boost);
    return boost;
}

} // namespace

void buildPowerUps(Node& parent, GameManager& game) {
    auto& powerUp = parent.addChild("PowerUp").add<PowerUp>();
    powerUp.gameManager = game;
    game.powerUps = powerUp;
    addIcons(*game.gamePlayUI, powerUp);

    AutoServeCustomerBoost& boost = addAutoServeButton(*game.gamePlayUI);
    powerUp.autoServe = boost;
    boost.powerUp = powerUp;
    // One closer serves both dialogs, as the dialog to close arrives as an argument.
    const DialogCloser closer{"clickOnCrossButtonOfDialogue", [&boost](Dialog& dialog) {
                                  boost.clickOnCrossButtonOfDialogue(dialog);
                              }};
    boost.buyDialogue = buildBoostOffer(
        powerUp.node(), "AutoServeDialog", [&boost] { boost.clickOnOkButton(); }, closer);
    boost.infoDialogue = buildLockedBoostNotice(powerUp.node(), closer);
}

} // namespace ladle
