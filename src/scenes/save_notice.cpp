/*
 * Puts a card on the stage's kept node, with a place and text chosen by the kind of notice, and
 * takes it away after ten seconds.
 */
#include "scenes/save_notice.hpp"

#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "scenes/kit.hpp"

namespace ladle {
namespace {

constexpr float secondsShown = 10;
constexpr Vec2 cardSize{780, 92};

} // namespace

void showSaveNotice(Store::Notice notice) {
    // Any other notice gets the text about progress that cannot be saved.
    const bool damaged = notice == Store::Notice::DamagedSaveSetAside;
    // Both can be up at once, so each has its own place.
    Node& card = kit::card(stage().kept(), {0, damaged ? -300.f : -200.f}, cardSize);
    card.name = "SaveNotice";
    card.takesTaps = false;
    kit::icon(card, "kit/alert", {-cardSize.x / 2 + 52, 2}, 56);
    kit::text(card,
              damaged ? "Your save was damaged. It has been set aside, and a new game begins."
                      : "Your progress cannot be saved right now. The game will keep trying.",
              {38, 2}, {660, 70}, kit::ink(24));
    // Real time lets the card leave even while the game is paused.
    tween(card).inRealTime().delay(secondsShown).then([&card] { card.destroy(); });
}

} // namespace ladle
