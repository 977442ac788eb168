#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/sdl.hpp"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace ladle {
namespace {

constexpr int sampleRate = 44100;
/// About 23 ms: a tap sounds at once, and a busy machine does not crackle.
constexpr int bufferSamples = 1024;
constexpr int effectChannels = 32;
constexpr int anyChannel = -1;
constexpr int forever = -1;

struct MixerDeleter {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int mixerVolume(float volume) {
    // Values outside 0 to 1 are clamped, then scaled and cut to a whole number: 0.5 gives 64 of
    // 128, and 1.7 gives 128.
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// Effects are decoded when first played and kept; music is streamed from its file.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Assets& from) : assets_(from) {
        // The device is tried only if the audio subsystem came up.
        open_ = sound_.isRunning() &&
                Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
        if (open_)
            Mix_AllocateChannels(effectChannels);
    }

    ~MixerAudio() override {
        // Sounds must be freed while the mixer is still open. Left to the members' own
        // destructors, that would happen after `Mix_CloseAudio`.
        music_.reset();
        effects_.clear();
        if (open_)
            Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return open_; }

    void playEffect(std::string_view clip, float volume) override {
        Mix_Chunk* sound = effect(clip);
        // With every channel busy, the effect that has been playing longest is cut off for the new
        // one.
        int channel = Mix_GroupAvailable(anyChannel);
        if (channel < 0)
            channel = Mix_GroupOldest(anyChannel);
        // The volume belongs to the channel and outlasts the effect, so it is set for each one.
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, sound, 0);
    }

    void playMusic(std::string_view clip) override {
        // The new music is loaded before the old is freed, so a clip that fails to load throws and
        // leaves the old one playing.
        music_.reset(checked(Mix_LoadMUS(assets_.path(clip).c_str()), clip));
        Mix_PlayMusic(music_.get(), forever);
    }

    void stopEffects() override { Mix_HaltChannel(-1); }
    // Freeing music also halts it.
    void stopMusic() override { music_.reset(); }
    bool isMusicPlaying() const override { return music_ != nullptr; }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void setPaused(bool paused) override {
        paused ? Mix_Pause(anyChannel) : Mix_Resume(anyChannel);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    template <class Sound>
    Sound* checked(Sound* loaded, std::string_view clip) const {
        if (!loaded)
            throw AssetError(
                fmt::format("{}: expected a sound ({})", assets_.path(clip), Mix_GetError()));
        return loaded;
    }

    Mix_Chunk* effect(std::string_view clip) {
        // Makes an empty entry for a new clip. If loading throws, the entry stays empty and the
        // next call tries again.
        auto& kept = effects_[std::string(clip)];
        if (!kept)
            kept.reset(checked(Mix_LoadWAV(assets_.path(clip).c_str()), clip));
        return kept.get();
    }

    const Assets& assets_;
    sdl::Subsystem sound_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects_;
    std::unique_ptr<Mix_Music, MixerDeleter> music_;
};

/// ALSA prints a screenful where there is no sound card, which only `--verbose` should show.
std::unique_ptr<MixerAudio> openQuietly(const Assets& assets) {
    if (log::isShown(log::Level::Debug))
        return std::make_unique<MixerAudio>(assets);
    // Swapped at the level of file descriptors, as a C library does not write through C++ streams.
    // The duplicate remembers where standard error went, so that it can be put back.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    auto mixer = std::make_unique<MixerAudio>(assets);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return mixer;
}

} // namespace

std::unique_ptr<Audio> openAudio(const Assets& assets) {
    auto mixer = openQuietly(assets);
    if (mixer->isOpen())
        return mixer;
    log::debug("No sound: {}", SDL_GetError());
    return std::make_unique<SilentAudio>();
}

} // namespace ladle
