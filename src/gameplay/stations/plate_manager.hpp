#pragma once

#include "gameplay/stations/kitchen.hpp"
#include "gameplay/stations/plate.hpp"

namespace ladle {

/// Gives each item to the first plate of the table that has an open slot for it.
/// An operation's result tells whether a plate took the item.
class PlateManager : public KitchenManager {
public:
    using KitchenManager::KitchenManager;

    /// The plate that the item would go to now, or null.
    Plate* plateFor(Item item, Arrival arrival = Arrival::Direct) const;
    /// Whether the item would add to a dish that is begun, or begin the only one of its kind.
    bool isNeededNext(Item item) const;

    /// A cooked item; refused, it stays on its stove. A machine's batch gives a portion to every
    /// free plate and is destroyed; with none free it still frees its machine and its raw item.
    bool placeCookingItemInPlate(TappingItems& item);
    /// The copy of a topping or a bun; refused, it is destroyed. Only the rice burger's fries stay
    /// where they are.
    bool adAdOn(TappingItems& adOn);
    /// Sauces and sweets are routed as any other topping.
    bool adAdOn3(TappingItems& adOn) { return adAdOn(adOn); }
    /// What a side plate holds; refused, it stays there.
    bool passOn(TappingItems& item) { return offer(item, Arrival::FromSidePlate); }

    /// `adAdOn` for a copy of that kind; one of another kind is left alone.
    void adAdOnOf(Item kind, TappingItems& adOn);

    // The same routes, by the names of what takes them.
    void placePattyBun(TappingItems& buns) { adAdOnOf(Item::PattyBun, buns); }
    void placeSausageBun(TappingItems& buns) { adAdOnOf(Item::SausagesBun, buns); }
    void PlacePastaGreenVegies(TappingItems& adOn) { adAdOnOf(Item::PastaGreenVegies, adOn); }
    void PlacePastaTomatoVegies(TappingItems& adOn) { adAdOnOf(Item::PastaTomatoVegies, adOn); }
    void PlacePastaMeet(TappingItems& adOn) { adAdOnOf(Item::PastaMeet, adOn); }
    bool placeJalaibiInPlate(TappingItems& jalaibiInPlate) { return passOn(jalaibiInPlate); }
    bool clickedOnOnion(TappingItems& item) { return passOn(item); }
    bool clickedOnFries(TappingItems& item) { return passOn(item); }

    /// Clears the steak and fish plates.
    void doFreePlates();
    /// The fish has grown too big for its round plates.
    void changePLateImage();
    /// Lets the player start the next batch of that item.
    void freeRawItem(Item item) const;

private:
    bool offer(TappingItems& item, Arrival arrival);
    bool isBatch(Item item) const;
    bool sharePortions(TappingItems& batch);
};

} // namespace ladle
