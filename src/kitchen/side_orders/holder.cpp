/*
 * Takes one parking spot from hidden to open to occupied. Buying it or UnlockHummasHolder opens
 * it, after which placeOnPosition keeps a handle to the side order. The rule of the held kind
 * decides whether auto-serve reaches the parked item, later arrivals or both.
 */
#include "kitchen/side_orders/holder.hpp"

#include "engine/store.hpp"
#include "kitchen/side_orders/side_order_kinds.hpp"

namespace ladle {

Holder::Holder(const HolderKind& kind, int unlockedNumber, Approach approach)
    : kind_(&kind), unlockedNumber_(unlockedNumber), approach_(approach) {}

void Holder::onAttach() {
    Station::onAttach();
    node().takesTaps = false;
    node().parent()->setActive(false);
}

void Holder::upgradeItems() {
    if (isBought(kind_->unlockKey, unlockedNumber_))
        unlock();
}

void Holder::unlock() {
    isLocked_ = false;
    node().parent()->setActive(true);
}

void Holder::placeOnPosition(SideOrder& item) {
    kitchen().sendIDForTutorial(kind_->lesson);
    if (switchesArrivals_)
        item.switchOnAutoServe(rule().newOnesTakeTaps);
    item.parkOn(*this);
    parked_ = item;
}

void Holder::doFreeSpaces() {
    if (parked_)
        parked_->deleteObject();
}

void Holder::autoServePowerUpisActive() {
    switchesArrivals_ = rule().onArrival;
    // An item parked before the power-up missed the switch in placeOnPosition, so it is switched
    // here.
    if (parked_ && rule().whileParked)
        parked_->switchOnAutoServe(rule().parkedOnesTakeTaps);
}

void Holder::serveReadyItems() {
    if (parked_ && rule().whileParked)
        parked_->serveItemAuto();
}

Sequence UnlockHummasHolder::unlockHolders() {
    constexpr float delaySeconds = 0.5f;
    co_await wait(delaySeconds);
    int portions = store().getInt(GameConstants::upgradeHummusMakingCount);
    // The count drops only at hummus holders, as the kind is tested first. With 2 portions and 3
    // such holders, the first two open.
    for (Holder* holder : kitchen().all<Holder>())
        if (&holder->kind() == &sideOrders::HummusHolder && portions-- > 0)
            holder->unlock();
}

} // namespace ladle
