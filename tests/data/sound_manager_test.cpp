/*
 * Plays effects and music through the data's sound manager and reads what reached the fixture's
 * recording audio_. The switches are read from the store, and delayed sounds need a step of the
 * engine before they show up.
 */
#include "engine/timeline.hpp"
#include "support/data_fixture.hpp"

#include <gmock/gmock.h>

#include <set>

namespace ladle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Sound = DataFixture;

// The bare SoundEffect{} must add nothing to the record. If both button clips are equally likely,
// twenty draws miss one of them about twice in a million runs.
TEST_F(Sound, AListEffectDrawsEveryClipAndAFixedOneKeepsToItsOwn) {
    for (int play = 0; play < 20; ++play) {
        buttonSound.play();
        collectReward.play();
        SoundEffect{}.play();
    }
    // The set drops repeats and sorts the names, which gives ElementsAre a fixed order.
    EXPECT_THAT(std::set(audio_.effects.begin(), audio_.effects.end()),
                ElementsAre("audio/effects/button-0.ogg", "audio/effects/button-1.ogg",
                            "audio/effects/level-complete-1.ogg"));
}

TEST_F(Sound, TheSoundSwitchSilencesEffectsButNotMusic) {
    store().setInt("SoundStatus", 0);
    buttonSound.play();
    coinsAddSound.play();
    data_->sound.changeTrack(SoundManager::mainMenuMusic);
    // Coins sound one step late, so time has to pass before their silence means anything.
    run(0.1);
    EXPECT_THAT(audio_.effects, IsEmpty());
    EXPECT_EQ(audio_.music, SoundManager::mainMenuMusic);
}

TEST_F(Sound, CoinsSoundOneStepLaterEvenWhileTheGameIsHeld) {
    // A scale of 0 stops game time. The sound must still come with the next step, once for each
    // play().
    timeline().scale = 0;
    coinsAddSound.play();
    coinsAddSound.play();
    EXPECT_THAT(audio_.effects, IsEmpty());
    step();
    EXPECT_THAT(audio_.effects, SizeIs(2));
}

TEST_F(Sound, ATrackChosenWhileMusicIsOffPlaysOnceItIsOn) {
    SoundManager& sound = data_->sound;
    store().setInt("MusicStatus", 0);
    sound.changeTrack(SoundManager::levelSelectionMusic);
    EXPECT_EQ(audio_.music, "");

    store().setInt("MusicStatus", 1);
    // changeTrack() remembers the track while music is off. Changing the stored switch is followed
    // by playMusic(), which starts it.
    sound.playMusic();
    EXPECT_EQ(audio_.music, SoundManager::levelSelectionMusic);
}

TEST_F(Sound, ANewTrackReplacesTheOldAtItsOwnVolume) {
    data_->sound.changeTrack("audio/music/musicAudioSource.ogg");
    EXPECT_FLOAT_EQ(audio_.musicVolume, 0.7f);
    data_->sound.changeTrack(SoundManager::mainMenuMusic);
    EXPECT_EQ(audio_.music, SoundManager::mainMenuMusic);
    EXPECT_FLOAT_EQ(audio_.musicVolume, 1);
}

TEST_F(Sound, ABrokenClipStopsTheLoad) {
    // The clip is not played here, so its content must be checked during the load.
    replaceAsset("audio/effects/trash-1.ogg", "not a sound");
    EXPECT_THAT(loadError(), HasSubstr("trash-1.ogg"));
}

} // namespace
} // namespace ladle
