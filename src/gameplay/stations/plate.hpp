#pragma once

#include "engine/sprite.hpp"
#include "gameplay/stations/plate_kind.hpp"

namespace ladle {

/// Assembles one dish in the slots of its kind, is served by a tap and binned by a double tap. It
/// owns what lands on it.
class Plate : public OrderServingScript {
public:
    /// The tag of the half of a bun pair that goes on top.
    static constexpr std::string_view topBunTag = "TopBun";

    /// What the table's layout decides. Places are in the plate's own space.
    struct Look {
        Sprite picture = nullptr;
        /// Null for a plate that has no long form.
        Sprite longPicture = nullptr;
        Vec2 positionOfItems;
        Vec2 positionOfLock;
        /// Where a top bun waits for the main item, and where it sits until the dish is full.
        Vec2 TopBunStartPosition;
        Vec2 TopBunWithPattyPosition;
    };

    /// `kind` is a row of the table of kinds, and so outlives the plate.
    Plate(const PlateKind& kind, int unlockedNumber, const Look& look);

    const PlateKind& kind() const { return *kind_; }
    bool isLocked() const { return isLocked_; }
    bool isEmpty() const { return parentOfItems_->childCount() == 0; }
    /// Whether the item, or one that shares its place, is on the plate.
    bool holds(Item item) const;
    /// Whether that very item is.
    bool carries(Item item) const;
    bool wouldTake(Item item, Arrival arrival = Arrival::Direct) const;
    /// Whether it holds all that it needs to be offered to a customer.
    bool isReady() const;
    /// The ingredient names of the dish, in the order they arrived.
    const std::vector<std::string>& orderNames() const { return orderNames_; }

    /// Takes an item that it `wouldTake`.
    void placeItem(TappingItems& item, Arrival arrival = Arrival::Direct);
    void changeImageToLongPlate();
    /// Clears it as if it were served. One that is on its way is left to arrive.
    void doFreePlates();
    /// Forgets a counted tap.
    void stopDoubleTapCoroutine() { doubleTapWindow_.stop(); }
    /// Offers its dish after a second, with or without the boost.
    Sequence serveAutoPowerUpWait() { return servePlateAuto(1); }
    /// After a moment of real time, puts the layers and the top bun back in their places.
    Sequence adjustposition();

    Rank rank() const override { return Rank::Plate; }
    void upgradeItems() override;
    void autoServePowerUpisActive() override;
    void serveReadyItems() override { serveAutoITem(); }
    bool awaitsTap() const override;
    void onTap() override;
    void onServingAction() override;
    void increaseDoubleTapCounter() override;

protected:
    void onAttach() override;

    /// Adds an item that was just laid on the plate to the dish.
    virtual void scalePlate(TappingItems& item, PlateSlot::Role role);
    /// What lies in the first slot, or null.
    TappingItems* firstItem() const { return contents_.front().get(); }
    void forgetContents() { contents_.fill(nullptr); }
    void endHint() const;

private:
    using Slot = const PlateSlot*;

    bool holdsAll(const ItemsOnPlate& items) const;
    std::size_t placeOf(const PlateSlot& slot) const;
    bool isFilled(const PlateSlot& slot) const { return bool(contents_[placeOf(slot)]); }
    Slot openSlot(Item item, Arrival arrival, bool isTopBun = false) const;

    void commonThings(TappingItems& item, const PlateSlot& slot);
    void placeBun(TappingItems& buns);
    void stackLayers();
    Vec2 topBunPosition() const;
    void squash();
    void sendCues(const PlateSlot& slot) const;
    void showLock();

    void serveAutoITem();
    Sequence servePlateAuto(float seconds);
    void clickedOnPlate();
    void flyToBin();
    void liftOffCounter();
    void comeHome();

    const PlateKind* kind_;
    int unlockedNumber_;
    Look look_;
    bool isLocked_;

    /// The parent that it rests under.
    Handle<Node> originalPosition_;
    Handle<Node> parentOfItems_;
    Handle<Node> lockOfPlate_;

    /// By slot.
    std::array<Handle<TappingItems>, PlateKind::mostSlots> contents_;
    std::vector<std::string> orderNames_;
    int priceOfItems_ = 0;
    /// Runs from a counted tap for as long as a second one would bin the dish.
    RunningSequence doubleTapWindow_;
    RunningSequence autoServeWait_;
};

} // namespace ladle
