#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ladle {

class Assets;

/// Sound output: overlapping one-shot effects and one looping music track. Clips are named by
/// their asset, such as "audio/button-0.ogg"; volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(std::string_view clip, float volume) = 0;
    virtual void stopEffects() = 0;
    /// From its beginning, in place of the track that is playing.
    virtual void playMusic(std::string_view clip) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    /// Holds all sound, as while the app is in the background.
    virtual void setPaused(bool paused) = 0;
};

/// Makes no sound, and remembers what it was last asked to play.
class SilentAudio final : public Audio {
public:
    /// The latest effects, oldest first; a long run forgets the early ones.
    std::vector<std::string> effects;
    /// "" while no music plays.
    std::string music;
    float musicVolume = 1;

    void playEffect(std::string_view clip, float volume) override;
    void playMusic(std::string_view clip) override { music = clip; }
    void stopEffects() override {}
    void stopMusic() override { music.clear(); }
    bool isMusicPlaying() const override { return !music.empty(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void setPaused(bool) override {}
};

/// Plays into silence until `open` hands it the sound card, as opening a card can keep a window
/// waiting for a while where there is none. Music asked for meanwhile carries over; effects do not.
class LateAudio final : public Audio {
public:
    /// The device takes on the music, its volume and the pause from here on.
    void open(std::unique_ptr<Audio> device);
    bool isOpen() const { return device_ != nullptr; }

    void playEffect(std::string_view clip, float volume) override {
        output().playEffect(clip, volume);
    }
    void stopEffects() override { output().stopEffects(); }
    void playMusic(std::string_view clip) override { output().playMusic(clip); }
    void stopMusic() override { output().stopMusic(); }
    bool isMusicPlaying() const override { return output().isMusicPlaying(); }
    void setMusicVolume(float volume) override { output().setMusicVolume(volume); }
    void setPaused(bool paused) override {
        paused_ = paused;
        output().setPaused(paused);
    }

private:
    Audio& output() const { return device_ ? *device_ : waiting_; }

    mutable SilentAudio waiting_;
    bool paused_ = false;
    std::unique_ptr<Audio> device_;
};

/// The machine's sound card, or a `SilentAudio` where there is none.
std::unique_ptr<Audio> openAudio(const Assets& assets);

/// The running engine's output.
Audio& audio();

} // namespace ladle
