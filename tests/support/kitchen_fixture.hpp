#pragma once

#include "engine/json.hpp"
#include "gameplay/stations/kitchen.hpp"
#include "support/data_fixture.hpp"

#include <algorithm>

namespace ladle {

/// Stands in for the level: takes what is in `orders`, and notes what the stations tell it.
class RecordingHost final : public KitchenHost {
public:
    static constexpr float flightSeconds = 0.5f;

    struct Sale {
        std::string id;
        int price = 0;

        friend bool operator==(const Sale&, const Sale&) = default;
    };

    /// The product ids that customers wait for. Serving one takes it off the list.
    std::vector<std::string> orders;
    /// Under auto-serve an unwanted item counts no tap towards the bin.
    bool isAutoServeOn = false;
    int leastPatientCustomer = nobodyWaiting;

    /// The id of everything that was offered, wanted or not.
    std::vector<std::string> offers;
    /// What has reached its customer.
    std::vector<Sale> sales;
    std::vector<int> sideTargetReports;
    std::vector<Handle<Node>> cupCakes;

    bool isWanted(const std::string& product) const override {
        return std::ranges::count(orders, product) > 0;
    }
    void clickedOnItemForServing(OrderServingScript& served) override;
    void setSideTargetStatus(int number) override { sideTargetReports.push_back(number); }
    int isAnyCustomerWaiting() const override { return leastPatientCustomer; }
    void giveCupCakeToCustomer(Node& cupCake, int) override { cupCakes.emplace_back(cupCake); }
};

class RecordingLessons final : public LessonListener {
public:
    std::vector<std::string> ids;
    int hintsEnded = 0;

    void sendIDForTutorial(std::string_view id) override { ids.emplace_back(id); }
    void offTutorial() override { ++hintsEnded; }
};

/// One table without a level around it. Set the store and the level's number before building.
class KitchenFixture : public DataFixture {
protected:
    /// Builds a table from the entries of a layout's "things", in place of the one before, and
    /// starts its level:
    ///
    ///     buildThings(R"({"kind": "BurgerPlate", "art": "burger-plate", "at": [[300, 500]]})");
    Kitchen& buildThings(std::string_view things, std::string_view art = "burger_house");
    /// The same for a restaurant's own layout, with all that its levels can unlock.
    Kitchen& buildRestaurant(std::string_view name);

    void buy(std::string_view key, int step) { store_.setInt(numbered(key, step), 1); }

    Kitchen& kitchen() const { return *kitchen_; }
    RecordingLessons& lessons() const { return *kitchen_->node().get<RecordingLessons>(); }

    /// A listed station that is a `T`, by its kind's name and its place among those of that kind.
    template <class T = Station>
    T& station(std::string_view kind, std::size_t index = 0) const {
        std::vector<T*> matches = kitchen().all<T>();
        std::erase_if(matches, [&](const T* match) { return match->node().name != kind; });
        return *matches.at(index);
    }

    /// Taps the middle of its area through the real hit test; one step passes.
    void tap(const Node& target) { tapAt(target.worldBounds().center); }
    void tap(const Component& target) { tap(target.node()); }

    /// Draws the table into a PNG file.
    void saveScreenshot(const std::string& file);

    RecordingHost host_;

private:
    Kitchen& build(const Json& layout);

    Handle<Kitchen> kitchen_;
};

} // namespace ladle
