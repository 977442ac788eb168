#pragma once

#include "gameplay/tutorials/pointing.hpp"
#include "gameplay/tutorials/tutorial_steps.hpp"

#include "engine/component.hpp"
#include "gameplay/stations/kitchen.hpp"

#include <map>

namespace ladle {

/// What the lessons' steps stand for on one table: which stations they hold back and free, and
/// where they point.
class TableLessons : public KitchenManager {
public:
    /// Stations, in the order in which they are tried.
    using Stations = std::vector<Handle<Node>>;

    using KitchenManager::KitchenManager;

    /// By the numbers that the steps use. An entry holds every station of one kind, and a number
    /// without an entry is skipped.
    std::map<int, Stations> objectsForTutorial;
    /// By lesson id: where its steps may point.
    std::map<std::string, Stations, std::less<>> pointers;

    /// On the first play of a tutorial level, the lesson objects wait for their steps.
    void doOffClicksOfObjectsForTutorial() const;
    /// Whether the station is freed by a lesson that this play is sure to send, and by no step of
    /// such a lesson that was used up before.
    bool willFree(const Node& station) const;
    void makeTappable(const TutorialStep& step) const;

    /// The first of the step's stations that awaits a tap. Which that is cannot be known ahead:
    /// a chain moves on with whichever of its stations reports first, and runs early or late
    /// when no customer starts it or another table has used up some of its flags. Empty for a
    /// lesson that has no stations on this table.
    PointerTarget targetOf(const TutorialStep& step) const;

private:
    Stations objects(int number) const;
    Stations freedBy(const TutorialStep& step) const;
    bool willBeSent(std::string_view id) const;
};

/// Whether the customers of that level start the lessons of what they order.
bool teachesByOrders(int level);

} // namespace ladle
