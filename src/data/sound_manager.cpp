/*
 * Checks the clips and tracks when the manager is built, then turns requests for effects and music
 * into calls on the audio engine. An effect's row reaches the manager through `_instance`, which
 * plays it at once or hands it to a sequence that plays it a step later. The stored switches are
 * read at each request, so a change holds from the next one.
 */
#include "data/sound_manager.hpp"

#include "data/game_constants.hpp"
#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/stage.hpp"
#include "engine/store.hpp"

#include <fmt/core.h>

#include <fstream>

namespace ladle {

namespace {

/// The one track that is mastered louder than the others, and the volume that evens it out.
constexpr std::string_view loudTrack = "/musicAudioSource.ogg";
constexpr float loudTrackVolume = 0.7f;

/// Their clips are checked at the start, so that a broken installation shows before play.
constexpr std::array checkedEffects{levelCompleteSound,
                                    levelFailSound,
                                    popUpSound,
                                    popDownSound,
                                    buttonSound,
                                    coinsSubtractSound,
                                    clockSound,
                                    customerEnterSound,
                                    customerLeaveSound,
                                    sparckleSound,
                                    itemCookSound,
                                    itemUnlockSound,
                                    trashSound,
                                    itemPlacedSound,
                                    coinsAddSound,
                                    maleWaitingSound,
                                    maleHappySound,
                                    maleAngrySound,
                                    femaleWaitingSound,
                                    femaleHappySound,
                                    femaleAngrySound,
                                    coinsCountSound,
                                    coinsThroughSound,
                                    orderGoingSound,
                                    orderServeSound,
                                    cakeOrPiePlaceSound,
                                    comboActiveSound,
                                    powerUpActiveSound,
                                    levelButtonAppearSound,
                                    upgradeItemSound,
                                    placePlateSound,
                                    itemRecieveSound,
                                    itemBurntSound,
                                    itemPickSound,
                                    boilingSound,
                                    fryingCompleteSound,
                                    fryingSound,
                                    itemTapSound,
                                    wrongPickSound,
                                    pouringSound,
                                    ovenDoorOpenSound,
                                    ovenDoorCloseSound,
                                    ovenSound,
                                    saucePouringSound,
                                    itemThrowSound,
                                    golGappyMakingSound,
                                    typingSound,
                                    dosaMakingSound,
                                    iceCreamSound,
                                    grillingSound,
                                    grinderSound,
                                    choppingSound,
                                    spiningSound,
                                    spinStopedSound};

struct DelayRunner : Component {};

std::string clipName(const SoundEffect& effect, int position) {
    return fmt::format("audio/effects/{}-{}.ogg", effect.clips, position);
}

// Only the first four bytes are compared. A shorter file leaves zeros in the signature and fails
// as well.
void requireOgg(std::string_view name) {
    const std::string path = assets().path(name);
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw AssetError(path + ": cannot be read");
    std::string signature(4, '\0');
    file.read(signature.data(), std::ssize(signature));
    if (signature != "OggS")
        throw AssetError(path + ": at its start: expected an Ogg sound");
}

// Effects that borrow clips need no entry in `checkedEffects`: `coinsCollectRewardSound` uses clip
// 2 of `coinsAddSound`, whose count of 3 has clips 0 to 2 checked. A new effect with clips of its
// own is checked only when it is added there.
void requireEveryClip() {
    for (const SoundEffect& effect : checkedEffects)
        for (int position = 0; position < effect.count; ++position)
            requireOgg(clipName(effect, position));
    for (const std::string_view track : SoundManager::gamePlayMusic)
        requireOgg(track);
    requireOgg(SoundManager::mainMenuMusic);
    requireOgg(SoundManager::levelSelectionMusic);
}

// A switch that was never saved counts as on; any saved value but 1 is off.
bool isOn(std::string_view switchKey) {
    return store().getInt(switchKey, 1) == 1;
}

} // namespace

// A manager must exist by now, since the pointer is not tested.
void SoundEffect::play(float volume) const {
    SoundManager::_instance->play(*this, volume);
}

// The check comes first, so a bad file throws before a node is added or `_instance` is set.
SoundManager::SoundManager() {
    requireEveryClip();
    delays_ = stage().kept().addChild("SoundManager").add<DelayRunner>();
    _instance = this;
}

SoundManager::~SoundManager() {
    if (delays_)
        delays_->node().destroy();
    _instance = nullptr;
}

// A delayed effect is dropped silently when there is no runner to start it on.
void SoundManager::play(const SoundEffect& effect, float volume) {
    if (!effect.delayed)
        playNow(effect, volume);
    else if (delays_)
        delays_->start(playNextStep(effect, volume));
}

void SoundManager::playNow(const SoundEffect& effect, float volume) {
    if (effect.clips.empty() || !isOn(GameConstants::soundStatus))
        return;
    // A fixed position is not held against `count`: `collectReward` has count 1 and position 1,
    // and plays `level-complete-1.ogg`.
    const int position = effect.position ? *effect.position : random_.range(0, effect.count);
    audio().playEffect(clipName(effect, position), volume);
}

// Takes the effect by value, because the sequence resumes when the caller's reference may no
// longer be valid. The sound switch is read after the wait.
Sequence SoundManager::playNextStep(SoundEffect effect, float volume) {
    co_await nextStep();
    playNow(effect, volume);
}

void SoundManager::playMusic() {
    if (!track_.empty() && isOn(GameConstants::musicStatus) && !audio().isMusicPlaying())
        audio().playMusic(track_);
}

// A different track must be stopped first, because `playMusic` does nothing while music is playing
// and the old track would go on. The name is kept even when music is switched off, so that a later
// `playMusic` can start it.
void SoundManager::changeTrack(std::string_view track) {
    if (track != track_)
        stopMusic();
    track_ = track;
    playMusic();
    // Set on every change, so that the 0.7 of the loud track does not carry over to the next one.
    audio().setMusicVolume(track_.ends_with(loudTrack) ? loudTrackVolume : 1);
}

// Keeps `track_`, so `playMusic` can start the same track again.
void SoundManager::stopMusic() {
    audio().stopMusic();
}

} // namespace ladle
