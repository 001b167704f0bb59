// The SDL_mixer backend on SDL's dummy device: effect ids, stop by id after a channel is reused,
// the paused state of music, the effect volume, and silence when no device opens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PlatformTestSupport.h"
#include "engine/base/FileUtils.h"
#include "platform/sdl/SdlAudioBackend.h"

namespace tc::test {
namespace {

// Plays generated tones through SdlAudioBackend and checks the outcome by the backend's own state
// and by asking SDL_mixer. The fixture writes a short effect and a longer piece of music to a
// temporary folder and sets the search path, so the tests can use bare file names. The driver
// variable has to be set before a backend is constructed, because the device is opened there.
class DummyAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeTone(dir.file("tap.wav"), 0.2);
        writeTone(dir.file("bg.wav"), 2.0);
        FileUtils::setSearchPaths({dir.path()});
    }
    TempDir dir;
};

TEST_F(DummyAudio, EffectsHaveTheirOwnIdsAndStopOnlyThemselves) {
    sdl::SdlAudioBackend audio;
    ASSERT_TRUE(audio.isOpen());
    int a = audio.playEffect("tap.wav", true, 1, 0, 1);
    int b = audio.playEffect("tap.wav", true, 1, -0.5f, 0.5f);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    // Channel -1 stands for all channels, so this counts the effects sounding at once.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.stopEffect(a);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stopEffect(a);  // again: the other effect goes on
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.setEffectsVolume(0.01f);
    // The mixer's full volume is 128, and 0.01 of that is 1.28. Passing -1 as the volume only
    // reads it.
    EXPECT_LE(Mix_Volume(-1, -1), 2);
    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_GT(audio.playEffect("missing.wav", false, 1, 0, 1), b)
        << "a missing file still gets an id";
}

TEST_F(DummyAudio, MusicPausedIsNotPlaying) {
    sdl::SdlAudioBackend audio;
    ASSERT_TRUE(audio.isOpen());
    audio.playMusic("bg.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("missing.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(DummyAudio, NoDeviceRunsSilent) {
    // Overrides the driver chosen in SetUp, before the backend is made.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sdl::SdlAudioBackend audio;
    EXPECT_FALSE(audio.isOpen());
    int id = audio.playEffect("tap.wav", false, 1, 0, 1);
    EXPECT_GT(id, 0);
    audio.stopEffect(id);
    audio.playMusic("bg.wav", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    // Nothing is expected of these calls except that they return without a device.
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.shutdown();
    // The environment belongs to the whole process, so the usable driver is put back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace tc::test
