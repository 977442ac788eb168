#pragma once

#include "engine/graphic.hpp"
#include "engine/json.hpp"
#include "gameplay/stations/kitchen.hpp"
#include "gameplay/stations/progress_ring.hpp"

#include <array>

namespace ladle {

/// One station as a table's layout asks for it: what a family's builder is given.
struct StationPlan {
    Kitchen& kitchen;
    /// The layout's entry, for the family's own members.
    Json entry;
    /// The table's art group.
    std::string group;
    std::string kind;
    /// Named after the kind, empty, at the origin of a parent that holds the layout's place and
    /// scale: a station may move and scale it freely and come back to {0, 0} and 1.
    Node& node;
    /// Its number within its kind. Number 0 is open from the start; the others are bought.
    int number = 0;

    /// The text of a member that names art, such as "art": "patty".
    std::string art(std::string_view member = "art") const { return entry[member].asString(); }
    /// An id of the table's group, or "group/id" for another's. A missing one stops the load.
    Sprite sprite(std::string_view id) const;
    /// The same, but null when there is none.
    Sprite findSprite(std::string_view id) const;
    /// `base`-0 to `base`-2, by upgrade level. Where `base`-0 does not exist, `base` serves all.
    LevelPictures levels(std::string_view base) const;
    /// Whether `levels` would find its pictures.
    bool hasLevels(const std::string& base) const;
    /// `base`-0, `base`-1 and so on, as far as they go.
    std::vector<Sprite> frames(std::string_view base) const;
    /// The runs `base`-0 to `base`-2, by upgrade level. Without them the run `base` serves all.
    LevelFrames framesByLevel(std::string_view base) const;
    /// A member that holds [right, down] in pixels, as an offset in the node's space.
    Vec2 offset(std::string_view member, Vec2 fallback = {}) const;
    /// The same for one entry of a member that lists such offsets.
    Vec2 offsetAt(std::string_view member, std::size_t index) const;

    /// A ring at the entry's "ring", measured from `from`, and of its "ringSize".
    ProgressRing& addRing(Node& parent, Vec2 from = {}, Vec2 usualOffset = {}) const;

    /// The row of a family's table that bears the kind's name, or null.
    template <class Row, std::size_t count>
    const Row* rowIn(const Row (&table)[count]) const {
        for (const Row& row : table)
            if (row.name == kind)
                return &row;
        return nullptr;
    }

    template <class Row, std::size_t count>
    const Row* rowIn(const Row* const (&table)[count]) const {
        for (const Row* row : table)
            if (row->name == kind)
                return row;
        return nullptr;
    }

    /// Adds the station's behaviour to the node and lists it in the kitchen.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) const {
        T& station = node.add<T>(std::forward<Arguments>(arguments)...);
        kitchen.enlist(station);
        return station;
    }
};

/// Puffs that keep rising from `at` while the node is shown.
Node& addSmoke(Node& parent, Vec2 at, std::string_view puff = "level/steam");

/// The padlock over a station that is not open yet.
Node& addLock(Node& parent, Vec2 at);

/// Builds the station, and returns true, when the plan's kind is one of its family.
using FamilyBuilder = bool (*)(const StationPlan& plan);

} // namespace ladle
