/*
 * Passes toppings and scoops on to PlateManager, a topping together with the one kind its
 * operation expects; anything but the three ice creams is destroyed before it gets there.
 */
#include "kitchen/plates/routers.hpp"

#include "gameplay/stations/plate_manager.hpp"

namespace ladle {

void PizzaBoardManager::route(TappingItems& adOn, Item expected) {
    kitchen().manager<PlateManager>().adAdOnOf(expected, adOn);
}

void ConeManager::placeCookingItemInPlate(TappingItems& scoop) {
    using enum Item;
    if (scoop.item == StrawberryIcream || scoop.item == PistachioIcream ||
        scoop.item == ChoclateIcecream)
        kitchen().manager<PlateManager>().adAdOn(scoop);
    else
        scoop.node().destroy();
}

} // namespace ladle
