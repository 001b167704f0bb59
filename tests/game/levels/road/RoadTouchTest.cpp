// The road level's touches: taps that must not count (before the intro ends, on a moving
// truck, on a scooping excavator, under the exit question or the offer), the hit order, the
// three-scoop load, and the bucket drag with its early release and its drop.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/panel/SettingPanel.h"
#include "levels/road/RoadLevelFixture.h"

namespace game::test {
namespace {

class RoadTouch : public RoadLevel {
protected:
    // The middle of a skeleton's box, on the screen.
    tc::Vec2 middleOf(tc::SkeletonAnimation* machine) {
        return machine->getParent()->convertToWorldSpace(machine->getBoundingBox().center());
    }
    int played(const std::string& file) {
        auto e = allEffects();
        return static_cast<int>(std::count(e.begin(), e.end(), file));
    }
    bool gateOpen() { return level().screen->touchListener->isEnabled(); }
    tc::Vec2 bucketOnScreen() { return onScreen(level()->asphaltBucket->getPosition()); }
};

TEST_F(RoadTouch, TapsBeforeTheIntroEndsChangeNothing) {
    runUntil(start_ + 5);
    for (tc::SkeletonAnimation* m : {level()->truck, level()->excavator}) driver().tap(middleOf(m));
    EXPECT_EQ(played("playSound.mp3"), 0);
    EXPECT_EQ(tappableMachines(), 0);
    EXPECT_EQ(level()->truckTaps, 0);
    EXPECT_EQ(played("sand_concreate_pick.mp3"), 0);
}

TEST_F(RoadTouch, ALoadIsThreeScoopsAndTheExcavatorIgnoresTapsMeanwhile) {
    ASSERT_TRUE(untilHint());
    tapHint();
    EXPECT_EQ(played("playSound.mp3"), 1);
    EXPECT_EQ(level()->excavator->getOpacity(), 254);
    // Each change of the count, and whether the truck was tappable right then.
    std::vector<std::pair<int, bool>> counts = {{level()->loadCount, false}};
    for (int i = 0; i < 25 * 60 && !handShown(); ++i) {
        if (i == 60) driver().tap(middleOf(level()->excavator));  // ignored
        driver().step();
        if (level()->loadCount != counts.back().first)
            counts.push_back({level()->loadCount, level()->truck->getOpacity() == 255});
    }
    ASSERT_TRUE(handShown());
    using C = std::pair<int, bool>;
    EXPECT_EQ(counts, (std::vector<C>{{0, false}, {1, false}, {2, false}, {3, false}, {0, true}}));
    EXPECT_EQ(level()->truck->getOpacity(), 255);
    EXPECT_EQ(played("sand_concreate_pick.mp3"), 3);
    EXPECT_EQ(played("sand_concreate_pour.mp3"), 3);
    EXPECT_EQ(played("playSound.mp3"), 1);
}

TEST_F(RoadTouch, TapsOnTheMovingTruckAreIgnored) {
    play(1);  // the loaded truck waits at the excavator
    double tapped = now();
    tapHint();
    ASSERT_EQ(level()->truckTaps, 1);
    for (double t : {1.0, 3.0, 6.5}) {
        runUntil(tapped + t);
        driver().tap(middleOf(level()->truck));
    }
    EXPECT_EQ(level()->truckTaps, 1);
    EXPECT_EQ(played("playSound.mp3"), 2);  // the excavator and the first truck tap
    ASSERT_TRUE(untilHint());
    tapHint();
    EXPECT_EQ(level()->truckTaps, 2);
}

TEST_F(RoadTouch, OverlappingTappableMachinesGoToTheTruckFirstAndTheTableEnds) {
    ASSERT_TRUE(untilHint());
    auto l = level();
    // Put the tappable truck over the tappable excavator.
    l->truckHolder->stopAllActions();
    l->truckHolder->setPosition(l->excavatorHolder->getPosition());
    l->truck->setOpacity(255);
    l->truckTaps = 12;  // past the last trip: the tap counts but starts nothing
    driver().tap(middleOf(l->excavator));
    EXPECT_EQ(l->truckTaps, 13);
    EXPECT_EQ(l->truck->getOpacity(), 254);
    EXPECT_EQ(l->excavator->getOpacity(), 255);
    EXPECT_EQ(l->truckHolder->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(played("sand_concreate_pick.mp3"), 0);
}

TEST_F(RoadTouch, ExitQuestionAndOfferKeepTheLevelFromTakingTaps) {
    ASSERT_TRUE(untilHint());
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    tapHint();
    EXPECT_EQ(level()->excavator->getOpacity(), 255);
    Setting->removeChildByTag(SettingPanel::kAlertTag);
    Setting->offerShown = true;
    tapHint();
    EXPECT_EQ(level()->excavator->getOpacity(), 255);
    Setting->offerShown = false;
    tapHint();
    EXPECT_EQ(level()->excavator->getOpacity(), 254);
    EXPECT_EQ(played("sand_concreate_pick.mp3"), 1);
}

// ---- the bucket ----

class Bucket : public RoadTouch {
protected:
    void SetUp() override {
        RoadTouch::SetUp();
        play(kBeforeBucket + 1);
        ASSERT_TRUE(bucketReady());
    }
};

TEST_F(Bucket, OnlyTheBucketReactsUntilThePourHasEnded) {
    int taps = played("playSound.mp3");
    driver().tap(middleOf(level()->mixer));
    EXPECT_EQ(played("playSound.mp3"), taps);
    EXPECT_EQ(level()->mixer->getOpacity(), 254);
}

TEST_F(Bucket, EarlyReleaseHopsBackAndBlocksTouchesForHalfASecond) {
    tc::Vec2 at = bucketOnScreen();
    driver().touchDown(at);
    ASSERT_TRUE(level()->dragging);
    tc::Vec2 hint = level().screen->midAnchored(389, 708);
    EXPECT_NEAR(level()->dragHand->getPositionX(), hint.x, 1e-3);
    driver().touchMove(at + tc::Vec2(40, 20));
    driver().touchUp(at + tc::Vec2(40, 20));
    EXPECT_FALSE(level()->dragging);
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(level()->dragHand->isVisible());
    driver().advance(0.25);
    driver().touchDown(bucketOnScreen());
    EXPECT_FALSE(level()->dragging);  // the gate is still off
    driver().touchUp(bucketOnScreen());
    driver().advance(0.25);
    EXPECT_TRUE(gateOpen());
    tc::Vec2 home = driver().design(201, 503);
    EXPECT_NEAR(level()->asphaltBucket->getPositionX(), home.x, 1e-2);
    EXPECT_NEAR(level()->asphaltBucket->getPositionY(), home.y, 1e-2);
    EXPECT_TRUE(level()->dragHand->isVisible());
    driver().touchDown(bucketOnScreen());
    EXPECT_TRUE(level()->dragging);
}

TEST_F(Bucket, DropBlocksTouchesForTwoAndAHalfSecondsAndSpendsTheBucket) {
    double droppedAt = dragBucket();
    ASSERT_FALSE(level()->dragging);
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(level()->dragHand->isVisible());
    EXPECT_FALSE(level()->bucketArmed);
    runUntil(droppedAt + 2.5 - kStep);
    EXPECT_FALSE(gateOpen());
    driver().step(2);
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(level()->asphaltPour->isVisible());
    // The pouring bucket, still half in the picture above the drop zone, cannot be taken again.
    driver().touchDown(bucketOnScreen() - tc::Vec2(0, 60));
    driver().touchMove(driver().design(400, 720));
    driver().touchUp(driver().design(400, 720));
    EXPECT_FALSE(level()->dragging);
    EXPECT_EQ(played("pour_milk.mp3"), 1);
    EXPECT_EQ(level()->mixer->getOpacity(), 254);
    runUntil(droppedAt + 4 + kStep);
    EXPECT_EQ(level()->mixer->getOpacity(), 255);
    EXPECT_EQ(loopingSounds(), 0);
}

}  // namespace
}  // namespace game::test
