/*
 * Links the lesson steps to the stations of one table: it locks stations at the start of a first
 * play, unlocks them as steps are taken, and finds the node that a hint should point at. Locking
 * and unlocking both go through freedBy, so a station is locked just when a step that is still to
 * come would unlock it. What is to come is judged from the play's orders, the plates' cues and the
 * stored flags, so the locking has to run before the steps are taken.
 */
#include "gameplay/tutorials/table_lessons.hpp"

#include "data/game_constants.hpp"
#include "data/items_economy.hpp"
#include "engine/store.hpp"
#include "gameplay/stations/plate.hpp"

#include <algorithm>

namespace ladle {
namespace {

bool isTutorialLevel(int level) {
    return std::ranges::count(GameConstants::levelNumberForTutorial, level) > 0;
}

bool isOrderedInThisPlay(std::string_view product) {
    return std::ranges::any_of(
        ItemsEconomy::instance->levelDataList,
        [product](const Order& order) { return std::ranges::count(order, product) > 0; });
}

bool cuesLesson(const Plate& plate, std::string_view id, int level) {
    for (const PlateSlot& slot : plate.kind().slots)
        for (const LessonCue& cue : slot.cues)
            if (cue.id == id && cue.level == level)
                return true;
    return false;
}

/// A holder stands for the side order that is parked on it.
Node* awaitingTap(const Node& place) {
    // The station's own node is returned, not the holder's, so the hand lands on the thing that
    // takes the tap.
    for (const Station* station : place.getAll<Station>())
        if (station->awaitsTap() && isWithinReach(station->node()))
            return &station->node();
    return nullptr;
}

} // namespace

bool teachesByOrders(int level) {
    return level == 2 || level == 13 || isTutorialLevel(level);
}

void TableLessons::doOffClicksOfObjectsForTutorial() const {
    const ItemsEconomy& selected = *ItemsEconomy::instance;
    const std::string begun = numbered(GameConstants::tutorialLevel1Status, selected.levelNumber);
    if (!isTutorialLevel(selected.levelNumber) || selected.subLevelNumber != 0 ||
        store().getInt(begun) != 0)
        return;
    // Stored before the stations are locked, so a replay of the level returns above and leaves
    // them tappable.
    store().setInt(begun, 1);
    for (const auto& [number, stations] : objectsForTutorial)
        for (const Handle<Node>& station : stations)
            if (willFree(*station))
                station->takesTaps = false;
}

bool TableLessons::willFree(const Node& station) const {
    const auto isStation = [&station](const Handle<Node>& freed) {
        return freed.get() == &station;
    };
    bool isAwaited = false;
    for (const TutorialStep& step : tutorialSteps()) {
        if (std::ranges::none_of(freedBy(step), isStation) || !willBeSent(step.id))
            continue;
        // One step that is not due settles the answer, even if an earlier row was due. The second
        // riceToturial row is due at 1, so a fresh store holding 0 leaves its stations tappable.
        if (!step.isDue())
            return false;
        isAwaited = true;
    }
    return isAwaited;
}

bool TableLessons::willBeSent(std::string_view id) const {
    const int level = kitchen().levelNumber();
    const auto cuesIt = [&](const Plate* plate) { return cuesLesson(*plate, id, level); };
    // Where orders do not start lessons, a plate must cue the id at this very level, as PattyPlate
    // does for A2 at level 3.
    return isOrderedInThisPlay(id) &&
           (teachesByOrders(level) || std::ranges::any_of(kitchen().all<Plate>(), cuesIt));
}

void TableLessons::makeTappable(const TutorialStep& step) const {
    for (const Handle<Node>& station : freedBy(step))
        station->takesTaps = true;
}

TableLessons::Stations TableLessons::objects(int number) const {
    const auto entry = objectsForTutorial.find(number);
    return entry == objectsForTutorial.end() ? Stations{} : entry->second;
}

TableLessons::Stations TableLessons::freedBy(const TutorialStep& step) const {
    // This is a copy, so adding the unlockable below does not grow the map entry.
    Stations freed = objects(step.frees);
    const auto& unlockable = kitchen().unlockItemsbyLevel;
    // TutorialStep::none is -1, which turns into the largest size_t and fails the bounds test.
    const auto position = static_cast<std::size_t>(step.freesUnlockable);
    if (position < unlockable.size() && unlockable[position])
        freed.push_back(unlockable[position]);
    return freed;
}

PointerTarget TableLessons::targetOf(const TutorialStep& step) const {
    Stations places = objects(step.hand);
    // Appended after the hand's own stations, which are therefore tried first.
    if (const auto listed = pointers.find(step.id); listed != pointers.end())
        places.insert(places.end(), listed->second.begin(), listed->second.end());
    // Tutorial shows a hint with an empty target at once, while a target that returns null makes
    // it wait.
    if (places.empty())
        return nullptr;
    const std::string product(isOrderedInThisPlay(step.id) ? step.id : "");
    // The stations and the product are captured by value because the target is called on later
    // frames. The return type is spelled out since the branches give both nullptr and Node*.
    return [places, product, &host = kitchen().host()]() -> Node* {
        // A topping would spoil a dish that was ordered without it.
        if (!product.empty() && !host.isWanted(product))
            return nullptr;
        for (const Handle<Node>& place : places)
            if (Node* next = awaitingTap(*place))
                return next;
        return nullptr;
    };
}

} // namespace ladle
