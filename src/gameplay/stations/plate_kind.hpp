#pragma once

#include "data/combo_function.hpp"
#include "gameplay/stations/kitchen.hpp"

#include <array>

namespace ladle {

/// Where an item comes from. The few that wait on a side plate reach their dish only from there.
enum class Arrival : std::uint8_t { Direct, FromSidePlate };

/// Up to two items that must all be on a plate. Both halves of a bun pair count as one.
using ItemsOnPlate = std::array<Item, 2>;

/// The place of one item in a dish.
struct PlateSlot {
    enum class Role : std::uint8_t {
        /// The dish can be served without it.
        Topping,
        /// The dish cannot be served without it, and it brings the plate's own name along.
        Main,
        /// One of two parts that the dish cannot be served without.
        Half,
        /// Slid under the dish, any number of times. It adds its name but no price.
        LooseBun,
        /// Only sends its cues: the copy is used up and the dish stays as it is.
        CueOnly,
    };

    Item takes = Item::None;
    Role role = Role::Topping;
    ItemsOnPlate after{};
    /// It is refused once this is on.
    Item before = Item::None;
    /// It shares that item's place, so a plate holds only one of the two.
    Item insteadOf = Item::None;
    Arrival arrival = Arrival::Direct;
    /// Takes the lesson's hint away before the cues are sent.
    bool endsHint = false;
    /// Sent in this order when the item lands.
    std::array<LessonCue, 3> cues{};
};

/// One kind of plate: a row of `kitchen/plates/plate_kinds.cpp`.
struct PlateKind {
    static constexpr std::size_t mostSlots = 5;

    /// How a plate looks until it is bought.
    enum class Locked : std::uint8_t { ShowsLock, Hidden, Never };

    /// A cue that every arrival sends as long as the plate holds certain items.
    struct Reminder {
        LessonCue cue;
        ItemsOnPlate holding{};
    };

    std::string_view name;
    /// The plate's own ingredient name; a side plate has none.
    std::string_view nameOfItem{};
    /// Followed by a plate's number: 1 once that plate is bought.
    std::string_view unlockKey;
    Locked locked = Locked::ShowsLock;
    /// Stores the unlock flag of plate 0, which its upgrade card waits for.
    bool announcesFirstPlate = false;
    /// A tap takes the lesson's hint away while this key is set, or always under `tapEndsHint`.
    std::string_view tutorialKey{};
    bool tapEndsHint = false;
    ComboFunction combo{};
    /// The scale that the dish is squashed to when something lands on it.
    Vec2 squash{1.3f, 0.8f};
    /// Whether the auto-serve boost reaches it.
    bool servesItself = false;
    /// Its first slot is filled by a machine whose batch gives every free plate a portion.
    bool takesPortions = false;
    /// Holds one item on its way to a dish, and is never served.
    bool isSidePlate = false;
    Reminder reminder{};
    /// Bottom layer first. The unused ones take `Item::None`.
    std::array<PlateSlot, mostSlots> slots;
};

} // namespace ladle
