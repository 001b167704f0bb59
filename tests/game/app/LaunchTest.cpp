// Launching the game: scale factors, the orientation line, first-run defaults and their order,
// and what going to the background and back does to the music and the effect volume.
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/app/HostNatives.h"
#include "support/GameTestSupport.h"

namespace game::test {
namespace {

// Checks how the game starts, by driving a simulated launch and reading what it leaves behind. The
// scale factors are checked alone, by calling their function directly. The other tests share a
// fixture that hooks the log and the key-value store before launching, then compare the recorded
// keys, log lines and audio calls with exact lists. Because of that, the order of writes and
// sounds is part of what is checked, and a new default or an extra audio call at startup changes
// the expected values here.
TEST(ScaleFactors, FollowTheVisibleSize) {
    struct Case {
        float w, h, sx, sy, min;
    };
    const Case cases[] = {{1024, 768, 1, 1, 1},
                          {2048, 1536, 2, 2, 2},
                          {1920, 1080, 1.875f, 1.40625f, 1.40625f},
                          {1136, 640, 1.109375f, 0.8333333f, 0.8333333f}};
    for (const Case& c : cases) {
        computeScaleFactors(c.w, c.h);
        EXPECT_FLOAT_EQ(scaleX, c.sx) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(scaleY, c.sy);
        EXPECT_FLOAT_EQ(minscale, c.min);
    }
}

class Launch : public GameTest {
protected:
    explicit Launch(tc::Size view = {1024, 768}) : GameTest(view) {}
    // The hooks go in before the test body calls launch(), so even the first key written is
    // recorded.
    void SetUp() override {
        tc::setLogSink([this](tc::LogLevel, const std::string& line) { logLines.push_back(line); });
        director().store().setWriteObserver([this](const std::string& k) { writes.push_back(k); });
    }
    // The sink holds a pointer to this fixture, so it is taken out before the fixture is
    // destroyed.
    void TearDown() override { tc::setLogSink({}); }
    std::vector<std::string> logLines, writes;
};

TEST_F(Launch, FirstRunWritesItsDefaultsInOrderAndStartsTheMusicBeforeTheTitle) {
    launch();
    // 7 keys come first, then isLevel_Next1 to isLevel_Next200 at indexes 7 to 206, then 3 more: 7
    // + 200 + 3 = 210.
    ASSERT_EQ(writes.size(), 210u);
    const std::vector<std::string> head = {"getPosterTurnIndex", "isSound",      "isEffectVolume",
                                           "isFirstTime",        "WhichLevel",   "TotalGameCoin",
                                           "HintCount",          "isLevel_Next1"};
    EXPECT_EQ(std::vector<std::string>(writes.begin(), writes.begin() + 8), head);
    EXPECT_EQ(writes[206], "isLevel_Next200");
    EXPECT_EQ(writes[207], "V4VC_VideoAdd");
    EXPECT_EQ(writes[208], "FirstHint");
    EXPECT_EQ(writes[209], "V4VC_PlayVideo1");
    // The music starts during the defaults, before anything of the title screen plays.
    ASSERT_FALSE(driver().audioLog().empty());
    EXPECT_EQ(driver().audioLog()[0].op, "playMusic");
    EXPECT_EQ(driver().audioLog()[0].file, "bg.mp3");
    EXPECT_TRUE(director().store().getBoolForKey("isSound"));
    EXPECT_EQ(screenName(), "MainScreen");
    EXPECT_TRUE(isAdActive);
    EXPECT_FALSE(isDebug);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "Landscape"), logLines.end());
}

TEST_F(Launch, SecondRunWritesOnlyTheVideoKey) {
    launch();
    driver().step();
    releaseGameApplication();
    driver().restart();
    // Drops the first launch's 210 keys, so the list below holds the second launch alone.
    writes.clear();
    director().store().setWriteObserver([this](const std::string& k) { writes.push_back(k); });
    launch();
    EXPECT_EQ(writes, (std::vector<std::string>{"V4VC_PlayVideo1"}));
    // The title screen starts the music itself when the stored switch is on.
    EXPECT_EQ(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Playing);
}

TEST_F(Launch, ForegroundRestartsTheMusicOnlyWhenSwitchedOn) {
    launch();
    driver().step();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        director().store().setBoolForKey("isSound", on);
        driver().background();
        EXPECT_FALSE(director().isAnimating());
        EXPECT_EQ(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Paused);
        EXPECT_EQ(driver().audioLog().back().op, "pauseAllEffects");
        // Clears what going to the background logged, so ops holds just the calls made on the way
        // back.
        driver().audio().clearLog();
        driver().foreground();
        EXPECT_TRUE(director().isAnimating());
        std::vector<std::string> ops;
        for (const auto& c : driver().audioLog()) ops.push_back(c.op);
        if (on) {
            // From the beginning, not resumed.
            EXPECT_EQ(ops, (std::vector<std::string>{"stopMusic", "stopMusic", "playMusic",
                                                     "setEffectsVolume"}));
        } else {
            EXPECT_EQ(ops, (std::vector<std::string>{"stopMusic", "setEffectsVolume"}));
        }
        // With the switch off the music is stopped rather than left paused, so neither pass may
        // end in Paused.
        EXPECT_NE(driver().audio().musicState(), tc::RecordingAudioBackend::MusicState::Paused);
    }
}

TEST_F(Launch, RewardFromTheHostInTheBackgroundIsOnDiskAtOnce) {
    launch();
    driver().step();
    driver().background();
    const double before = driver().gameTime();
    // The index picks the key that is rewarded: 7 leads to V4VC_PlayVideo7 below. It is a global,
    // so it is set back to 1 afterwards for later tests.
    requestVideoItemIndex = 7;
    std::thread host(HostNatives::myCppFunction);  // the host picks its own thread
    // Joining first means the host's call has returned before the loop turns and before the index
    // is reset.
    host.join();
    driver().step();  // the platform's loop still turns while the game is hidden
    requestVideoItemIndex = 1;
    // A step taken in the background leaves the game clock where it was.
    EXPECT_EQ(driver().gameTime(), before);
    // What a process ended now would find on its next start.
    tc::KeyValueStore onDisk(driver().storePath());
    // Read through a second store opened on the same path, so a value held just in the running
    // game's memory would not pass.
    EXPECT_TRUE(onDisk.getBoolForKey("V4VC_PlayVideo7"));
    EXPECT_TRUE(onDisk.getBoolForKey("V4VC_VideoAdd"));
}

TEST_F(Launch, EffectVolumeFollowsTheStoredSwitchFromTheFirstForegroundOn) {
    director().store().setBoolForKey("isFirstTime", true);
    // Both keys are stored before the launch, with isFirstTime already true, so the switch is off
    // from the start. The volume is still 1 after launching and drops to 0.01, not 0, on the first
    // return to the foreground.
    director().store().setBoolForKey("isEffectVolume", false);
    launch();
    EXPECT_FLOAT_EQ(director().audio().getEffectsVolume(), 1.0f);
    driver().background();
    driver().foreground();
    EXPECT_FLOAT_EQ(director().audio().getEffectsVolume(), 0.01f);
}

class SquareLaunch : public Launch {
protected:
    SquareLaunch() : Launch({800, 800}) {}
};

TEST_F(SquareLaunch, SquareViewIsPortrait) {
    launch();
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), "Portrait"), logLines.end());
    // 800 / 1024 = 0.78125 is below 800 / 768, about 1.04, so the width sets the smaller scale.
    EXPECT_FLOAT_EQ(minscale, 800.0f / 1024);
}

}  // namespace
}  // namespace game::test
