/*
 * Builds the daily wheel's dialog, the dialog that presents the prize, and the coin and gem that
 * fly to the top bar, and hands their nodes to one SpinWheel on the map's node. The buttons only
 * call that component, which they hold by reference, so it has to live as long as they do. Order
 * matters inside the wheel's dialog: its back action is set before the close button takes it, and
 * the wheel exists before the pointer that watches it. Prizes, bulbs and pointer line up because
 * they share the same resting angles and segment width.
 */
#include "data/localized_text.hpp"
#include "frontend/effects/blinking.hpp"
#include "frontend/effects/buttons.hpp"
#include "frontend/effects/curved_text.hpp"
#include "frontend/effects/moving.hpp"
#include "frontend/effects/turning.hpp"
#include "frontend/main_menu_ui.hpp"
#include "frontend/spin_wheel.hpp"
#include "gameplay/map/level_manager.hpp"
#include "scenes/kit.hpp"
#include "scenes/menu/menu_screens.hpp"
#include "scenes/menu/street_life.hpp"
#include "scenes/motions.hpp"

namespace ladle {
namespace {

constexpr Dialog::Pop wheelPop{.peak = 0.9f, .seconds = 0.3f, .rest = 0.7f};
constexpr Dialog::Pop prizePop{.peak = 1.1f, .seconds = 0.3f};
constexpr Vec2 wheelPlace{0, -36};
constexpr Vec2 prizePlace{0, 84};
// An equal share of the circle for each prize, worked out in float. The table must not be empty:
// dividing by zero is no constant expression.
constexpr float segmentDegrees = 360.0f / spinPrizes.size();

// Starts at its fastest and slows to a stop: half the time covers 1 - 0.5^3 = 0.875 of the way.
// `time` runs from 0 to 1, and so does the result.
float coast(float time) {
    return 1 - std::pow(1 - time, 3.0f);
}

// Bending the time first makes the start gentle: at 0.5 the inner value is about 0.38, so about
// 0.76 of the way is done, against 0.875 for `coast` alone. A negative time would give NaN, as the
// exponent is not whole.
float windUpAndCoast(float time) {
    return coast(std::pow(time, 1.4f));
}

// The slope is 20 * time * (1 - time)^3, so the motion starts and ends at a standstill and is
// fastest at a quarter of the time. Halfway it has covered 1 - 0.0625 * 3 = 0.8125.
float crawlToRest(float time) {
    return 1 - std::pow(1 - time, 4.0f) * (1 + 4 * time);
}

/// The pointer: each peg of the wheel pushes it aside, and it snaps back.
class Flapper : public Component {
public:
    explicit Flapper(Node& wheel) : wheel_(wheel) {}

protected:
    void onUpdate(float) override {
        constexpr float contactDegrees = 9, swingDegrees = 26;
        // Contact is centred half a segment away from rest, so it begins 4.5 degrees before that
        // point.
        const float firstContact =
            SpinWheel::restingAngle(0) + (segmentDegrees - contactDegrees) / 2;
        // Degrees turned since the latest contact began. `fmod` keeps the sign of its dividend, so
        // 360 is added to keep that from going negative; being a whole number of segments, it
        // changes nothing else.
        const float pushed = std::fmod(wheel_->rotation + 360 - firstContact, segmentDegrees);
        // Rises from 0 to 1 over 9 degrees, then falls back to 0 over the next 3: at 4.5 the
        // pointer leans by 13 degrees, at 9 by the full 26, at 10.5 by 13 again, and from 12 on it
        // is straight.
        const float share = pushed < contactDegrees
                                ? pushed / contactDegrees
                                : std::max(0.0f, 4 - 3 * pushed / contactDegrees);
        node().rotation = -swingDegrees * share;
    }

private:
    Handle<Node> wheel_;
};

Node& addWheel(Node& stand) {
    Node& wheel = stand.addChild("Wheel");
    wheel.rotation = SpinWheel::restingAngle(0);
    // Turned back by as much as the wheel is turned, so the face starts out upright.
    kit::picture(wheel, "spin/face").node().rotation = -wheel.rotation;
    for (std::size_t number = 0; const SpinPrize& prize : spinPrizes) {
        Node& segment = wheel.addChild("Segment");
        // Cancels the wheel's rotation when the wheel stands at this segment's resting angle,
        // which leaves the prize upright at the top.
        segment.rotation = -SpinWheel::restingAngle(number++);
        const bool isBoost = prize.counter == SpinPrize::Counter::None;
        kit::icon(segment, prize.picture, {0, isBoost ? 162.0f : 172.0f}, 100);
        if (!isBoost)
            kit::label(segment, std::to_string(prize.amount), {0, 108}, {72, 36},
                       kit::outlined(28));
    }
    return wheel;
}

/// Every other bulb lights up in a sweep and stays on; those between them blink.
void addRim(Node& stand) {
    kit::picture(stand, "spin/rim");
    Image& steady = kit::picture(stand, "spin/bulbs");
    steady.fill = Image::Fill::Radial;
    auto& sweep = steady.node().add<ImageFillController>();
    sweep.delay = 0.3f;
    sweep.duration = 0.8f;
    Node& blinker = stand.addChild("Blinker");
    // Half a segment's turn puts these bulbs between the steady ones. They have a holder of their
    // own, so that the blinking leaves the others alone.
    kit::picture(blinker, "spin/bulbs").node().rotation = segmentDegrees / 2;
    blinker.add<OnOffChild>(0.35f, 0.45f);
}

void addBanner(Node& stand) {
    constexpr float enlargement = 3.6f, radius = 326;
    kit::picture(stand, "spin/banner", {0, 290});
    Node& words = stand.addChild("Title", {0, radius});
    words.setScale(enlargement);
    // The node is scaled up, so its size and the radius below are divided by the same factor: on
    // the stand they still measure 370 by 58 and 326. Change `enlargement` and all three follow.
    words.size = Vec2{370, 58} / enlargement;
    auto& title = words.add<CurvedText>("Daily Spin", TextStyle{.outline = 0.9f});
    title.scaleFactor = radius / enlargement;
    words.add<LocalizedText>();
}

void addHub(Node& stand, SpinWheel& wheel) {
    Node& hub = kit::pictureButton(stand, "clickOnSpinbutton", "spin/hub", {},
                                   [&wheel] { wheel.clickOnSpinbutton(); });
    // The hub's Image is dereferenced at once, so the button's node must already carry one.
    hub.add<AlphaHitMinimumThreshold>(*hub.get<Image>(), 0.5f);
    kit::text(hub, "Spin!", {0, 3}, {104, 50}, kit::outlined(34));
}

// Gathers the ring, the bubble and the close button under one node, so that the wheel can treat
// them as a unit. The dialog's back action must be set by now, because the close button is given
// it here.
Node& addInvitation(Node& stand, SpinWheel& wheel) {
    Node& invitation = stand.addChild("Invitation");
    motions::breathe(kit::picture(invitation, "spin/hub-ring").node(), 0.06f, 1.1f);
    Node& bubble = kit::bubble(invitation, {-452, 196}, {290, 124}, -10);
    kit::text(bubble, "One free spin a day. Good luck!", {}, {250, 96}, kit::ink(27));
    kit::closeButton(invitation, "clickOnCrossButton", {330, 250}, wheel.dailySpin->backAction);
    return invitation;
}

void addOnlookers(Node& stand) {
    kit::icon(stand, "menu/chef", {-462, -112}, 450);
    kit::picture(stand, "spin/coins-1", {420, -228});
    kit::picture(stand, "spin/gems-1", {528, -256}).node().setScale(0.8f);
    for (const Vec2 at : {Vec2{400, -60}, Vec2{520, 40}})
        kit::picture(stand, "kit/coin", at).node().add<Rotate>();
    addTwinkles(stand, {{-310, -230}, {340, 110}, {560, -120}, {470, 170}});
}

void addWheelDialog(Node& parent, SpinWheel& wheel) {
    Node& holder = kit::shade(parent, "DailySpin", kit::palette::shade.withAlpha(0.78f));
    Node& popped = holder.addChild("Popped");
    // `atCanvasScale` below is given the same Pop as this dialog; keep the two alike, or the
    // stand's scale no longer matches the pop.
    wheel.dailySpin = holder.add<Dialog>(popped, wheelPop);
    wheel.dailySpin->backAction = [&wheel] { wheel.clickOnCrossButton(); };

    Node& stand = kit::atCanvasScale(popped.addChild("Stand", wheelPlace), wheelPop);
    kit::sunburst(stand, {}, 1100);
    addOnlookers(stand);
    kit::picture(stand, "spin/foot", {0, -274});
    addBanner(stand);
    wheel.spin = addWheel(stand);
    addRim(stand);
    // Dereferences `wheel.spin`, so it can only come after `addWheel`.
    kit::picture(stand, "spin/pointer", {0, 270}).node().add<Flapper>(*wheel.spin);
    addHub(stand, wheel);
    wheel.invitation = addInvitation(stand, wheel);
}

void addPrizeDialog(Node& parent, SpinWheel& wheel) {
    Dialog& dialog = kit::dialog(parent, "ClaimReward", "You won!", {520, 500}, prizePop);
    wheel.claimRewardDialogue = dialog;
    // Going back claims the prize just as the button does, since both run this action. It must be
    // set before the button below is made from it.
    dialog.backAction = [&wheel] { wheel.giveReward(); };
    Node& panel = dialog.panel();
    kit::sunburst(panel, prizePlace, 280);
    // The first prize's picture only fills the place at building time; amount and name start out
    // empty.
    wheel.claimRewardImage = kit::picture(panel, spinPrizes.front().picture, prizePlace);
    wheel.prizeAmount =
        kit::label(panel, "", {0, -32}, {300, 60}, kit::outlined(50, kit::palette::gold));
    wheel.prizeName = kit::text(panel, "", {0, -86}, {440, 44}, kit::ink(30));
    kit::textButton(panel, "giveReward", "Claim", {0, -166}, dialog.backAction, kit::Tone::Green,
                    {260, 80});
    kit::confetti(dialog.node(), {0, 120});
}

/// A hidden picture that flies from the prize to the icon of the pill around `counter`.
MoveToGiveObjectPosition& addFlight(Node& parent, std::string_view picture, const Label& counter) {
    Node& holder = parent.addChild("Flight", prizePlace);
    holder.setActive(false);
    auto& flight = kit::picture(holder, picture).node().add<MoveToGiveObjectPosition>();
    // Takes the pill's first child to be its icon. If something else came first in the pill, the
    // picture would fly to that instead.
    flight.TargetObject = counter.node().parent()->child(0);
    return flight;
}

void addFlights(Node& parent, SpinWheel& wheel, MainMenuUI& ui) {
    auto& coin = addFlight(parent, "kit/coin", *ui.textForCoins);
    auto& gem = addFlight(parent, "kit/gem", *ui.textForGems);
    // Each flight is marked with the one currency it stands for.
    coin.coins = gem.Gems = true;
    coin._mainMenu = gem._mainMenu = ui;
    // The wheel gets the hidden holders rather than the pictures in them, since it is the holder
    // that was switched off.
    wheel.coinFlight = coin.node().parent();
    wheel.gemFlight = gem.node().parent();
}

} // namespace

void buildSpinDialogs(Node& parent, const MenuParts& menu) {
    auto& wheel = menu.map.node().add<SpinWheel>();
    wheel.mainMenuUI = menu.ui;
    // The order of the curves is part of the contract with SpinWheel, which gets them as a bare
    // list.
    wheel.animationCurves = {coast, windUpAndCoast, crawlToRest};
    addWheelDialog(parent, wheel);
    addPrizeDialog(parent, wheel);
    addFlights(parent, wheel, menu.ui);
}

} // namespace ladle
