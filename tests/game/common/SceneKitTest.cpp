// The kit every screen shares: the timed touch gate, the hint hand, the sparkle, the slides,
// the praise voices.
#include <gtest/gtest.h>

#include <map>

#include "engine/actions/Action.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "game/app/Globals.h"
#include "game/common/Effects.h"
#include "game/common/GameScreen.h"
#include "support/GameTestSupport.h"

namespace game::test {
namespace {

// Runs the helpers that screens share on a bare GameScreen under the headless driver, with no
// level around them. Each test calls a helper on the screen or a node, moves the clock by hand,
// then reads back the listener's state, positions, running actions or recorded sounds. The touch
// gate is the touch listener's enabled flag, so a tap reaches the counter only while it is on.
// RingIndex is a global that checkSchedule reads and resets, and it links a closing popup to the
// gate.
struct KitScreen : GameScreen {
    static KitScreen* create() {
        auto* s = adopt(std::unique_ptr<KitScreen>(new KitScreen()));
        s->initTouchGate();
        return s;
    }
    void onTouchesBegan(const tc::TouchList& t) override {
        storeTouch(t);
        ++touches;
    }
    int touches = 0;
};

class SceneKit : public GameTest {
protected:
    // The scale factors are set for a 1024 by 768 view before the screen is built, and the scene
    // runs last, with the screen already in it.
    void SetUp() override {
        computeScaleFactors(1024, 768);
        tc::Scene* scene = tc::Scene::create();
        screen = KitScreen::create();
        scene->addChild(screen);
        driver().runScene(scene);
    }
    bool gateOpen() { return screen->touchListener->isEnabled(); }
    KitScreen* screen = nullptr;
};

// The waits end at 2.0 s (0 + 2.0) and at 1.0 s (0.5 + 0.5). A later call neither extends nor
// cancels an earlier one, so the gate opens at whichever end comes first: still shut at 0.99 s,
// open at 1.01 s.
TEST_F(SceneKit, OverlappingTimedGatesOpenWhenTheFirstWaitEnds) {
    screen->TouchOff(2.0f);
    driver().advance(0.5);
    screen->TouchOff(0.5f);
    driver().advance(0.49);
    EXPECT_FALSE(gateOpen());
    driver().advance(0.02);  // 1.0 s after the first call
    EXPECT_TRUE(gateOpen());
    driver().advance(1.5);  // the first wait ends: on again (it is on already)
    EXPECT_TRUE(gateOpen());
    driver().tap({10, 20});
    EXPECT_EQ(screen->touches, 1);
    EXPECT_EQ(screen->lastTouch, tc::Vec2(10, 20));
}

TEST_F(SceneKit, ClosedGateMissesEverything) {
    screen->TouchStatus(false);
    driver().tap({10, 20});
    EXPECT_EQ(screen->touches, 0);
}

TEST_F(SceneKit, HintHandRestartsItsBobAtTheNewPlaceWithNoLeftoverMotion) {
    tc::Sprite* hand = tc::Sprite::create("Indication_Hand.png");
    hand->setVisible(false);
    screen->addChild(hand);
    screen->ArrowMove(hand, {300, 200}, 180, 2);
    driver().advance(0.3);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getRotation(), 180);
    screen->ArrowMove(hand, {600, 400}, 180, 2);
    EXPECT_EQ(hand->getPosition(), tc::Vec2(600, 400));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
    // The bob is measured from the new place: 10 below 400 after 0.2 s, 10 above it after 0.6 s.
    // Motion left from the first call would pull x or y off these values.
    driver().advance(0.2);
    EXPECT_NEAR(hand->getPositionY(), 390, 1e-3);
    EXPECT_NEAR(hand->getPositionX(), 600, 1e-3);
    driver().advance(0.4);
    EXPECT_NEAR(hand->getPositionY(), 410, 1e-3);
}

TEST_F(SceneKit, SlidesLeaveAtOnceAndComeBackInOnePointTwoSeconds) {
    tc::Node* board = tc::Node::create();
    screen->addChild(board);
    board->setPosition(512, 384);
    // Direction 3 is a jump of 900 down with no time passing, to y = -516; the entry then covers
    // the same distance back.
    CommonExitEffect(board, 3);
    EXPECT_EQ(board->getPosition(), tc::Vec2(512, 384 - 900));
    CommonEntryEffect(board, 3);
    driver().advance(1.2);
    EXPECT_NEAR(board->getPositionY(), 384, 1e-3);
    // The board is home at 1.2 s while its action still counts as running; it is gone by 1.4 s.
    EXPECT_EQ(board->getNumberOfRunningActions(), 1u);
    driver().advance(0.2);
    EXPECT_EQ(board->getNumberOfRunningActions(), 0u);
    // Other directions, below and above the range, must leave the board where it is and start no
    // action.
    for (int direction : {0, 5, -1}) {
        CommonExitEffect(board, direction);
        CommonEntryEffect(board, direction);
        EXPECT_EQ(board->getNumberOfRunningActions(), 0u);
        EXPECT_NEAR(board->getPositionY(), 384, 1e-3);
    }
}

TEST_F(SceneKit, PraiseVoicesComeEvenlyAndPlayWhateverTheMusicSwitch) {
    director().store().setBoolForKey("isSound", false);
    std::map<std::string, int> counts;
    // 15000 calls over 15 voices give 1000 each on average. Even, independent draws spread by
    // about 31, so the margin of 150 is nearly five times that and chance failures are rare.
    for (int i = 0; i < 15000; ++i) Apprication();
    TapSound();
    for (const std::string& f : allEffects()) ++counts[f];
    EXPECT_EQ(counts["playSound.mp3"], 1);
    // With the tap sound taken out, exactly 15 names must remain, which also shows that no other
    // file was played.
    counts.erase("playSound.mp3");
    ASSERT_EQ(counts.size(), 15u);
    for (const char* voice : kPraiseVoices) EXPECT_NEAR(counts[voice], 1000, 150) << voice;
}

TEST_F(SceneKit, SparkleDrawsAboveEverythingAndCheers) {
    tc::Node* low = tc::Node::create();
    screen->addChild(low, -5);
    screen->addChild(tc::Node::create(), 10);
    // The sparkle becomes a child of a node at z -5 that has a sibling at z 10, so local order
    // alone would put it underneath. Its global z-order of 1 lifts it out of that order.
    screen->DelayParticle(1, low, {100, 100});
    ASSERT_EQ(low->getChildrenCount(), 1u);
    auto* sparkle = dynamic_cast<tc::ParticleSystem*>(low->getChildren()[0]);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getGlobalZOrder(), 1);
    EXPECT_EQ(sparkle->getPosition(), tc::Vec2(100, 100));
    auto played = newEffects();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], "particle.mp3");
    EXPECT_NE(std::find(std::begin(kPraiseVoices), std::end(kPraiseVoices), played[1]),
              std::end(kPraiseVoices));
}

TEST_F(SceneKit, PopupClosedSignalReopensTheGateOnce) {
    screen->TouchStatus(false);
    screen->checkSchedule(0);
    EXPECT_FALSE(gateOpen());
    // 20 is the value checkSchedule reacts to. It resets the global to 0 as it opens the gate, so
    // a later call does not reopen a gate closed in the meantime.
    RingIndex = 20;
    screen->checkSchedule(0);
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(RingIndex, 0);
}

}  // namespace
}  // namespace game::test
