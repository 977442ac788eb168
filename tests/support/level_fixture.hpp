#pragma once

#include "data/level_data.hpp"
#include "gameplay/customers/customer_manager.hpp"
#include "gameplay/level/game_manager.hpp"
#include "support/data_fixture.hpp"

#include <gmock/gmock.h>

namespace ladle {

/// A finished dish with no station behind it.
class ReadyDish final : public OrderServingScript {
public:
    int arrivals = 0;
    int unwantedTaps = 0;

    Rank rank() const override { return Rank::Plate; }
    void onServingAction() override { ++arrivals; }
    void increaseDoubleTapCounter() override { ++unwantedTaps; }
};

/// The gameplay scene around a bare counter, for a level that the test makes up.
class LevelFixture : public DataFixture {
protected:
    using Phase = GameManager::Phase;

    static constexpr int startingEnergy = 5;
    /// Longer than any dialog takes to open or to close.
    static constexpr double popSeconds = 0.7;

    LevelFixture();

    /// `count` customers, who order "1", "2" and so on, one dish each.
    static std::vector<Order> numberedOrders(int count);

    /// Returns at the level's first step. Both numbers count from 1.
    void play(const SubLevel& design, int level = 5, int sub = 1);
    GameManager& game() const { return *game_; }
    const std::vector<Handle<Customer>>& seated() const {
        return game_->customerManager->customerOnTableList;
    }

    /// Offers a new dish to the customers.
    ReadyDish& serve(const std::string& product, int price = 10);
    /// Serves every open order at once, step after step, until the play ends.
    void serveEveryone();

    /// Seconds until `done()`. Fails the test when that has not come about in ten minutes.
    double runUntil(const std::function<bool()>& done);
    double runUntilEnd();
    /// Runs until the first of the seated has ordered.
    Customer& firstWaiting();

    /// The first shown node of that name, or null.
    Node* shown(std::string_view name);
    /// Taps where a shown node is, through the real hit test.
    void tap(std::string_view name);
    std::vector<std::string> shownTexts();
    int countEvents(std::string_view name) const;

    /// The first order of every customer who was sent in, as seen by `runUntil`.
    std::vector<std::string> arrivals_;

private:
    void noteArrivals();

    Handle<GameManager> game_;
    std::map<const Customer*, int> lastVisits_;
};

} // namespace ladle
