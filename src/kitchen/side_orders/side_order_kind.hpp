#pragma once

#include "data/economy_table.hpp"
#include "data/sound_effects.hpp"
#include "gameplay/stations/progress_ring.hpp"

#include <array>

// The columns of the tables in `side_order_kinds.hpp`. A side order is anything that is served as
// it comes, without a plate: drinks and desserts too.

namespace ladle {

class SideOrder;

/// What the auto-serve boost does to a kind of side order.
struct AutoServeRule {
    /// Those made under the boost serve themselves on reaching their holder.
    bool onArrival = false;
    /// Those on their holders are switched too, and offered again with every new order.
    bool whileParked = false;
    /// Those made under the boost can still be served by a tap.
    bool newOnesTakeTaps = false;
    /// So can those that were already parked.
    bool parkedOnesTakeTaps = false;
};

struct SideOrderKind {
    std::string_view name;
    /// A table's layout may give another.
    std::string_view idOfProduct;
    int (*price)();
    /// The upgrade level of its picture.
    std::size_t (*lookLevel)();
    /// A tap takes the lesson's hint away while this key is set.
    std::string_view tutorialKey{};
    AutoServeRule autoServe{};
};

/// How a side order gets onto its holder.
struct Parking {
    float growSeconds = 0.4f;
    /// It can be tapped from the start, and serves itself at the top of its hop.
    bool isServableOnTheWay = false;
    SoundEffect sound{};
};

struct HolderKind {
    std::string_view name;
    const SideOrderKind* holds;
    /// Followed by a holder's number: 1 once that holder is bought.
    std::string_view unlockKey;
    Parking parking;
    /// Sent for each side order that it takes.
    std::string_view lesson{};
    /// While this key is set, whatever arrives is offered to the customers at once.
    std::string_view servesOnArrivalKey{};
};

/// How a maker shows its frames during a run.
struct MakerAnimation {
    enum class Pace : std::uint8_t {
        None,
        /// Round and round, `frameSeconds` each.
        Loop,
        /// Once, spread over the run.
        Spread,
        /// The same, in whole seconds.
        SpreadInWholeSeconds,
        /// Each run spreads the next three frames over itself.
        ThreePerRun,
    };
    /// What shows once the run is over.
    enum class After : std::uint8_t {
        SameFrame,
        Idle,
        /// The last frame, which is no part of the run.
        StillFrame,
    };

    Pace pace = Pace::None;
    After after = After::SameFrame;
    /// The frames are drawn over the maker, not in place of it.
    bool isOverlay = false;
    float frameSeconds = 0.1f;
    TimeBase timeBase = TimeBase::Game;
};

struct MakerSounds {
    std::array<SoundEffect, 2> start{};
    /// Only under instant cooking.
    SoundEffect instantStart{};
    /// Again and again through a run that takes time.
    SoundEffect loop{};
    SoundEffect end{};
};

struct MakerKind {
    enum class Start : std::uint8_t {
        OnTap,
        /// With the level, and whenever one of its side orders is served.
        ByItself,
    };
    enum class Batch : std::uint8_t {
        /// One more than its upgrade level.
        ByLevel,
        /// As the table's layout says.
        Fixed,
        /// The number stored under `batchKey`.
        Stored,
    };
    enum class Instant : std::uint8_t { Never, WithItsRing, AheadOfItsRing };

    std::string_view name;
    const SideOrderKind* makes;
    /// Hands a new side order to its router, and tells whether a holder took it.
    bool (*sendOnPositions)(SideOrder& made);
    std::size_t (*level)();
    EconomyProperty time;
    Start start = Start::OnTap;
    Batch batch = Batch::ByLevel;
    std::string_view batchKey{};
    /// What the instant-cook boost does to a run.
    Instant instant = Instant::WithItsRing;
    /// The batch comes out once the full ring has closed.
    bool waitsForRing = false;
    /// Hidden until a level unlocks it, unless its `byDefaultUnlock` is set.
    bool isUnlockedByLevel = false;
    RingScales ring{};
    /// The scale that a side order comes out at.
    float newScale = 0.5f;
    MakerAnimation animation{};
    MakerSounds sounds{};
    /// Sent when its ring has closed.
    std::string_view lesson{};
};

/// A machine whose nozzles each pour one glass at a time.
struct DispenserKind {
    std::string_view name;
    const MakerKind* nozzle;
    /// The upgrade level that opens its nozzles: one more than this.
    std::size_t (*level)();
    bool showsLevel = true;
};

/// A glass that stays on the counter and is filled again from a jug.
struct JugGlassKind {
    const SideOrderKind* drink;
    /// Followed by a glass's number: 1 once that glass is bought.
    std::string_view unlockKey;
};

} // namespace ladle
