/*
 * Carries a play from its payments to its result. Payments feed the progress and the player's
 * total; when time or customers run out, the play is won or halts at an offer, from which playOn
 * resumes it and levelFailed ends it. The phase and sideTargetStatus guard these steps, and
 * endPlay is the shared teardown for won, offered and failed plays. The short methods at the end
 * pass calls on between kitchen, customers and interface.
 */
#include "gameplay/level/game_manager.hpp"

#include "data/stocks.hpp"
#include "engine/graphic.hpp"
#include "gameplay/boosts/auto_serve_customer_boost.hpp"
#include "gameplay/boosts/power_up.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/customer_sender.hpp"
#include "gameplay/level/extension_offer.hpp"
#include "gameplay/level/game_complete.hpp"
#include "gameplay/level/level_interface.hpp"
#include "gameplay/level/rate_prompt.hpp"
#include "gameplay/tutorials/table_lessons.hpp"

#include <algorithm>

namespace ladle {
namespace {

/// From a failed side target to the failed dialog.
constexpr float secondsForCustomersToLeave = 4;

} // namespace

void GameManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    // Doubled once, before the amount is used twice: with double coins on, a payment of 30 adds 60
    // to the progress and 60 to the player's total.
    const int coins = doubleCoinsOn ? 2 * rewardOfItems : rewardOfItems;
    progress.addPayment(coins, dishesServed, isAngery);
    SET_GET_TOTAL_COINS_OF_GAME.add(coins);
    showCoins();
    showGems();
    uiManager->updateTargetedBar(progress.reached());
}

void GameManager::setSideTargetStatus(int sideTargetNumber) {
    // Ignores a report after the play has ended, a repeated one, and one about a side target that
    // this level does not have.
    if (isGameCompleted() || sideTargetStatus || sideTargetNumber != sideTarget)
        return;
    // The phase stays Playing during the wait, so this flag is what keeps
    // commonThingsOnGameComplete from winning the level or making an offer if the clock runs out
    // meanwhile.
    sideTargetStatus = true;
    sender->stopArrivals();
    customerManager->resetCustomer();
    start(waitForCustomerGone());
}

Sequence GameManager::waitForCustomerGone() {
    co_await wait(secondsForCustomersToLeave);
    // The phase is tested again in there, so a player who abandons the level during the wait gets
    // no failed dialog.
    levelFailed();
}

void GameManager::commonThingsOnGameComplete() {
    if (isGameCompleted() || sideTargetStatus)
        return;
    // Meeting the goal exactly is enough: 200 of 200 wins, 199 leads to the offer.
    endPlay(progress.isGoalReached() ? Phase::Won : Phase::Offer);
    if (phase_ == Phase::Won)
        ratePrompt->levelCompleted();
    else
        offer->showWarningDialogue();
}

void GameManager::playOn() {
    // Comes first, since isGameCompleted reports an ended play for as long as the phase is Offer.
    phase_ = Phase::Playing;
    gamePlayUI->setActive(true);
    if (warningNumber == Limit::Time) {
        uiManager->addSecondsTime();
        sender->startOver();
    } else {
        uiManager->decreaseCustomer();
        sender->repeatLast(extraCustomers);
    }
}

void GameManager::levelFailed() {
    // An offer can still fail, as can a running play; a won, failed or abandoned one keeps its
    // result.
    if (phase_ != Phase::Playing && phase_ != Phase::Offer)
        return;
    endPlay(Phase::Failed);
    gameComplete->levelFailed();
}

void GameManager::abandon() {
    // Bypasses endPlay and its displays. Being neither Playing nor Offer, this phase also turns
    // any later levelFailed into a no-op.
    phase_ = Phase::Abandoned;
    resetBoosts();
}

void GameManager::endPlay(Phase phase) {
    // Set before the teardown, so whatever asks isGameCompleted during it already sees an ended
    // play. As the phase may be Offer, playOn has to bring back what is stopped here and needed
    // again.
    phase_ = phase;
    showGems();
    showCoins();
    gamePlayUI->setActive(false);
    uiManager->stopTimer();
    uiManager->dismissDialogs();
    powerUps->autoServe->dismissDialogs();
    resetBoosts();
    kitchen->offTutorial();
    sender->stopArrivals();
    customerManager->resetCustomer();
}

void GameManager::clickedOnItemForServing(OrderServingScript& served) {
    customerManager->clickedOnItem(served);
}

bool GameManager::isWanted(const std::string& product) const {
    return std::ranges::any_of(customerManager->customerOnTableList, [&](const auto& guest) {
        return guest->openSlotFor(product).has_value();
    });
}

int GameManager::isAnyCustomerWaiting() const {
    return customerManager->isAnyCustomerWaiting();
}

void GameManager::giveCupCakeToCustomer(Node& cupCake, int waitingCustomerNumber) {
    customerManager->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
}

void GameManager::serveReadyItems() const {
    kitchen->serveReadyItems();
}

void GameManager::sendIDForTutorial(std::string_view id) const {
    if (teachesByOrders(levelNumber))
        kitchen->sendIDForTutorial(id);
}

void GameManager::decreaseCustomerCount() const {
    uiManager->descreaseCustomerCounter();
}

void GameManager::adComboCoins(int coins) const {
    uiManager->adComboCoins(coins);
}

int GameManager::getComboCoins() const {
    return uiManager->getComboCoins();
}

void GameManager::changeScene(int number) const {
    uiManager->loadScene(number);
}

void GameManager::showCoins() const {
    textForCoins->text = std::to_string(SET_GET_TOTAL_COINS_OF_GAME.get());
}

void GameManager::showGems() const {
    textForGems->text = std::to_string(SET_GET_TOTAL_GEMS_OF_GAME.get());
}

} // namespace ladle
