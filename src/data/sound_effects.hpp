#pragma once

#include <optional>
#include <string_view>

namespace ladle {

/// The sound of one kind of game event: `buttonSound.play()`. A table's row can hold one as a
/// column; the empty effect plays nothing.
struct SoundEffect {
    /// The clips are `audio/effects/<clips>-0.ogg`, `<clips>-1.ogg` and so on.
    std::string_view clips{};
    int count = 1;
    /// The clip that always plays; without one, each play draws its own.
    std::optional<int> position{};
    /// Sounds one step after it was asked for.
    bool delayed = false;

    /// Plays once, over whatever else is playing, unless the player switched sound off.
    void play(float volume = 1) const;
};

inline constexpr SoundEffect levelCompleteSound{"level-complete", 2};
inline constexpr SoundEffect levelFailSound{"level-fail"};
inline constexpr SoundEffect popUpSound{"pop-up", 2};
inline constexpr SoundEffect popDownSound{"pop-down", 2};
inline constexpr SoundEffect buttonSound{"button", 2};
inline constexpr SoundEffect coinsSubtractSound{"coins-subtract", 2};
inline constexpr SoundEffect clockSound{"clock", 2};
inline constexpr SoundEffect customerEnterSound{"customer-enter"};
inline constexpr SoundEffect customerLeaveSound{"customer-leave"};
inline constexpr SoundEffect sparckleSound{"sparkle", 2};
inline constexpr SoundEffect itemCookSound{"item-cook", 2};
inline constexpr SoundEffect itemUnlockSound{"item-unlock", 2};
inline constexpr SoundEffect trashSound{"trash", 2};
inline constexpr SoundEffect itemPlacedSound{"item-placed", 2};
inline constexpr SoundEffect coinsAddSound{.clips = "coins-add", .count = 3, .delayed = true};

// The customers' voices.
inline constexpr SoundEffect maleWaitingSound{"male-waiting", 2};
inline constexpr SoundEffect maleHappySound{"male-happy", 2};
inline constexpr SoundEffect maleAngrySound{"male-angry", 2};
inline constexpr SoundEffect femaleWaitingSound{"female-waiting", 2};
inline constexpr SoundEffect femaleHappySound{"female-happy", 2};
inline constexpr SoundEffect femaleAngrySound{"female-angry", 2};

// Effects that borrow one clip of another's list.
inline constexpr SoundEffect loadOrderSound{.clips = popUpSound.clips, .position = 0};
inline constexpr SoundEffect collectReward{.clips = levelCompleteSound.clips, .position = 1};
inline constexpr SoundEffect coinsCollectRewardSound{.clips = coinsAddSound.clips, .position = 2};

// Effects of a single clip.
inline constexpr SoundEffect coinsCountSound{"coins-count"};
inline constexpr SoundEffect coinsThroughSound{"coins-through"};
inline constexpr SoundEffect orderGoingSound{"order-going"};
inline constexpr SoundEffect orderServeSound{"order-serve"};
inline constexpr SoundEffect cakeOrPiePlaceSound{"cake-or-pie-place"};
inline constexpr SoundEffect comboActiveSound{"combo-active"};
inline constexpr SoundEffect powerUpActiveSound{"power-up-active"};
inline constexpr SoundEffect levelButtonAppearSound{"level-button-appear"};
inline constexpr SoundEffect upgradeItemSound{"upgrade-item"};
inline constexpr SoundEffect placePlateSound{"place-plate"};
inline constexpr SoundEffect itemRecieveSound{"item-receive"};
inline constexpr SoundEffect itemBurntSound{"item-burnt"};
inline constexpr SoundEffect itemPickSound{"item-pick"};
inline constexpr SoundEffect boilingSound{"boiling"};
inline constexpr SoundEffect fryingCompleteSound{"frying-complete"};
inline constexpr SoundEffect fryingSound{"frying"};
inline constexpr SoundEffect itemTapSound{"item-tap"};
inline constexpr SoundEffect wrongPickSound{"wrong-pick"};
inline constexpr SoundEffect pouringSound{"pouring"};
inline constexpr SoundEffect ovenDoorOpenSound{"oven-door-open"};
inline constexpr SoundEffect ovenDoorCloseSound{"oven-door-close"};
inline constexpr SoundEffect ovenSound{"oven"};
inline constexpr SoundEffect saucePouringSound{"sauce-pouring"};
inline constexpr SoundEffect itemThrowSound{"item-throw"};
inline constexpr SoundEffect golGappyMakingSound{"gol-gappa-making"};
inline constexpr SoundEffect typingSound{"typing"};
inline constexpr SoundEffect dosaMakingSound{"dosa-making"};
inline constexpr SoundEffect iceCreamSound{"ice-cream"};
inline constexpr SoundEffect grillingSound{"grilling"};
inline constexpr SoundEffect grinderSound{"grinder"};
inline constexpr SoundEffect choppingSound{"chopping"};
inline constexpr SoundEffect spiningSound{"spinning"};
inline constexpr SoundEffect spinStopedSound{"spin-stopped"};

} // namespace ladle
