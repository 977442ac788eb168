/*
 * Moves jugs to glasses, pours and brings them back, as coroutines built from tweens and waits.
 * Juicer serves the glasses its manager picks: each fill ends by reporting to GlassHolderManager,
 * which sends the jug on or home. JuiceJug instead pours into a glass picture of its own, one
 * cycle at a time, and starts afresh when a glass comes back. Both share the walk and the rippling
 * stream, whose coroutine runs until hideStream stops it.
 */
#include "kitchen/side_orders/jug.hpp"

#include "kitchen/side_orders/side_order_kinds.hpp"

namespace ladle {

namespace {

constexpr float walkSeconds = 0.3f;
constexpr float slowWalkSeconds = 0.5f;
constexpr float tiltSeconds = 0.1f;
constexpr float steepTilt = 45;
constexpr float gentleTilt = 28;
constexpr float rippleSeconds = 0.1f;

} // namespace

void Jug::onAttach() {
    Station::onAttach();
    node().takesTaps = false;
}

void Jug::upgradeItems() {
    look_.originalJuicer->show(look_.upright[level()]);
}

void Jug::jugFillGlass(JugGlass& glass) {
    // One fill at a time: a second would fight the first over the jug's tweens, stream and ring.
    if (!isWorking_ && !glass.isFilled())
        start(fill(glass));
}

Sequence Jug::fill(Handle<JugGlass> glass) {
    pouringSound.play();
    isWorking_ = true;
    // The glass position is in world space, while the jug and its stream are placed in this node's
    // space.
    const Vec2 target = node().worldTransform().unapply(glass->glassPosition());
    co_await walkTo(target, walkSeconds).rotateTo(steepTilt, tiltSeconds);

    // One duration drives the ring, the rising drink and the wait, so they end together.
    const float seconds = static_cast<float>(TIMER_OF_JUICER.get());
    showStreamInto(target);
    look_.ring->run(seconds);
    glass->raiseDrink(seconds);
    co_await wait(seconds);
    hideStream();
    glass->fillUp();

    co_await tween(jug()).rotateTo(0, tiltSeconds);
    // This must be cleared before the report, because glassFilled may at once ask for the next
    // fill or the way home, and both are refused while it is set.
    isWorking_ = false;
    kitchen().manager<GlassHolderManager>().glassFilled();
}

void Jug::placeJugOnOriginalPlace() {
    // Its fill reports back in any case, and the jug is sent home then.
    if (isWorking_)
        return;
    killTweens(jug());
    tween(jug()).moveLocalTo({}, walkSeconds);
}

void Jug::serveDrinkAuto() {
    const std::vector<JugGlass*> glasses = JugGlass::allOf(kitchen(), *pours_);
    if (glasses.empty())
        return;
    // The first glass is filled at once, without a walk or a pour, so that it can be served
    // straight away.
    glasses.front()->fillUp();
    glasses.front()->serveItemAuto();
}

Tween Jug::walkTo(Vec2 glass, float seconds) const {
    // A walk home may still be running and would pull against the new one.
    killTweens(jug());
    return tween(jug()).moveLocalTo(glass + look_.positionOfJug, seconds);
}

void Jug::showStreamInto(Vec2 glass) {
    look_.stream->node().position = glass + look_.positionOfStream;
    rippling_.stop();
    rippling_ = start(startPouring());
}

void Jug::hideStream() {
    // The ripple stops before the sprite is cleared, or its next frame would show the stream
    // again.
    rippling_.stop();
    look_.stream->sprite = nullptr;
}

Sequence Jug::startPouring() {
    for (;;) {
        for (const Sprite frame : look_.streams[level()]) {
            look_.stream->show(frame);
            co_await wait(rippleSeconds);
        }
    }
}

Juicer::Juicer(Look look) : Jug(sideOrders::Glass, std::move(look)) {}

void Juicer::upgradeItems() {
    Jug::upgradeItems();
    glassCameBack();
}

void Juicer::glassCameBack() {
    kitchen().manager<GlassHolderManager>().glassFilled();
}

JuiceJug::JuiceJug(Look look, const Extras& extras)
    : Jug(sideOrders::JuiceGlass, std::move(look)), extras_(extras) {}

void JuiceJug::upgradeItems() {
    Jug::upgradeItems();
    extras_.GlassOfJug->show(extras_.glasses[level()]);
    extras_.GlassFill->show(extras_.FillIMages[level()]);
    PoringJuice();
}

void JuiceJug::glassCameBack() {
    PoringJuice();
    kitchen().manager<JuiceGlassManager>().glassFilled();
}

void JuiceJug::PoringJuice() {
    // The old cycle may have been cut off anywhere, so the ring, stream and glass are reset before
    // a new one starts.
    cycle_.stop();
    look().ring->hide();
    putGlassAway();
    cycle_ = start(cycle());
}

Sequence JuiceJug::cycle() {
    const Vec2 glass = extras_.GlassOfJug->node().position;
    co_await walkTo(glass, slowWalkSeconds).rotateTo(gentleTilt, tiltSeconds);
    ChangetoTiltImageOfJug();
    showStreamInto(glass);
    co_await pour();
    putGlassAway();
    co_await tween(jug()).rotateTo(0, tiltSeconds);
    ChangeToOrignalImage();
    // Nothing waits for the way home; a new cycle may begin during it, and walkTo then cancels the
    // rest.
    tween(jug()).moveLocalTo({}, slowWalkSeconds);
}

Sequence JuiceJug::pour() {
    const float seconds = ItemsEconomy::instance->TimeOfPoring;
    extras_.GlassOfJug->node().setActive(true);
    kitchen().manager<JuiceGlassManager>().glassFilled();
    tween(*extras_.GlassFill).fillTo(1, seconds);
    co_await look().ring->run(seconds);
}

void JuiceJug::putGlassAway() {
    hideStream();
    extras_.GlassOfJug->node().setActive(false);
    // Killed before the reset, since a pour that was cut short leaves this tween running.
    killTweens(*extras_.GlassFill);
    extras_.GlassFill->fillAmount = 0;
}

} // namespace ladle
