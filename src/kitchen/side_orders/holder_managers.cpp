/*
 * Matches side orders to free holders and keeps the juicer going from glass to glass. The juicer's
 * loop runs through glassFilled: it picks a glass, the jug fills it, and the jug then calls
 * glassFilled again until no glass needs filling.
 */
#include "kitchen/side_orders/holder_managers.hpp"

#include "kitchen/side_orders/jug.hpp"
#include "kitchen/side_orders/side_order_kinds.hpp"

namespace ladle {

Holder* HolderManager::holderFor(const SideOrderKind& kind) const {
    for (Holder* holder : kitchen().all<Holder>())
        if (holder->kind().holds == &kind && holder->isFree())
            return holder;
    return nullptr;
}

bool HolderManager::park(SideOrder& item) {
    Holder* holder = holderFor(item.kind());
    if (holder)
        holder->placeOnPosition(item);
    return holder != nullptr;
}

bool HolderManager::parkOrDestroy(SideOrder& item) {
    if (park(item))
        return true;
    // After a false result the caller must not use the item any more.
    item.deleteObject();
    return false;
}

void GlassHolderManager::glassFilled() {
    serveAutoGlassOfJug();
    // If the jug is still pouring it ignores this request, but the end of that pour leads back
    // here and the glass is found again.
    for (JugGlass* glass : JugGlass::allOf(kitchen(), sideOrders::Glass))
        if (glass->needsFilling())
            return fillGlass(*glass);
    if (Jug* jug = juicer())
        jug->placeJugOnOriginalPlace();
}

void GlassHolderManager::fillGlass(JugGlass& glass) {
    if (Jug* jug = juicer())
        jug->jugFillGlass(glass);
}

void GlassHolderManager::serveAutoGlassOfJug() {
    for (JugGlass* glass : JugGlass::allOf(kitchen(), sideOrders::Glass))
        glass->serveItemAuto();
}

Jug* GlassHolderManager::juicer() const {
    const std::vector<Juicer*> juicers = kitchen().all<Juicer>();
    return juicers.empty() ? nullptr : juicers.front();
}

bool DessertHolderManager::placeCakesOnTable(SideOrder& cake) {
    if (park(cake))
        return true;
    constexpr float throwSeconds = 0.3f;
    itemThrowSound.play();
    // The cake leaves its former parent for the kitchen's node, and is deleted only once the
    // flight ends, so it outlives the false result.
    cake.node().setParent(kitchen().node());
    tween(cake).moveTo(kitchen().bin->worldPosition(), throwSeconds).then([&cake] {
        cake.deleteObject();
    });
    return false;
}

void DessertHolderManager::doFreeSpaces() {
    for (Holder* holder : kitchen().all<Holder>())
        if (&holder->kind() == &sideOrders::CakeHolder)
            holder->doFreeSpaces();
}

} // namespace ladle
