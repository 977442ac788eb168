/*
 * Routes items to plates by asking each listed plate, in the layout's order, whether it would take
 * the item now. Nothing is remembered between calls, so a result holds only until a plate changes.
 * The routes share `plateFor` and `placeItem` and differ in what becomes of a refused item. A
 * machine's batch is copied onto plates until none has room.
 */
#include "gameplay/stations/plate_manager.hpp"

#include <algorithm>

namespace ladle {

Plate* PlateManager::plateFor(Item item, Arrival arrival) const {
    for (Plate* plate : kitchen().all<Plate>())
        if (plate->wouldTake(item, arrival))
            return plate;
    return nullptr;
}

bool PlateManager::isNeededNext(Item item) const {
    const Plate* taker = plateFor(item);
    if (!taker)
        return false;
    // With two plates of a kind, the first empty and the second begun, an item that would go to
    // the first is not needed: it would start another dish. A dish already sent does not count as
    // begun.
    const auto isBegun = [taker](const Plate* plate) {
        return &plate->kind() == &taker->kind() && !plate->isEmpty() && !plate->isSentToCustomer;
    };
    return isBegun(taker) || std::ranges::none_of(kitchen().all<Plate>(), isBegun);
}

bool PlateManager::offer(TappingItems& item, Arrival arrival) {
    Plate* plate = plateFor(item.item, arrival);
    if (plate)
        plate->placeItem(item, arrival);
    return plate != nullptr;
}

bool PlateManager::placeCookingItemInPlate(TappingItems& item) {
    return isBatch(item.item) ? sharePortions(item) : offer(item, Arrival::Direct);
}

bool PlateManager::adAdOn(TappingItems& adOn) {
    const bool isTaken = offer(adOn, Arrival::Direct);
    if (!isTaken && adOn.item != Item::AdOn4_1)
        adOn.node().destroy();
    return isTaken;
}

void PlateManager::adAdOnOf(Item kind, TappingItems& adOn) {
    if (adOn.item == kind)
        adAdOn(adOn);
}

bool PlateManager::isBatch(Item item) const {
    return std::ranges::any_of(kitchen().all<Plate>(), [item](const Plate* plate) {
        return plate->kind().takesPortions && plate->kind().slots.front().takes == item;
    });
}

bool PlateManager::sharePortions(TappingItems& batch) {
    // Asked before the loop, which ends only when no plate takes the item, so the answer would
    // then always be null.
    const bool isWanted = plateFor(batch.item) != nullptr;
    while (Plate* plate = plateFor(batch.item))
        plate->placeItem(*batch.node().copyTo(kitchen().node()).get<TappingItems>());
    if (!isWanted) {
        // No portion has landed to free the machine, so the batch does it.
        batch.landOnPlate();
        freeRawItem(batch.item);
    }
    batch.node().destroy();
    return isWanted;
}

void PlateManager::freeRawItem(Item item) const {
    // Copies are not listed in the kitchen, so only the layout's own sources become clickable.
    for (TappingItems* source : kitchen().all<TappingItems>())
        if (source->item == item)
            source->isClickable = true;
}

void PlateManager::doFreePlates() {
    for (Plate* plate : kitchen().all<Plate>())
        if (plate->kind().name == "PattyPlate" || plate->kind().name == "FishPlate")
            plate->doFreePlates();
}

void PlateManager::changePLateImage() {
    for (Plate* plate : kitchen().all<Plate>())
        plate->changeImageToLongPlate();
}

} // namespace ladle
