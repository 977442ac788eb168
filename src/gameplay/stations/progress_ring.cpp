/*
 * Shows a timer by filling one radial image from 0 to 1, first for work and then, if asked, for
 * the countdown to burning. Both phases reuse the same image and node, so each start kills the
 * fill's earlier tweens. A finished ring is hidden, not destroyed, and can be opened again.
 */
#include "gameplay/stations/progress_ring.hpp"

#include "engine/node.hpp"

namespace ladle {

namespace {

constexpr Color workingColor = Color::rgb(0x56ab3a);
constexpr Color burningColor = Color::rgb(0xffb02e);
constexpr Color lastCallColor = Color::rgb(0xdc4239);

constexpr float closedScale = 0.7f;
constexpr float popSeconds = 0.2f;
constexpr float pulseStrength = 0.3f;
constexpr float pulseSeconds = 0.5f;

} // namespace

ProgressRing& ProgressRing::addTo(Node& station, Vec2 at, float size) {
    // The outer node keeps `size` while the inner one is animated, so the two multiply: size 0.5
    // at rest scale 1.5 shows as 0.75.
    Node& place = station.addChild("RingPlace", at);
    place.setScale(size);
    return place.addChild("Ring").add<ProgressRing>();
}

void ProgressRing::onAttach() {
    node().add<Image>("level/ring-back");
    fill_ = node().addChild("Fill").add<Image>("level/ring-fill");
    fill_->fill = Image::Fill::Radial;
    flame_ = node().addChild("Flame", {11, 11});
    flame_->add<Image>("level/burn-warning");
    flame_->setScale(0.32f);
    hide();
}

Tween ProgressRing::run(float seconds, RingScales scales) {
    open(scales);
    return closeAfter(tween(*fill_).fillTo(1, seconds));
}

void ProgressRing::open(RingScales scales) {
    // Also stops a closing chain that is still running, which would otherwise hide the newly
    // opened ring.
    hide();
    showEmpty(workingColor);
    tween(node()).scaleTo(scales.pop, popSeconds).scaleTo(scales.rest, popSeconds);
}

void ProgressRing::fillAndHide(float seconds) {
    tween(*fill_).fillTo(1, seconds).then([this] { node().setActive(false); });
}

void ProgressRing::countDownToBurning(float seconds, bool pulses) {
    showEmpty(burningColor);
    flame_->setActive(true);
    closeAfter(tween(*fill_).fillTo(1, seconds).onUpdate([this, pulses](float filled) {
        // With 6 seconds to burn, this holds from the third second on and is called at each
        // update.
        if (pulses && filled >= 0.5f)
            pulse();
    }));
}

void ProgressRing::hide() {
    killTweens(*fill_);
    killTweens(node());
    node().setScale(closedScale);
    node().setActive(false);
    flame_->setActive(false);
}

void ProgressRing::showEmpty(Color color) {
    killTweens(*fill_);
    fill_->fillAmount = 0;
    fill_->color = color;
    node().setActive(true);
}

Tween ProgressRing::closeAfter(Tween filling) {
    const auto shrink = [this] {
        // Ends the opening or a throb, which would fight the shrinking over the same scale.
        killTweens(node());
        tween(node()).scaleTo(closedScale, closeSeconds);
    };
    return filling.then(shrink).delay(closeSeconds).then([this] { node().setActive(false); });
}

void ProgressRing::pulse() {
    // Lets one throb finish before the next begins, however often the updates call.
    if (pulse_.isRunning())
        return;
    fill_->color = lastCallColor;
    pulse_ = tween(node()).punchScale(uniform(pulseStrength), pulseSeconds, 0);
}

} // namespace ladle
