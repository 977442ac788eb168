/*
 * Keeps the silent output's record bounded, and hands what it holds to the real device.
 */
#include "engine/audio.hpp"

namespace ladle {

void SilentAudio::playEffect(std::string_view clip, float) {
    constexpr std::size_t remembered = 256;
    // At 512 entries the oldest 256 go together, so erasing is rare.
    if (effects.size() == 2 * remembered)
        effects.erase(effects.begin(), effects.begin() + remembered);
    effects.emplace_back(clip);
}

void LateAudio::open(std::unique_ptr<Audio> device) {
    device_ = std::move(device);
    device_->setMusicVolume(waiting_.musicVolume);
    device_->setPaused(paused_);
    if (!waiting_.music.empty())
        device_->playMusic(waiting_.music);
}

} // namespace ladle
