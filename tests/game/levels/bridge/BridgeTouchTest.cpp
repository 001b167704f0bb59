// The bridge level's stages 2 to 6 and its touches: the truck's dust and pour stopping before
// its layer is full, no sound left looping after the roller, the painter ignoring taps until it
// has come down, the candidate order, the angle piece (under the finger, the release, the snap,
// the offer), and touches that must not count (before the first hint, under the exit question
// and the offer).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "levels/bridge/BridgeLevelFixture.h"

namespace game::test {
namespace {

TEST_F(BridgeLevel, TouchesBeforeTheFirstHintAreIgnored) {
    runUntil(start_ + 2.6);  // the crane stands still at its place
    tc::Vec2 crane = middleOf(at().crane());
    at().crane()->setOpacity(255);  // even a tappable crane: the hint is not up yet
    driver().tap(crane);
    EXPECT_EQ(played("playSound.mp3"), 0);
    EXPECT_EQ(at().deliveryCount(), 0);
    ASSERT_TRUE(untilHint());
    driver().tap(crane);
    EXPECT_EQ(at().deliveryCount(), 1);
}

// A touch on a machine that is not tappable goes on to the next one under the finger.
TEST_F(BridgeLevel, AnIdleMachineOverATappableOnePassesTheTouchOn) {
    play(5);  // the truck waits at the deck's right end
    ASSERT_EQ(at().truck()->getOpacity(), 255);
    at().craneHolder()->stopAllActions();
    tc::Vec2 truck = middleOf(at().truck());
    tc::Vec2 crane = middleOf(at().crane());
    at().craneHolder()->setPosition(at().craneHolder()->getPosition() + (truck - crane));
    ASSERT_TRUE(at().crane()->getBoundingBox().containsPoint(
        at().craneHolder()->convertToNodeSpace(truck)));
    driver().tap(truck);
    EXPECT_EQ(at().truck()->getOpacity(), 254);
    EXPECT_EQ(at().deliveryCount(), 5);
    EXPECT_EQ(at().truck()->getCurrentAnimationName(1), "dumper_concreate_up_ani");
}

TEST_F(BridgeLevel, ExitQuestionAndOfferKeepTheLevelFromTakingTouches) {
    ASSERT_TRUE(untilHint());
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    tapHint();
    EXPECT_EQ(at().deliveryCount(), 0);
    Setting->removeChildByTag(SettingPanel::kAlertTag);
    Setting->offerShown = true;
    tapHint();
    EXPECT_EQ(at().deliveryCount(), 0);
    Setting->offerShown = false;
    tapHint();
    EXPECT_EQ(at().deliveryCount(), 1);
}

// ---- stages 2 to 5 ----

TEST_F(BridgeLevel, TruckDustAndPourStopAtTheDecksEndWhileTheLayerFillsOn) {
    play(kTruckTap);
    double tapped = now();
    tapHint();
    tc::ProgressTimer* bar = at().bars()[0];
    driver().step();
    EXPECT_TRUE(at().dust()->isActive());
    EXPECT_EQ(at().wheelMode(), 2);
    EXPECT_EQ(loopingSounds(), 2);
    runUntil(tapped + 3.5 - kStep);
    EXPECT_TRUE(at().dust()->isActive());
    driver().step(2);
    EXPECT_FALSE(at().dust()->isActive());
    EXPECT_EQ(loopingSounds(), 1);  // the engine drives on
    EXPECT_NEAR(bar->getPercentage(), 100 * 3.5 / 4.2, 100 * 2 * kStep / 4.2);
    runUntil(tapped + 4.2 + kStep);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    ASSERT_TRUE(untilHint());
    EXPECT_EQ(loopingSounds(), 0);
    EXPECT_EQ(at().mixer()->getOpacity(), 255);
}

TEST_F(BridgeLevel, MixerPoursFromTwoToSixPointFourSecondsAndDrivesOnSilently) {
    play(kMixerTap);
    double tapped = now();
    tapHint();
    EXPECT_EQ(loopingSounds(), 1);
    runUntil(tapped + 2 + kStep);
    EXPECT_TRUE(at().crude()->isActive());
    EXPECT_EQ(loopingSounds(), 2);
    EXPECT_EQ(played("oil (2).mp3"), 1);
    runUntil(tapped + 6.4 + kStep);
    EXPECT_FALSE(at().crude()->isActive());
    EXPECT_EQ(loopingSounds(), 0);
    EXPECT_FLOAT_EQ(at().bars()[1]->getPercentage(), 100);
    EXPECT_GT(at().mixerHolder()->getNumberOfRunningActions(), 0u);
}

TEST_F(BridgeLevel, AfterTheRollersDriveNoSoundIsLeftPlaying) {
    play(kRollerTap);
    double tapped = now();
    // Sounds a machine might have left running.
    director().audio().playEffect("dumper_truck.mp3", true);
    director().audio().playEffect("oil (2).mp3", true);
    tapHint();
    runUntil(tapped + 7 + kStep);
    EXPECT_TRUE(driver().audio().liveEffects().empty());
    EXPECT_FLOAT_EQ(at().bars()[2]->getPercentage(), 100);
    EXPECT_NEAR(at().rollerHolder()->getPositionX(), 1215 * scaleX, 1e-2);
}

// The painter is at 255 from the start and comes down with no hint on it: until it has arrived
// a tap on it starts nothing, so its painting cannot run twice.
TEST_F(BridgeLevel, ThePainterTakesNoTapUntilItHasComeDown) {
    play(kRollerTap);
    tapHint();
    ASSERT_TRUE(untilHint() && at().painter()->getOpacity() == 255);
    EXPECT_TRUE(near(at().hand()->getPosition(), plain(588, 470)));
    // Replay its descent and tap it halfway.
    at().hand()->setPosition(kit::kParkedHand, kit::kParkedHand);
    at().painter()->setPosition(plain(525, 1473));
    at().painterComesDown();
    driver().advance(1.2);
    driver().tap(middleOf(at().painter()));
    EXPECT_EQ(played("color_applier.mp3"), 0);
    ASSERT_TRUE(untilHint());
    tapHint();
    EXPECT_EQ(played("color_applier.mp3"), 1);
    EXPECT_EQ(at().painter()->getOpacity(), 254);
}

// ---- the angle piece ----

class BridgeAnglePiece : public BridgeLevel {
protected:
    void SetUp() override {
        BridgeLevel::SetUp();
        play(kPainterTap + 1);
    }
    tc::Vec2 pieceOnScreen() { return onScreen(at().piece()->getPosition()); }
    tc::Vec2 pieceHome() { return plain(666, 654); }
};

TEST_F(BridgeAnglePiece, WaitsWithTheHintFiftyUnitsBelowIt) {
    EXPECT_TRUE(near(at().piece()->getPosition(), pieceHome()));
    EXPECT_TRUE(near(at().hand()->getPosition(), pieceHome() - tc::Vec2(0, 50 * scaleY)));
    EXPECT_EQ(loopingSounds(), 0);
    EXPECT_FLOAT_EQ(at().bars()[3]->getPercentage(), 100);
}

// Picked up, the piece stays under the finger (the world layer stands 130 units to the left).
TEST_F(BridgeAnglePiece, StaysUnderTheFingerWhileDragged) {
    tc::Vec2 at0 = pieceOnScreen() + tc::Vec2(20, -10);
    driver().touchDown(at0);
    ASSERT_TRUE(at().dragging());
    EXPECT_FALSE(handShown());
    EXPECT_TRUE(at().upperTarget()->isVisible());
    EXPECT_EQ(at().upperTarget()->getOpacity(), 150);
    EXPECT_TRUE(near(pieceOnScreen(), at0));
    driver().touchMove(at0 + tc::Vec2(40, 30));
    EXPECT_TRUE(near(pieceOnScreen(), at0 + tc::Vec2(40, 30)));
}

TEST_F(BridgeAnglePiece, ReleaseAwayFromTheOutlineSendsItBackAndTheNextDragShowsTheSameOutline) {
    tc::Vec2 from = pieceOnScreen();
    driver().touchDown(from);
    driver().touchMove(from + tc::Vec2(150, 60));
    driver().touchUp(from + tc::Vec2(150, 60));
    EXPECT_FALSE(at().dragging());
    EXPECT_FALSE(at().upperTarget()->isVisible());
    EXPECT_FALSE(gateOpen());
    driver().advance(0.4);
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(handShown());
    driver().advance(0.1);
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(near(at().piece()->getPosition(), pieceHome()));
    EXPECT_TRUE(near(at().hand()->getPosition(), pieceHome() - tc::Vec2(0, 50 * scaleY)));
    EXPECT_EQ(at().anglesPlaced(), 0);
    driver().touchDown(pieceOnScreen());
    EXPECT_TRUE(at().dragging());
    EXPECT_TRUE(at().upperTarget()->isVisible());
}

TEST_F(BridgeAnglePiece, ASnapDropsThePieceAtOnceAndTheRestOfTheGestureDoesNothing) {
    newEffects();
    tc::Vec2 from = pieceOnScreen();
    tc::Vec2 to = onScreen(at().upperTarget()->getPosition());
    driver().touchDown(from);
    for (int i = 1; i <= 20 && at().dragging(); ++i)
        driver().touchMove(from + (to - from) * (static_cast<float>(i) / 20));
    ASSERT_FALSE(at().dragging());
    EXPECT_EQ(at().anglesPlaced(), 1);
    EXPECT_EQ(at().upperTarget()->getOpacity(), 255);
    EXPECT_TRUE(at().upperTarget()->isVisible());
    EXPECT_FALSE(gateOpen());
    auto effects = newEffects();
    EXPECT_EQ(effects.front(), "particle.mp3");
    EXPECT_EQ(effects.size(), 2u);  // and a praise voice
    // The finger goes on moving and lets go: nothing follows it.
    driver().touchMove(to + tc::Vec2(0, -200));
    driver().touchUp(to + tc::Vec2(0, -200));
    EXPECT_EQ(at().anglesPlaced(), 1);
    EXPECT_GT(at().piece()->getPositionY(), 1000 * scaleY);
    EXPECT_TRUE(at().upperTarget()->isVisible());
    // The next piece comes down with the hint exactly on it.
    ASSERT_TRUE(untilHint());
    EXPECT_TRUE(near(at().piece()->getPosition(), pieceHome()));
    EXPECT_TRUE(near(at().hand()->getPosition(), pieceHome()));
    EXPECT_TRUE(gateOpen());
}

TEST_F(BridgeAnglePiece, TheSecondDropOpensTheOfferTwoSecondsLaterAndTheHintStaysAway) {
    ASSERT_GE(dragAnglePiece(), 0);
    ASSERT_TRUE(untilHint());
    driver().touchDown(pieceOnScreen());
    EXPECT_TRUE(at().lowerTarget()->isVisible());
    driver().touchUp(pieceOnScreen());
    driver().advance(0.6);
    double dropped = dragAnglePiece();
    ASSERT_GE(dropped, 0);
    EXPECT_EQ(at().anglesPlaced(), 111);
    EXPECT_FALSE(at().piece()->isVisible());
    EXPECT_EQ(at().lowerTarget()->getOpacity(), 255);
    // Touches come back after 1.5 s; one on the hidden piece picks nothing up.
    runUntil(dropped + 1.6);
    driver().touchDown(onScreen(at().piece()->getPosition()));
    EXPECT_FALSE(at().dragging());
    driver().touchUp(onScreen(at().piece()->getPosition()));
    runUntil(dropped + 2 - kStep);
    EXPECT_FALSE(offerShown());
    driver().step(2);
    EXPECT_TRUE(offerShown());
    EXPECT_FALSE(handShown());
}

}  // namespace
}  // namespace game::test
