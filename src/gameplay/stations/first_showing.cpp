/*
 * Remembers in the store which stations are unlocked and which were announced. unlockByLevel only
 * records and shows a station; the sound and sparkles wait for showIfUnlocked, which plays them
 * once.
 */
#include "gameplay/stations/first_showing.hpp"

#include "data/game_constants.hpp"
#include "data/sound_effects.hpp"
#include "engine/node.hpp"
#include "engine/particles.hpp"
#include "engine/store.hpp"
#include "engine/tween.hpp"

namespace ladle {

namespace {

/// In real time.
constexpr float shineSeconds = 1.5f;

// The key depends on the node's name: renaming a station loses its unlock, and stations of the
// same name share one.
std::string unlockKeyOf(const Node& station) {
    return std::string(GameConstants::unlockItemsStatus) + station.name;
}

void shineOver(Node& station) {
    Node& shine = station.parent()->addChild("unlockParticles", station.position);
    shine.add<Particles>(ParticleStyle{
        .sprites = {sprite("kit/particle-sparkle"), sprite("kit/particle-star")},
        .tints = {Color{}, Color::rgb(0xffd24d)},
        .count = 16,
        .loops = true,
        .area = {70, 40},
        .speed = 90,
        .spin = 180,
        .timeBase = TimeBase::Real,
    });
    constexpr float fadeSeconds = 0.3f;
    // 1.2 seconds of waiting and 0.3 of fading add up to `shineSeconds`.
    tween(shine)
        .delay(shineSeconds - fadeSeconds)
        .opacityTo(0, fadeSeconds)
        .inRealTime()
        .then([&shine] { shine.destroy(); });
}

} // namespace

bool isUnlockedByLevel(const Node& station) {
    return store().isSet(unlockKeyOf(station));
}

void unlockByLevel(Node& station) {
    store().setInt(unlockKeyOf(station), 1);
    station.setActive(true);
}

bool showIfUnlocked(Node& station, bool byDefaultUnlock, Fanfare fanfare) {
    const bool isUnlocked = byDefaultUnlock || isUnlockedByLevel(station);
    station.setActive(isUnlocked);
    const std::string announcedKey = unlockKeyOf(station) + "Particles";
    // Stations unlocked by default are announced too. The mark is set for either fanfare, so one
    // announced by sound alone gets no sparkles later.
    if (isUnlocked && store().getInt(announcedKey) == 0) {
        store().setInt(announcedKey, 1);
        upgradeItemSound.play();
        if (fanfare == Fanfare::SoundAndSparkles)
            shineOver(station);
    }
    return isUnlocked;
}

} // namespace ladle
