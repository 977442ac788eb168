/*
 * Builds the row along the top of the screen: clock, target, combo, advert button and pause
 * button, plus the wallet as a separate step. The display's node is stored in the game, where the
 * boosts later find it, and the clock, target and combo go to the UiMAnager. The parts are laid
 * out in their resting state, with empty texts, hidden combo steps and an empty ring, and their
 * components hold handles to what they will change.
 */
#include "engine/animator.hpp"
#include "engine/input.hpp"
#include "frontend/ui_manager.hpp"
#include "gameplay/level/ad_button.hpp"
#include "gameplay/level/combo.hpp"
#include "gameplay/level/game_manager.hpp"
#include "gameplay/level/targeted_script.hpp"
#include "gameplay/level/timer_or_customer.hpp"
#include "scenes/kit.hpp"
#include "scenes/level/level_parts.hpp"

namespace ladle {
namespace {

constexpr int longestCombo = 6;

/// A place in the row along the top of the screen, by its pixel from the left.
constexpr Vec2 inTopRow(float x) {
    return fromPixel({x, 39});
}

TimerOrCustomer& buildClock(Node& parent, UiMAnager& interface) {
    Label& number = kit::counter(parent, "TimerOrCustomer", "kit/clock", inTopRow(88), 132);
    Node& pill = *number.node().parent();
    auto& clock = pill.add<TimerOrCustomer>();
    clock.uiManager = interface;
    clock.textOfTask = number;
    // The icon is looked up by name and used at once, so the counter must contain a node called
    // "clock".
    clock.customerOfTimer = pill.find("clock")->get<Image>();
    return clock;
}

TargetedScript& buildTarget(Node& parent) {
    Node& pill = kit::picture(parent, "kit/pill", inTopRow(640), {330, 50}).node();
    pill.name = "TargetedScript";
    auto& target = pill.add<TargetedScript>();
    target.fillBar = kit::progressBar(pill, {16, 1}, {274, 30});
    const kit::Pen pen = kit::outlined(22);
    // The two numbers meet near the middle of the pill: the right-aligned one ends at -45 + 55 =
    // 10 and the left-aligned one begins at 62 - 55 = 7.
    target.targetCurrentText = kit::label(pill, "", {-45, 1}, {110, 30}, pen.right());
    target.targetTotalText = kit::label(pill, "", {62, 1}, {110, 30}, pen.left());
    target.targetedIcon = kit::icon(pill, "kit/coin", {-145, 0}, 62);
    target.sideTargetImage = kit::icon(pill, "kit/no-burn", {200, 0}, 58);
    // The picture only served to create the icon; it shows nothing until a side target gives it a
    // sprite.
    target.sideTargetImage->sprite = nullptr;
    return target;
}

/// Over the counter's edge, where a banner hides no order.
Node& buildComboBanner(Node& parent, std::string_view picture, std::string_view cheer) {
    Node& banner = kit::picture(parent, picture, fromPixel({565, 345})).node();
    kit::text(banner, cheer, {}, {190, 56}, kit::outlined(36));
    banner.setScale(0.8f);
    banner.rotation = 4;
    banner.setActive(false);
    return banner;
}

Combo& buildCombo(Node& parent) {
    Node& node = parent.addChild("Combo", inTopRow(996));
    auto& combo = node.add<Combo>();
    // Added before the pill and the back, so the glow lies behind them.
    combo.Neonobject = kit::picture(node, "level/combo-glow").node();
    combo.Neonobject->setActive(false);
    kit::picture(node, "kit/pill", {8, 0}, {200, 50});
    kit::picture(node, "level/combo-back", {-82, 0});
    combo.animateCircle = kit::picture(node, "level/combo-ring", {-82, 0});
    combo.animateCircle->fill = Image::Fill::Radial;
    combo.animateCircle->fillAmount = 0;
    for (int step = 0; step < longestCombo; ++step) {
        // Six steps run from -37 to -37 + 24.5 * 5 = 85.5, inside the pill, which reaches from -92
        // to 108. The socket stays visible under each step, so a step not yet earned shows as
        // empty.
        const Vec2 at{-37 + 24.5f * static_cast<float>(step), 1};
        kit::picture(node, "level/combo-socket", at);
        combo.comboCounterImages.emplace_back(kit::picture(node, "level/combo-step", at));
        combo.comboCounterImages.back()->visible = false;
    }
    // The banners hang on the display and not on the combo's node: their place is a pixel of the
    // whole screen and would be shifted by the combo's own position.
    combo.CombosImage = {buildComboBanner(parent, "level/combo-banner-0", "Great!"),
                         buildComboBanner(parent, "level/combo-banner-1", "Awesome!"),
                         buildComboBanner(parent, "level/combo-banner-2", "Amazing!")};
    return combo;
}

void buildAdButton(Node& parent) {
    Node& key = kit::iconButton(parent, "clickOnAdsButton", "kit/video", inTopRow(1160), {},
                                kit::Tone::Gold, kit::leastTapSize);
    const Clip pulse{.name = "Pulse", .seconds = 1.4f, .pose = [](Node& posed, float phase) {
                         // The product is 0 at both ends and 0.25 halfway, so the scale swells
                         // from 1 to 1.09 and is back at 1 when the clip ends, without a jump.
                         posed.setScale(1 + 0.36f * phase * (1 - phase));
                     }};
    key.add<Animator>(std::vector{pulse});
    // The button was made without an action because AdButton needs the button's node first. The
    // capture adds that component and keeps a reference to it.
    key.get<Button>()->onClick = [&button = key.add<AdButton>()] { button.clickOnAdsButton(); };
}

} // namespace

void buildHeadUpDisplay(Node& parent, GameManager& game, UiMAnager& interface) {
    Node& display = parent.addChild("GamePlayUI");
    game.gamePlayUI = display;
    interface.timerOrCustomer = buildClock(display, interface);
    interface.targetedScript = buildTarget(display);
    interface.combo = buildCombo(display);
    buildAdButton(display);
    kit::iconButton(
        display, "clickOnPauseButton", "kit/pause", inTopRow(1234),
        [&interface] { interface.clickOnPauseButton(); }, kit::Tone::Blue, 64);
}

void buildWallet(Node& parent, GameManager& game) {
    constexpr float scale = 0.8f;
    game.textForCoins = kit::counter(parent, "Coins", "kit/coin", inTopRow(250), 176);
    game.textForGems = kit::counter(parent, "Gems", "kit/gem", inTopRow(392), 140);
    // Scales the label's parent, so the icon and the pill shrink along with the number.
    game.textForCoins->node().parent()->setScale(scale);
    game.textForGems->node().parent()->setScale(scale);
}

} // namespace ladle
