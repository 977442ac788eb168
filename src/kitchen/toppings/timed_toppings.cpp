/*
 * Turns a tap on a topping into timed work that ends by offering portions: three from one cut, one
 * from a mix. The tap picks the duration, zero for instant cooking, and starts the work, which
 * draws its progress with pictures chosen by the topping's own level.
 */
#include "kitchen/toppings/timed_toppings.hpp"

#include "data/sound_effects.hpp"
#include "engine/animator.hpp"
#include "engine/tween.hpp"

namespace ladle {

namespace {

constexpr float cutSeconds = 5;
constexpr int portionsOfCut = 3;

/// By the mixer's upgrade level.
constexpr std::array mixSeconds{2.0f, 1.0f, 1.0f};
constexpr float whiskDegrees = 14;
constexpr float whiskStrokeSeconds = 0.12f;

} // namespace

void TimedTopping::clickOnItem() {
    (isInstantCookOn_ ? sparckleSound : choppingSound).play();
    work_ = start(work(isInstantCookOn_ ? 0 : secondsOfWork()));
}

void Cutter::upgradeItems() {
    Topping::upgradeItems();
    // Only hides the side plates along with an inactive cutter, and never shows them again.
    for (const Station* station : kitchen().all())
        if (station->node().name == kind().sidePlates && !node().isActive())
            station->node().setActive(false);
}

float Cutter::secondsOfWork() const {
    return cutSeconds;
}

Sequence Cutter::work(float seconds) {
    // Without a separate blade, the cutting frames play on the topping's own image, which is why
    // its counter picture is put back below.
    co_await showFrames(cut_.blade ? *cut_.blade : image(), cut_.cutAnimation.at(ownLevel()),
                        seconds);
    if (cut_.blade)
        cut_.blade->sprite = nullptr;
    image().show(look().onCounter.at(ownLevel()));
    kitchen().sendIDForTutorial(kind().cue);
    for (int made = 0; made < portionsOfCut; ++made) {
        Portion& portion = makePortion();
        portion.image().show(cut_.onionCutInPlate.at(ownLevel()));
        offer(portion);
    }
}

float Mixer::secondsOfWork() const {
    return mixSeconds.at(ownLevel());
}

Sequence Mixer::work(float seconds) {
    image().show(mix_.bowl.at(ownLevel()));
    Image& mixSauce = node().addChild("mixSauce").add<Image>(mix_.sauce.at(ownLevel()));
    // The whisk hangs below the sauce, so destroying the sauce node removes both.
    Node& mixer = mixSauce.node().addChild("mixer");
    mixer.add<Image>(mix_.whisk.at(ownLevel()));
    tween(mixer)
        .rotateTo(whiskDegrees, whiskStrokeSeconds)
        .rotateTo(-whiskDegrees, whiskStrokeSeconds)
        .repeatForever();
    mixSauce.color.a = 0;
    tween(mixSauce).fadeTo(1, seconds);
    co_await tween(image()).fadeTo(0, seconds);

    mixSauce.node().destroy();
    // The fade left the bowl's alpha at 0, so its color is reset before the portion is offered.
    image().color = {};
    offer(makePortion());
}

} // namespace ladle
