#pragma once

#include "data/sound_effects.hpp"
#include "engine/component.hpp"
#include "engine/random.hpp"

#include <array>
#include <string>
#include <string_view>

namespace ladle {

/// Plays effects and music as the player's two switches allow. The App owns it, so the music goes
/// on across scenes. Effects are played through their rows in `data/sound_effects.hpp`.
class SoundManager {
public:
    static inline SoundManager* _instance = nullptr;

    static constexpr std::string_view mainMenuMusic = "audio/music/menu.ogg";
    static constexpr std::string_view levelSelectionMusic = "audio/music/map.ogg";
    static constexpr std::array<std::string_view, 3> gamePlayMusic{
        "audio/music/level-0.ogg", "audio/music/level-1.ogg", "audio/music/musicAudioSource.ogg"};

    /// Throws when a clip or a track is missing or is no Ogg file.
    SoundManager();
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void play(const SoundEffect& effect, float volume);
    /// `coinsAddSound` as a sequence for the caller to start.
    Sequence playCoinsAddedSound(float volume) { return playNextStep(coinsAddSound, volume); }

    /// Starts the current track unless it is playing or the player switched music off.
    void playMusic();
    /// Takes the name of an asset. The track that is already playing goes on.
    void changeTrack(std::string_view track);
    void stopMusic();

    /// Level results shown in this run; every other one carries a banner.
    int NoOfPlays = 0;

private:
    void playNow(const SoundEffect& effect, float volume);
    Sequence playNextStep(SoundEffect effect, float volume);

    std::string track_;
    /// Runs the delayed effects, on a node that outlives the scenes.
    Handle<Component> delays_;
    /// Not the engine's generator, so that the sound switch changes nothing else in a replay.
    Random random_{1};
};

} // namespace ladle
