// The loading cut-scene: its sound cues on their times, no input, and the title after 8 s.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/app/Globals.h"
#include "game/menus/LoadingScreen.h"
#include "support/GameTestSupport.h"

namespace game::test {
namespace {

// Runs the loading scene on the test driver and judges it by the driver's audio log, the
// transition flag and the name of the final screen. Set-up computes the scale factors before the
// scene is created. One test mixes taps and Back presses into the scene before comparing cue
// times, the other brackets the fade to the title.
class Loading : public GameTest {
protected:
    void SetUp() override {
        computeScaleFactors(1024, 768);
        driver().runScene(LoadingScreen::createScene());
    }
};

TEST_F(Loading, CuesPlayOnTheirTimesAndTheTitleFollowsAfterEightSeconds) {
    // The 400 steps last about 6.7 s at 60 a second, so input falls among the cues too.
    for (int i = 0; i < 40; ++i) {
        driver().tap(driver().design(512, 384));
        driver().back();
        driver().step(10);
    }
    runUntil(9.0);
    std::vector<double> taps, whooshes, jumps;
    for (const auto& c : driver().audioLog()) {
        if (c.op != "playEffect") continue;
        if (c.file == "Char_jump.mp3") jumps.push_back(c.time);
        if (c.file == "main panel tap.mp3") taps.push_back(c.time);
        if (c.file == "item go woosh.mp3") whooshes.push_back(c.time);
    }
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_NEAR(jumps[0], 1 / 60.0, 1 / 60.0);
    ASSERT_EQ(taps.size(), 8u);
    ASSERT_EQ(whooshes.size(), 8u);  // the last one during the fade to the title
    // The last tap is due at 1.5 + 0.41 * 7 = 4.37 s, the last whoosh at 4.78 + 0.5 * 7 = 8.28 s.
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(taps[i], 1.5 + 0.41 * i, 1.5 / 60) << i;
        EXPECT_NEAR(whooshes[i], 4.78 + 0.5 * i, 1.5 / 60) << i;
    }
    EXPECT_EQ(screenName(), "MainScreen");
    EXPECT_EQ(driver().host().calls.front(), "hideAd");
}

TEST_F(Loading, TheTitleIsFullyShownAtEightAndAHalfSeconds) {
    runUntil(8.0 - 1 / 60.0);
    EXPECT_FALSE(director().isInTransition());
    runUntil(8.0 + 1 / 60.0);
    EXPECT_TRUE(director().isInTransition());
    runUntil(8.5 + 1 / 60.0);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(screenName(), "MainScreen");
}

}  // namespace
}  // namespace game::test
