// The audio engine over the recording backend: every call logged with its game time, the music
// state a device would have, silence when there is no backend or after shutdown.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "support/EngineTestSupport.h"

namespace tc {
namespace {

using test::EngineTest;

// Drives the audio engine against a backend that records calls instead of playing them. The engine
// comes from the director and the clock from the driver; the tests then read back the log and the
// music state the backend holds. With no backend there is nothing to read back, so the last test
// checks only the ids and the music flag.
class Audio : public EngineTest {};

TEST_F(Audio, CallsAreLoggedWithGameTimeAndState) {
    AudioEngine& a = director().audio();
    driver().advance(1.5);
    a.playBackgroundMusic("bg.mp3", true);
    int id = a.playEffect("conveyar_belt.mp3", true);
    a.playEffect("playSound.mp3");
    driver().advance(0.5);
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_EQ(driver().audio().musicState(), RecordingAudioBackend::MusicState::Paused);
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.stopEffect(id);
    a.setEffectsVolume(0.01f);

    const auto& log = driver().audioLog();
    // Stops on a wrong count, since the lines below index up to log[6]. Each call makes one entry,
    // so pause and resume are log[3] and log[4].
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[0].op, "playMusic");
    EXPECT_DOUBLE_EQ(log[0].time, 1.5);
    EXPECT_TRUE(log[1].loop);
    EXPECT_EQ(log[2].file, "playSound.mp3");
    EXPECT_FALSE(log[2].loop);
    EXPECT_FLOAT_EQ(log[2].pitch, 1.0f);
    EXPECT_FLOAT_EQ(log[2].pan, 0.0f);
    EXPECT_FLOAT_EQ(log[2].gain, 1.0f);
    EXPECT_DOUBLE_EQ(log[3].time, 2.0);
    EXPECT_EQ(log[5].op, "stopEffect");
    EXPECT_EQ(log[5].id, id);
    EXPECT_FLOAT_EQ(log[6].volume, 0.01f);
    // Two effects were started and the looping one was stopped, so the one-shot is still counted.
    EXPECT_EQ(driver().audio().liveEffects().size(), 1u);
}

TEST_F(Audio, EndSilencesEverythingAfter) {
    AudioEngine& a = director().audio();
    a.playBackgroundMusic("bg.mp3");
    a.end();
    a.end();
    int id = a.playEffect("particle.mp3");
    EXPECT_GT(id, 0);
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_TRUE(driver().audio().isShutDown());
    // Neither the second end() nor the effect played after it adds an entry behind the shutdown.
    EXPECT_EQ(driver().audioLog().back().op, "shutdown");
}

TEST(AudioWithoutBackend, IsSilentAndStillHandsOutIds) {
    AudioEngine a(nullptr);
    int first = a.playEffect("a.mp3");
    int second = a.playEffect("b.mp3");
    EXPECT_NE(first, second);
    a.stopEffect(first);
    a.playBackgroundMusic("bg.mp3");
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace tc
