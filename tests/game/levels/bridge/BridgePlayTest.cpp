// The bridge level played through on three screen sizes by following the hint hand from the
// crane's first tap to the mini-game offer: every stage on time within one step, one thing to
// do at every hint and on screen, no sound left looping, and the finished bridge at the end.
#include <gtest/gtest.h>

#include "levels/bridge/BridgeLevelFixture.h"

namespace game::test {
namespace {

class BridgePlayThrough : public BridgeLevel, public ::testing::WithParamInterface<tc::Size> {
protected:
    BridgePlayThrough() : BridgeLevel(GetParam()) {}

    // Every hint: one thing to do, on screen, and no sound left looping. `next` is the stage
    // the hint asks for.
    void expectOneThingToDo(size_t next) {
        SCOPED_TRACE(next == 0 ? "intro" : kScript[next - 1].name);
        EXPECT_EQ(loopingSounds(), 0);
        bool painter = next == kPainterTap;
        bool piece = next > kPainterTap;
        EXPECT_EQ(tappableThings() + painter + piece, 1);
        tc::Vec2 p = onScreen(at().hand()->getPosition());
        EXPECT_TRUE(p.x > 0 && p.x < view_.width && p.y > 0 && p.y < view_.height)
            << p.x << ", " << p.y;
    }
};

TEST_P(BridgePlayThrough, FollowingTheHintsReachesTheOfferWithEveryStageOnTime) {
    ASSERT_TRUE(untilHint());
    EXPECT_NEAR(sinceStart(), kIntroSeconds, kStep + 1e-6);
    expectOneThingToDo(0);
    for (size_t i = 0; i < kStageCount; ++i) {
        const ScriptStage& s = kScript[i];
        double answeredAt = now();
        if (s.answer == Answer::Tap)
            tapHint();
        else
            answeredAt = dragAnglePiece();
        ASSERT_GE(answeredAt, 0) << s.name;
        ASSERT_TRUE(untilHint()) << s.name;
        EXPECT_GE(now() - answeredAt, s.seconds - 1e-6) << s.name;
        EXPECT_LE(now() - answeredAt, s.seconds + kStep + 1e-6) << s.name;
        if (i + 1 < kStageCount) expectOneThingToDo(i + 1);
    }
    ASSERT_TRUE(offerShown());
    EXPECT_EQ(at().anglesPlaced(), 111);
    for (tc::Sprite* piece : at().cranePieces()) EXPECT_TRUE(piece->isVisible());
    for (tc::ProgressTimer* bar : at().bars()) EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    for (tc::Sprite* t : {at().upperTarget(), at().lowerTarget()}) {
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->getOpacity(), 255);
    }
    EXPECT_EQ(loopingSounds(), 0);
    // Under the offer the level takes no touch.
    driver().touchDown(onScreen(at().lowerTarget()->getPosition()));
    EXPECT_FALSE(at().dragging());
}

INSTANTIATE_TEST_SUITE_P(Screens, BridgePlayThrough,
                         ::testing::Values(tc::Size{1024, 768}, tc::Size{1366, 768},
                                           tc::Size{2048, 1536}),
                         viewName);

}  // namespace
}  // namespace game::test
