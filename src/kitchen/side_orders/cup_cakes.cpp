/*
 * Keeps the tile's number and opacity in step with the saved cupcake stock, and turns a tap into a
 * gift node that the host carries to the chosen customer.
 */
#include "kitchen/side_orders/cup_cakes.hpp"

#include "data/stocks.hpp"
#include "gameplay/stations/first_showing.hpp"
#include "gameplay/stations/kitchen.hpp"

namespace ladle {

void CupCakes::DoActiveItems() {
    // Only an empty stock is topped up: 0 becomes 5, while 3 stays 3.
    if (SET_GET_TOTAL_CUPCAKE_OF_GAME.get() == 0)
        SET_GET_TOTAL_CUPCAKE_OF_GAME.add(refill);
    showStock();
    node().setActive(byDefaultUnlock || isUnlockedByLevel(node()));
}

void CupCakes::onTap() {
    KitchenHost& host = kitchen().host();
    const int waitingCustomerNumber = host.isAnyCustomerWaiting();
    // Both checks come before the subtraction, so a tap with nobody waiting costs no cupcake.
    if (waitingCustomerNumber == KitchenHost::nobodyWaiting ||
        SET_GET_TOTAL_CUPCAKE_OF_GAME.get() < 1)
        return;
    SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
    showStock();
    Node& gift = kitchen().node().addChild("CupCake");
    gift.add<Image>(node().get<Image>()->sprite);
    gift.setWorldPosition(node().worldPosition());
    host.giveCupCakeToCustomer(gift, waitingCustomerNumber);
}

void CupCakes::showStock() {
    constexpr float soldOutAlpha = 0.45f;
    const int stock = SET_GET_TOTAL_CUPCAKE_OF_GAME.get();
    cupcakeText_->text = std::to_string(stock);
    node().get<Image>()->color.a = stock > 0 ? 1 : soldOutAlpha;
}

} // namespace ladle
