/*
 * Asks for an interstitial when tapped, while each frame refreshes the button's opacity and an
 * endless sequence switches its animation on and off.
 */
#include "gameplay/level/ad_button.hpp"

#include "data/sound_effects.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "services/custom_analytics.hpp"
#include "services/tallyvane.hpp"

namespace ladle {

void AdButton::clickOnAdsButton() {
    buttonSound.play();
    CustomAnalytics::logDesignEvent("ad_button_gameplay_clicked");
    Tallyvane::Instance().ShowInterestitial();
}

void AdButton::onUpdate(float) {
    const Tallyvane& ads = Tallyvane::Instance();
    node().opacity = ads.secondsSinceLastAd() > ads.adTimerInter ? 1 : 0.45f;
}

Sequence AdButton::playAnimationOfAdButton() {
    for (;;) {
        // One draw serves both waits, so each pulse is followed by a rest of the same length.
        const auto seconds = float(rng().range(10, 20));
        node().get<Animator>()->play();
        co_await wait(seconds);
        node().get<Animator>()->stop();
        co_await wait(seconds);
    }
}

} // namespace ladle
