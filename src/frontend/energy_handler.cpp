/*
 * Refills the energy with one countdown whose state lives in the store between runs.
 * calculateEnergy rebuilds the seconds left and passes on to showEnergy, which picks the display,
 * works out a new length when the energy has changed and starts the one-second sequence. When that
 * sequence reaches zero, or gems pay for the refill, coomonthingsOnEnergyTimerUp clears the saved
 * state and fills the meter. Restoring has to come before showing, because showEnergy counts down
 * from whatever is left.
 */
#include "frontend/energy_handler.hpp"

#include "data/localization_manager.hpp"
#include "data/sound_effects.hpp"
#include "data/stocks.hpp"
#include "engine/dialog.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"
#include "engine/store.hpp"
#include "frontend/main_menu_ui.hpp"
#include "frontend/saved_moment.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace ladle {
namespace {

namespace Key = GameConstants;

constexpr int secondsPerMinute = 60;
constexpr std::int64_t millisecondsPerSecond = 1000;
/// Seconds or minutes; keeps the sums in range, whatever the clock or the save says.
constexpr std::int64_t longestCount = 10'000'000;

int energy() {
    return std::max(SET_GET_TOTAL_ENERGY_OF_GAME.get(), 0);
}

int bounded(std::int64_t count) {
    return static_cast<int>(std::clamp(count, -longestCount, longestCount));
}

int secondsSince(std::string_view momentKey) {
    return bounded(millisecondsSince(momentKey) / millisecondsPerSecond);
}

} // namespace

int EnergyHandler::missingEnergy() const {
    // Energy above the cap counts as nothing missing, which also brings the refill price to zero.
    return std::max(energyBuyAndAdd - energy(), 0);
}

bool EnergyHandler::canPayRefill() const {
    return SET_GET_TOTAL_GEMS_OF_GAME.get() >= refillPrice();
}

void EnergyHandler::calculateEnergy() {
    // The stored flag limits the opening grant to the first run.
    if (store().getInt(Key::firstTimeGiveAssets) == 0) {
        store().setInt(Key::firstTimeGiveAssets, 1);
        SET_GET_TOTAL_ENERGY_OF_GAME.add(energyBuyAndAdd);
    }
    if (store().isSet(Key::isTimerRunningForEnergy))
        restoreCountdown();
    showEnergy();
}

void EnergyHandler::restoreCountdown() {
    // Only whole minutes count here: 150 seconds since the last calculation give 2.
    minDiffForAddingEnergytime_ =
        store().isSet(Key::isEnergyTimeInMiliSecondsStoreForDifference)
            ? secondsSince(Key::energyTimeInMiliSecondsForDifference) / secondsPerMinute
            : 0;
    const int saved = bounded(store().getInt(Key::energyTimeToStore));
    // Time spent away is taken off: 300 saved seconds after an absence of 120 leave 180, and a
    // longer absence than the countdown leaves 0.
    secondsLeft_ = std::max(saved - secondsSince(Key::energyTimeInMiliSecondsToStore), 0);
}

void EnergyHandler::showEnergy() {
    // Two sequences at once would each take a second off, so the earlier one stops first.
    energyRefillCoroutine_.stop();
    showEnergyOnScreen();
    if (missingEnergy() == 0)
        return;
    if (energy() == 0) {
        textForEnergy->node().parent()->setActive(false);
        textForEnergyTimer->node().parent()->setActive(true);
        // An empty meter gets its length once. The flag keeps later calls from starting the wait
        // over, until setFullEnergy clears it.
        if (store().getInt(Key::isCurrentTimeSavedForEnergy) == 0) {
            store().setInt(Key::isCurrentTimeSavedForEnergy, 1);
            calculateTimerForRefillEnergy();
        }
    } else if (energy() != store().getInt(Key::energyDownStatus)) {
        // Remembers the energy that the length was worked out for, so showing the same amount
        // again leaves the countdown alone.
        store().setInt(Key::energyDownStatus, energy());
        calculateTimerForRefillEnergy();
    }
    energyRefillCoroutine_ = start(countDown());
}

void EnergyHandler::showEnergyOnScreen() {
    textForEnergy->text = std::to_string(energy());
    textForEnergy->node().parent()->setActive(true);
    textForEnergyTimer->node().parent()->setActive(false);
}

void EnergyHandler::calculateTimerForRefillEnergy() {
    const int minutes =
        std::max(energyRefillTimer * missingEnergy() - minDiffForAddingEnergytime_, 0);
    // With 5 minutes a point, 3 points missing and a difference of 4 minutes, 11 minutes remain.
    // The odd seconds of the old countdown are kept, so 95 seconds left before turn this into
    // 11:35.
    secondsLeft_ = minutes * secondsPerMinute + secondsLeft_ % secondsPerMinute;
    store().setInt(Key::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    saveMoment(Key::energyTimeInMiliSecondsForDifference);
    // Has to be set before the save below, which does nothing without it.
    store().setInt(Key::isTimerRunningForEnergy, 1);
    // An app that ends without a pause must not leave the flag without its time.
    saveEnergyValuesOnApllicationQuit();
}

Sequence EnergyHandler::countDown() {
    // The body runs at least once, so a countdown restored at zero shows 0:00 for a second and
    // then refills.
    do {
        showCountdown();
        secondsLeft_ = std::max(secondsLeft_ - 1, 0);
        co_await wait(1);
    } while (secondsLeft_ > 0);
    coomonthingsOnEnergyTimerUp();
}

void EnergyHandler::showCountdown() const {
    textForEnergyTimer->text =
        fmt::format("{}:{:02}", secondsLeft_ / secondsPerMinute, secondsLeft_ % secondsPerMinute);
    textForEnergyRefillTimer->text = " : " + textForEnergyTimer->text;
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() const {
    if (!store().isSet(Key::isTimerRunningForEnergy))
        return;
    saveMoment(Key::energyTimeInMiliSecondsToStore);
    store().setInt(Key::energyTimeToStore, secondsLeft_);
}

// Shared by the end of the countdown and the purchase, which is why the gem counter is refreshed
// as well.
void EnergyHandler::coomonthingsOnEnergyTimerUp() {
    store().setInt(Key::isEnergyTimeInMiliSecondsStoreForDifference, 0);
    store().setInt(Key::isTimerRunningForEnergy, 0);
    setFullEnergy();
    mainMenuUI->showGems();
}

void EnergyHandler::setFullEnergy() {
    store().setInt(Key::isCurrentTimeSavedForEnergy, 0);
    store().setInt(Key::differenceMinSavedForEnergy, 0);
    store().setInt(Key::totalEnergy, energy());
    // Adds only what is missing, so energy above the cap stays as it is.
    SET_GET_TOTAL_ENERGY_OF_GAME.add(missingEnergy());
    store().setInt(Key::energyDownStatus, energy());
    itemUnlockSound.play();
    showEnergy();
    showOffer();
}

void EnergyHandler::showOffer() const {
    const bool full = missingEnergy() == 0;
    // A full meter has a price of zero, which would look payable, so the button goes away.
    buyButtonOfBuyEnergy->setActive(!full);
    fullEnergyText->visible = full;
    energyBuyInfo->text = canPayRefill() ? std::to_string(refillPrice()) : translate("Buy");
    if (full)
        textForEnergyRefillTimer->text = " : ---";
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    buttonSound.play();
    popUpSound.play();
    showOffer();
    energyBuyDialogue->open();
}

void EnergyHandler::clickOnBuyEnergyButton() {
    if (canPayRefill()) {
        // The gems must go first, since the price depends on the missing energy and would be zero
        // after the refill.
        SUBTRACT_TOTAL_GEMS_OF_GAME(refillPrice());
        coomonthingsOnEnergyTimerUp();
    } else {
        shopDialogue->open();
    }
    closeEnergyDialogue();
}

void EnergyHandler::closeEnergyDialogue() {
    clickOnCrossOfDialogues(*energyBuyDialogue);
}

void EnergyHandler::clickOnCrossOfDialogues(Dialog& dialogue) {
    mainMenuUI->clickOnCrossOfDialogues(dialogue);
}

} // namespace ladle
