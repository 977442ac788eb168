/*
 * Takes the daily wheel from the check on the map to the credited prize. `offer_` goes from None
 * to Open, Spinning, Stopped and back to None, and the spin, claim and close handlers test it
 * first, so a tap out of turn does nothing. The prize is drawn before the wheel moves, and
 * `itemNumber_` carries it through the turn to `showPrize` and `giveReward`.
 */
#include "frontend/spin_wheel.hpp"

#include "data/localized_text.hpp"
#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"
#include "engine/timeline.hpp"
#include "frontend/main_menu_ui.hpp"
#include "frontend/saved_moment.hpp"

namespace ladle {
namespace {

constexpr std::int64_t millisecondsPerDay = 86'400'000;
constexpr int shortestSpinSeconds = 6;
constexpr int longestSpinSeconds = 9;
constexpr float tickSeconds = 0.3f;
constexpr float prizeDelaySeconds = 1;
/// What "FirstTimePlay" reads once the first pointer has led the player off the map.
constexpr int firstPointerDone = 2;

} // namespace

void SpinWheel::onUpdate(float) {
    // The check stays due, and is tried again each update, until the map is free; then it runs
    // once for this opening.
    if (!isCheckDue_ || !isMapFree())
        return;
    isCheckDue_ = false;
    initializeSpin();
}

bool SpinWheel::isMapFree() const {
    if (store().getInt(GameConstants::FirstTimePlay) < firstPointerDone)
        return false;
    // What is hit at the origin stands for the whole screen: if it lies outside this node,
    // something covers the map. Hitting nothing also counts as not free.
    const Node* topmost = hitTest(stage().root(), {});
    return topmost && topmost->isWithin(node());
}

void SpinWheel::initializeSpin() {
    constexpr std::string_view lastOffer = GameConstants::dailySpinInMiliSecondsToStore;
    const bool isFirst = store().getInt(GameConstants::isDailySpinForFirstTime) == 0;
    if (isFirst)
        store().setInt(GameConstants::isDailySpinForFirstTime, 1);
    const std::int64_t since = millisecondsSince(lastOffer);
    log::debug("{}is Difference in MiliSeconds", since);
    // The day runs from the last offer, not from midnight or the claim: 86,400,000 ms is enough,
    // one less is not. A missing saved moment counts as due.
    if (isFirst || !savedMoment(lastOffer) || since >= millisecondsPerDay)
        schedualSpin();
}

void SpinWheel::schedualSpin() {
    clickOnDailySpinButton();
    saveMoment(GameConstants::dailySpinInMiliSecondsToStore);
}

void SpinWheel::clickOnDailySpinButton() {
    if (!dailySpin->isClosed())
        return;
    buttonSound.play();
    popUpSound.play();
    offer_ = Offer::Open;
    invitation->setActive(true);
    dailySpin->open();
}

void SpinWheel::clickOnSpinbutton() {
    if (offer_ != Offer::Open)
        return;
    offer_ = Offer::Spinning;
    invitation->setActive(false);
    // `range` leaves out its upper bound, as the index draw below relies on, so + 1 lets 9 seconds
    // come up.
    const int randomTime = rng().range(shortestSpinSeconds, longestSpinSeconds + 1);
    log::debug("{} is Random Time", randomTime);
    itemNumber_ = std::size_t(rng().range(0, int(spinPrizes.size())));
    // One full turn is added per second. For 7 seconds and segment 2 the target is 110 + 2520 =
    // 2630 degrees, which rests at 110 again.
    start(SpinTheWheel(float(randomTime), restingAngle(itemNumber_) + 360 * float(randomTime)));
    start(playSound());
}

Sequence SpinWheel::SpinTheWheel(float time, float maxAngle) {
    // Drops the whole turns of an earlier spin: a wheel left at 2630 starts from 110.
    const float from = std::fmod(spin->rotation, 360.0f);
    const Curve curve = rng().pick(animationCurves);
    for (float elapsed = 0; elapsed < time; elapsed += timeline().stepLength(TimeBase::Game)) {
        spin->rotation = from + (maxAngle - from) * curve(elapsed / time);
        co_await nextStep();
    }
    offer_ = Offer::Stopped;
    spinStopedSound.play();
    // The loop ends without drawing the curve at 1, so the exact resting angle is set here.
    spin->rotation = maxAngle;
    co_await wait(prizeDelaySeconds);
    showPrize(spinPrizes[itemNumber_]);
}

Sequence SpinWheel::playSound() {
    // `offer_` must be Spinning before this starts, or it ends without a tick; `SpinTheWheel` ends
    // it by moving on to Stopped.
    while (offer_ == Offer::Spinning) {
        spiningSound.play();
        co_await wait(tickSeconds);
    }
}

void SpinWheel::showPrize(const SpinPrize& prize) {
    claimRewardImage->show(sprite(prize.picture));
    prizeName->node().get<LocalizedText>()->show(prize.name);
    prizeAmount->text = fmt::format("+{}", prize.amount);
    popUpSound.play();
    claimRewardDialogue->open();
}

void SpinWheel::giveReward() {
    if (offer_ != Offer::Stopped)
        return;
    // Leaving Stopped before paying makes a second tap on the claim pay nothing. It also lets
    // `clickOnCrossButton`, called once the claim closes, get past its own test and close the
    // wheel.
    offer_ = Offer::None;
    const SpinPrize& prize = spinPrizes[itemNumber_];
    prize.add(prize.amount);
    prize.sound.play();
    popUpSound.play();
    claimRewardDialogue->close([this] { clickOnCrossButton(); });
    coinFlight->setActive(prize.counter == SpinPrize::Counter::Coins);
    gemFlight->setActive(prize.counter == SpinPrize::Counter::Gems);
    mainMenuUI->showGems();
    mainMenuUI->showCoins();
}

void SpinWheel::clickOnCrossButton() {
    if (offer_ == Offer::Spinning || offer_ == Offer::Stopped)
        return;
    offer_ = Offer::None;
    buttonSound.play();
    popUpSound.play();
    dailySpin->close();
}

} // namespace ladle
