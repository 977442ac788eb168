#pragma once

#include "playtest/cook/plating.hpp"

namespace ladle {
class Customer;
class FriesHolderNew;
class GameManager;
class Maker;
class Stove;
class Topping;
class ToppingFryer;
} // namespace ladle

namespace ladle::playtest {

/// Chooses the next tap in one play of a level, from the orders of those who have a seat and the
/// game's own recipes and routing. It knows no restaurant, changes nothing, and must not outlive
/// the level's scene.
class Cook {
public:
    explicit Cook(GameManager& level);

    /// Null when it is best to wait.
    Node* nextTap();

private:
    /// One dish that a customer has yet to get.
    struct Want {
        const Customer* customer;
        std::string product;
    };

    void readOrders();
    Node* serve(float withinSeconds) const;
    Node* emptyStove(const Plating& plating) const;
    Node* startSlowItem(const Plating& plating) const;
    Node* startMaker(bool onlyWhenOrdered) const;
    Node* addToDish(const Plating& plating) const;

    bool improvesADish(const Plating& plating, Item item, Arrival arrival = Arrival::Direct) const;
    bool mayBin() const;
    bool hasRoomForFries() const;
    bool shouldEmpty(const Stove& stove, const Plating& plating) const;
    bool shouldEmpty(const ToppingFryer& fryer) const;
    int underWay(Item item) const;
    bool canStart(const TappingItems& source) const;
    std::vector<OrderServingScript*> readyToServe() const;

    GameManager& level_;
    Kitchen& kitchen_;
    Menu menu_;
    std::vector<Plate*> plates_;
    std::vector<Stove*> stoves_;
    std::vector<Maker*> makers_;
    std::vector<FriesHolderNew*> friesHolders_;
    /// Raw items, cutters and the topping fryer: a tap starts work whose result comes later.
    std::vector<TappingItems*> slowSources_;
    Items slowItems_;
    /// A tap on these puts something on a plate.
    std::vector<Topping*> toppings_;
    /// Least patience first.
    std::vector<Want> wants_;
};

} // namespace ladle::playtest
