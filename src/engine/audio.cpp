#include "engine/audio.hpp"

namespace ladle {

void SilentAudio::playEffect(std::string_view clip, float) {
    constexpr std::size_t remembered = 256;
    if (effects.size() == 2 * remembered)
        effects.erase(effects.begin(), effects.begin() + remembered);
    effects.emplace_back(clip);
}

} // namespace ladle
