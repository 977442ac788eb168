#pragma once

#include "gameplay/stations/kitchen.hpp"
#include "kitchen/side_orders/side_order.hpp"

namespace ladle {

/// The place where one side order waits to be served. Until it is bought it is hidden, together
/// with the parent that it shares with its coaster.
class Holder : public Station {
public:
    /// The last stretch of a side order's way onto the holder.
    struct Approach {
        /// The top of the hop, in the holder's space.
        Vec2 movePosition;
        float timeToReach = 0;
    };

    /// `kind` is a row of the table of kinds, and so outlives the holder.
    Holder(const HolderKind& kind, int unlockedNumber, Approach approach);

    const HolderKind& kind() const { return *kind_; }
    const Approach& approach() const { return approach_; }
    bool isLocked() const { return isLocked_; }
    bool isFree() const { return !isLocked_ && !parked_; }
    /// Null when it holds none. One that is served counts until it has reached its customer.
    SideOrder* parked() const { return parked_.get(); }

    void placeOnPosition(SideOrder& item);
    /// For the side order that leaves.
    void release() { parked_ = nullptr; }
    /// Destroys what it holds.
    void doFreeSpaces();
    void unlock();

    Rank rank() const override { return Rank::Holder; }
    void upgradeItems() override;
    void autoServePowerUpisActive() override;
    void serveReadyItems() override;

protected:
    void onAttach() override;

private:
    const AutoServeRule& rule() const { return kind_->holds->autoServe; }

    const HolderKind* kind_;
    int unlockedNumber_;
    Approach approach_;
    bool isLocked_ = true;
    bool switchesArrivals_ = false;
    Handle<SideOrder> parked_;
};

/// Soon after the table appears, opens a hummus holder for each portion of a batch.
class UnlockHummasHolder : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

protected:
    void onCreate() override { start(unlockHolders()); }

private:
    Sequence unlockHolders();
};

} // namespace ladle
