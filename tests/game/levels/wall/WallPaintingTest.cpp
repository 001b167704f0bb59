// The wall level's last three stages and its end: coverage counted per move event into the
// layers' opacity, the rubbing sound's throttle, the tools let go and pulled back, the colour
// board, the roller's painting tip, the offer's timing and the touches the panel blocks; and a
// play-through from the first hint to the offer on three screen sizes.
#include "levels/wall/WallLevelFixture.h"

namespace game::test {
namespace {

class Spreading : public WallLevel {
protected:
    void SetUp() override {
        WallLevel::SetUp();
        layBricks();
        throwAll();
        ASSERT_TRUE(untilHint());
        ASSERT_EQ(w().stage(), 3);
    }
    tc::Vec2 splashAt(const wall::Splash& s) { return px(s.x, s.y); }
    // A point where the trowel covers only left splash 1.
    tc::Vec2 onLeftSplash1() { return splashAt(wall::kLeftSplashes[1]); }
};

TEST_F(Spreading, EachMoveOverOneSplashAddsTwoAndAHalfTakes120) {
    driver().touchDown(w().applier()->getPosition());
    driver().advance(1.0);  // holding still adds nothing: only moves count
    EXPECT_EQ(w().cementLeft()->getOpacity(), 0);
    rubAt(onLeftSplash1(), 119);
    EXPECT_EQ(w().cementLeft()->getOpacity(), 238);
    EXPECT_EQ(w().leftSplash(1)->getOpacity(), 255 - 238);
    driver().advance(1.0);
    EXPECT_EQ(w().cementLeft()->getOpacity(), 238);
    newEffects();
    rubAt(onLeftSplash1(), 1);
    // 240 snaps to 255 with a sparkle and a praise voice at the left half's point.
    EXPECT_EQ(w().cementLeft()->getOpacity(), 255);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w().leftSplash(i)->getOpacity(), 0);
    std::vector<std::string> played = newEffects();
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2], "particle.mp3");
    tc::Node* sparkle = nullptr;
    for (tc::Node* n : level_->getChildren())
        if (n->className() == "ParticleSystem") sparkle = n;
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getPosition(), px(387, 518));
    // That half is done: more rubbing plays nothing and changes nothing.
    driver().advance(1.0);
    rubAt(onLeftSplash1(), 30);
    EXPECT_EQ(count(newEffects(), "cement_apply.mp3"), 0);
    EXPECT_EQ(w().cementRight()->getOpacity(), 0);
    EXPECT_EQ(w().stage(), 3);
}

TEST_F(Spreading, TwoSplashesUnderTheTrowelCountTwiceInOneEvent) {
    // Between right splashes 0 and 1 the trowel's box covers both.
    tc::Vec2 between =
        (splashAt(wall::kRightSplashes[0]) + splashAt(wall::kRightSplashes[1])) * 0.5f;
    driver().touchDown(w().applier()->getPosition());
    rubAt(between, 10);
    EXPECT_EQ(w().cementRight()->getOpacity(), 40);
    EXPECT_EQ(w().rightSplash(0)->getOpacity(), 255 - 20);
    EXPECT_EQ(w().rightSplash(1)->getOpacity(), 255 - 20);
}

TEST_F(Spreading, TheRubbingSoundPlaysAtMostEvery067SecondsAndStopsOnLift) {
    driver().touchDown(w().applier()->getPosition());
    newEffects();
    std::vector<double> starts;
    for (int i = 0; i < 100; ++i) {
        rubAt(onLeftSplash1(), 1);
        for (const std::string& f : newEffects())
            if (f == "cement_apply.mp3") starts.push_back(now());
    }
    ASSERT_EQ(starts.size(), 3u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 0.67 - 1e-9);
        EXPECT_LE(starts[i] - starts[i - 1], 0.67 + 2 * kStep);
    }
    int id = w().rubSoundId();
    driver().touchUp(onLeftSplash1());
    const auto& log = driver().audioLog();
    auto stop =
        std::find_if(log.rbegin(), log.rend(), [](const auto& c) { return c.op == "stopEffect"; });
    ASSERT_NE(stop, log.rend());
    EXPECT_EQ(stop->id, id);
    EXPECT_NEAR(stop->time, now(), kStep + 1e-9);
}

TEST_F(Spreading, ATrowelLetGoGoesBackAndTheNextDragPullsItFromAnywhere) {
    driver().touchDown(w().applier()->getPosition());
    rubAt(onLeftSplash1(), 5);
    driver().touchUp(onLeftSplash1());
    EXPECT_TRUE(w().dragging());
    EXPECT_FALSE(handShown());
    ASSERT_TRUE(untilHint(0.6 + kStep));
    EXPECT_EQ(designOf(w().applier()), tc::Vec2(911, 458));
    driver().touchDown(px(100, 100));  // nowhere near the trowel
    driver().touchMove(onLeftSplash1());
    EXPECT_EQ(w().applier()->getPosition(), onLeftSplash1());
    EXPECT_EQ(w().cementLeft()->getOpacity(), 12);
}

TEST_F(Spreading, BothHalvesDoneSendTheToolsAndPropsAwayAndBringTheColoursIn) {
    spreadAll();
    EXPECT_FALSE(w().dragging());
    double done = lastPlayed("particle.mp3");
    tc::Vec2 cart = w().cart()->getPosition();
    driver().advance(1.0);
    EXPECT_EQ(designOf(w().applier()), tc::Vec2(2511, 458));
    EXPECT_NEAR(until([&] { return w().stage() == 4; }) - done, 3.0, kStep + 1e-6);
    EXPECT_NEAR(w().cart()->getPositionY(), cart.y - 1000, 1e-3);
    for (tc::Sprite* s : {w().pile(9), w().cementProp(), w().sandProp()})
        EXPECT_LT(s->getBoundingBox().maxY(), 0);
    driver().advance(1.2 + kStep);
    EXPECT_NEAR(designOf(w().grid()).y, 169, 1e-3);
}

class Colours : public WallLevel {
protected:
    void SetUp() override {
        WallLevel::SetUp();
        toColours();
    }
};

TEST_F(Colours, ATapBetweenTinsOrOnTheFrameChoosesNothing) {
    tc::Vec2 between = (thumbOnScreen(0) + thumbOnScreen(1)) * 0.5f;
    tc::Vec2 frame = thumbOnScreen(2) + tc::Vec2(0, 60 * minscale);
    for (tc::Vec2 p : {between, frame}) driver().tap(p);
    driver().advance(1.0);
    EXPECT_EQ(w().stage(), 4);
    EXPECT_NEAR(designOf(w().grid()).y, 169, 1e-3);
}

TEST_F(Colours, EachColourGivesTheRollerAndLayersOfItsNumber) {
    for (int i = 0; i < WallBuild::kColours; ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            TearDown();
            SetUp();
        }
        newEffects();
        driver().tap(thumbOnScreen(i));
        EXPECT_EQ(w().colourIndex(), i);
        EXPECT_EQ(newEffects(), (std::vector<std::string>{"playSound.mp3"}));
        double tapped = now();
        EXPECT_EQ(w().roller()->getFileName(), "wall_roller_color1.png");
        double applied = until([&] { return w().stage() == 5; });
        EXPECT_NEAR(applied - tapped, 0.6, kStep + 1e-6);
        std::string n = std::to_string(i + 1);
        EXPECT_EQ(w().roller()->getFileName(), "wall_roller_color" + n + ".png");
        EXPECT_EQ(w().paintRight()->getFileName(), "wall2_color" + n + "_1.png");
        EXPECT_EQ(w().paintLeft()->getFileName(), "wall2_color" + n + "_2.png");
        EXPECT_EQ(w().paintLeft()->getOpacity(), 0);
        EXPECT_EQ(w().stage(), 5);
        EXPECT_LT(w().grid()->getPositionY(), 0);
        ASSERT_TRUE(untilHint(1.3 + kStep));
        EXPECT_EQ(designOf(w().roller()), tc::Vec2(512, 231));
    }
}

class Painting : public WallLevel {
protected:
    void SetUp() override {
        WallLevel::SetUp();
        toColours();
        chooseAndWait(2);
    }
    tc::Vec2 leftZone() { return px(wall::kPaintZoneLeft.midX(), wall::kPaintZoneLeft.midY()); }
};

TEST_F(Painting, OnlyTheSquareOnTheRollersTopLeftCornerPaints) {
    driver().touchDown(w().roller()->getPosition());
    // The roller's middle over the zone, its tip well above it: nothing.
    rubAt(leftZone(), 20);
    EXPECT_EQ(w().paintLeft()->getOpacity(), 0);
    // The tip on the zone: one per move.
    rubAt(rollerFor(leftZone()), 20);
    EXPECT_EQ(w().paintLeft()->getOpacity(), 20);
    EXPECT_EQ(w().paintRight()->getOpacity(), 0);
}

TEST_F(Painting, TheOfferOpensTwoSecondsAfterTheSecondHalfAndTouchesAreIgnoredUnderIt) {
    paintAll();
    // paintAll waits 0.7 s after the last half.
    ASSERT_EQ(w().paintRight()->getOpacity(), 255);
    EXPECT_FALSE(w().dragging());
    double painted = lastPlayed("particle.mp3");
    EXPECT_NEAR(until([] { return Setting->offerShown; }) - painted, 2.0, kStep + 1e-6);
    EXPECT_EQ(designOf(w().roller()), tc::Vec2(2500, 458));
    driver().advance(2.0);
    tc::Vec2 roller = w().roller()->getPosition();
    slide(px(512, 300), px(300, 450));
    driver().touchUp(px(300, 450));
    EXPECT_EQ(w().roller()->getPosition(), roller);
    EXPECT_FALSE(w().dragging());
}

TEST_F(Painting, UnderTheExitQuestionTheHeldRollerNeitherMovesNorPaints) {
    driver().touchDown(w().roller()->getPosition());
    rubAt(rollerFor(leftZone()), 4);
    driver().touchUp(rollerFor(leftZone()));
    driver().advance(0.7);
    ASSERT_TRUE(w().dragging());  // stays set after a release
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    tc::Vec2 at = w().roller()->getPosition();
    slide(px(300, 300), rollerFor(leftZone()));
    EXPECT_EQ(w().roller()->getPosition(), at);
    EXPECT_EQ(w().paintLeft()->getOpacity(), 4);
}

// ---- the play-through ----

class WallPlayThrough : public WallLevel, public ::testing::WithParamInterface<tc::Size> {
protected:
    WallPlayThrough() : WallLevel(GetParam()) {}
    // The hint is on screen and the thing it points at is under it.
    void expectHintOnScreen() {
        tc::Vec2 p = w().hand()->getPosition();
        EXPECT_TRUE(p.x > 0 && p.x < view_.width && p.y > 0 && p.y < view_.height)
            << p.x << ", " << p.y;
    }
};

TEST_P(WallPlayThrough, FollowingTheHintsReachesTheOffer) {
    ASSERT_TRUE(untilHint());
    expectHintOnScreen();
    layBricks();
    expectHintOnScreen();
    EXPECT_EQ(w().leftHalf()->getFileName(), "wall2_left8.png");
    throwAll();
    expectHintOnScreen();
    spreadAll();
    driver().advance(4.4);
    chooseAndWait(4);
    expectHintOnScreen();
    // The tin's pulse ends at its own size on the board, whatever the board's scale.
    EXPECT_FLOAT_EQ(w().thumb(4)->getScale(), 1);
    paintAll();
    driver().advance(1.4);
    ASSERT_TRUE(Setting->offerShown);
    for (tc::Sprite* s : {w().cementRight(), w().cementLeft(), w().paintRight(), w().paintLeft()})
        EXPECT_EQ(s->getOpacity(), 255);
    // The layers line up with the wall halves on every screen.
    EXPECT_EQ(w().paintLeft()->getBoundingBox(), w().leftHalf()->getBoundingBox());
    EXPECT_EQ(w().cementRight()->getBoundingBox(), w().rightHalf()->getBoundingBox());
    // 4 sparkles with their voice: both cement halves, both paint halves.
    EXPECT_EQ(count(allEffects(), "particle.mp3"), 4 + 1);  // and the offer's
    EXPECT_LT(now() - start_, 90);
}

INSTANTIATE_TEST_SUITE_P(Screens, WallPlayThrough,
                         ::testing::Values(tc::Size{1024, 768}, tc::Size{1366, 768},
                                           tc::Size{2048, 1536}),
                         viewName);

}  // namespace
}  // namespace game::test
