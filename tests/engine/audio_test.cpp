/*
 * Opens real, silent and late audio outputs and checks what each one plays, records or refuses. A
 * LateAudio stands in until a device is handed to open(), then passes its music state and later
 * calls on to that device.
 */
#include "engine/audio.hpp"

#include "engine/assets.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ladle {
namespace {

// The header contains zero bytes, so the string needs the s suffix to keep its full length. Its
// sizes are little-endian: \x40\x1f is 0x1f40, or 8000 bytes of sound, and \x64\x1f is 8036, the
// same plus 36 bytes of header.
TEST(Audio, PlaysClipsAndNamesAMissingOne) {
    using namespace std::string_literals;
    // One second of 8-bit sound at 8 kHz.
    const std::string wave = "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0"
                             "\1\0\x08\0data\x40\x1f\0\0"s +
                             std::string(8000, '\x80');
    const TemporaryFolder folder;
    writeFile(folder.path() / "hush.wav", wave);
    const Assets clips(folder.path());
    const auto output = openAudio(clips);
    // The clip lasts a second, so these plays pile up on each other; running short of channels
    // must not throw.
    for (int i = 0; i < 50; ++i)
        output->playEffect("hush.wav", 1);
    output->playMusic("hush.wav");
    EXPECT_TRUE(output->isMusicPlaying());
    output->stopMusic();
    EXPECT_FALSE(output->isMusicPlaying());
    EXPECT_THROW(output->playEffect("audio/nothing.ogg", 1), AssetError);
}

TEST(Audio, IsSilentWithoutASoundCard) {
    const Assets shipped(buildFolder() / "assets");
    // SDL finds no driver called "none", so opening fails and silence takes over. The variable
    // belongs to the whole process, so "dummy" is put back for the tests that follow.
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto output = openAudio(shipped);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<SilentAudio*>(output.get()), nullptr);
}

TEST(Audio, WhenOpenedLateTakesOnTheMusicButNotTheEffectsOfTheWait) {
    LateAudio output;
    output.playEffect("audio/early.ogg", 1);
    output.playMusic("audio/music/menu.ogg");
    output.setMusicVolume(0.5f);
    EXPECT_TRUE(output.isMusicPlaying());

    auto card = std::make_unique<SilentAudio>();
    // The reference is taken before the move, which leaves card empty. It stays valid because
    // output then owns the device.
    const SilentAudio& device = *card;
    output.open(std::move(card));
    EXPECT_EQ(device.music, "audio/music/menu.ogg");
    EXPECT_EQ(device.musicVolume, 0.5f);
    EXPECT_TRUE(device.effects.empty());

    output.playEffect("audio/late.ogg", 1);
    output.stopMusic();
    EXPECT_EQ(device.effects, std::vector<std::string>{"audio/late.ogg"});
    EXPECT_FALSE(output.isMusicPlaying());
}

} // namespace
} // namespace ladle
