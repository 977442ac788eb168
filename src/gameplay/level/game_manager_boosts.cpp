/*
 * Switches boosts on by telling the kitchen or the customers, except for double coins, which is a
 * flag kept here and read at each payment. Ending them is left to the PowerUp component.
 */
#include "engine/store.hpp"
#include "gameplay/boosts/power_up.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"

namespace ladle {

void GameManager::activePowerUp(PowerUpNumber number) {
    switch (number) {
    case PowerUpNumber::NoAngryCustomers: customerManager->activeHappyCustomerPowerUp(); break;
    case PowerUpNumber::NoBurning: kitchen->saveBurntPowerUp(); break;
    case PowerUpNumber::InstantCooking: kitchen->activeInstantCooking(); break;
    case PowerUpNumber::DoubleCoins: doubleCoinsOn = true; break;
    }
    // The enum's value is the index into boostsByPowerUp, so the two must keep the same order.
    store().add(boostsByPowerUp.at(std::size_t(number))->counterKey, 1);
}

void GameManager::autoServePowerUpisActive() const {
    kitchen->autoServePowerUpisActive();
    customerManager->autoServePowerUpisActive();
    // Comes last, after both the kitchen and the customers have been told of the boost.
    serveReadyItems();
}

void GameManager::resetBoosts() const {
    powerUps->resetPowerUps();
}

} // namespace ladle
