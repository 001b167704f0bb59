// The road level: the scene as built, the coordinate mappings on a wide screen, the wheels,
// and a play-through on two screen sizes that follows the hint hand from the first tap to the
// mini-game offer, timing every stage and checking the level's state at the boundaries.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ProgressTimer.h"
#include "game/app/Screens.h"
#include "game/panel/SettingPanel.h"
#include "levels/road/RoadLevelFixture.h"

namespace game::test {
namespace {

TEST_F(RoadLevel, SceneStartsWithNothingTappableAndThePanelOnTop) {
    auto l = level();
    ASSERT_NE(Setting, nullptr);
    EXPECT_EQ(Setting->getParent(), l.screen);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
    EXPECT_EQ(driver().host().calls, (std::vector<std::string>{"hideAd"}));
    // The skeletons' opacity doubles as the tap flag: 255 means tappable, while 254 looks the same
    // but takes no tap. Changing a machine's opacity for looks would therefore change what the
    // player can tap.
    EXPECT_EQ(tappableMachines(), 0);
    EXPECT_EQ(l->linePainter->getOpacity(), 255);
    for (tc::Sprite* holder : {l->truckHolder, l->excavatorHolder, l->rollerHolder, l->mixerHolder})
        EXPECT_EQ(holder->getOpacity(), 0);
    EXPECT_EQ(l->truck->getCurrentAnimationName(1), "dumper_vibrate_ani");
    EXPECT_EQ(l->excavator->getCurrentAnimationName(1), "excavator_vibration_1");
    EXPECT_EQ(l->roller->getCurrentAnimationName(1), "road_rollder_vibration");
    EXPECT_EQ(l->mixer->getCurrentAnimationName(1), "concreate_vibrate");
    EXPECT_FALSE(l->tapHand->isVisible());
    EXPECT_FALSE(l->dragHand->isVisible());
    EXPECT_EQ(l->dragHand->getLocalZOrder(), 16);
    EXPECT_FLOAT_EQ(l->roadBar1->getMidpoint().x, 1);
    EXPECT_FLOAT_EQ(l->roadBar2->getMidpoint().x, 0);
    EXPECT_FLOAT_EQ(l->roadBar1->getBarChangeRate().y, 0);

    // The world draws in the order of creation within each z-order.
    std::vector<tc::Node*> expected = {
        l->roadBackground1, l->roadBackground2, l->truckHolder,   l->excavatorHolder,
        l->rollerHolder,    l->mixerHolder,     l->asphaltBucket, l->materialPile,
        l->materialFall,    l->roadDirt,        l->roadDent1,     l->roadDent2,
        l->sandRoadA,       l->sandRoadB,       l->dentSand1,     l->dentSand2,
        l->roadBar1,        l->roadBar2,        l->roadBar3,      l->roadBar4,
        l->linePainter,     l->roadLine,        l->tapHand};
    // The whole vector is compared, so an extra, missing or reordered child fails here. The
    // dragHand is absent from the list because it is not a direct child of the world layer.
    EXPECT_EQ(l->worldLayer->getChildren(), expected);
}

TEST_F(RoadLevel, SiteOneOfTheSiteSelectionOpensThisLevel) {
    driver().runScene(SiteScene(1));
    EXPECT_EQ(screenName(), "MakingRode");
}

TEST_F(RoadLevel, IntroParksTheTruckAndMakesTheExcavatorTappable) {
    newEffects();
    ASSERT_TRUE(untilHint());
    // The intro is 1.2 + 9 = 10.2 s. The hint is looked for between steps, so it may be seen up to
    // one step away from that time.
    EXPECT_NEAR(sinceStart(), kIntroSeconds, kStep + 1e-6);
    EXPECT_EQ(level()->excavator->getOpacity(), 255);
    EXPECT_EQ(level()->truckWheelMode, 0);
    // With the layer moved by -1540, the hand's x of 2432 below lands at 2432 - 1540 = 892 on the
    // 1024 wide screen.
    EXPECT_NEAR(level()->worldLayer->getPositionX(), -1540, 1e-3);
    tc::Vec2 hand = level()->tapHand->getPosition();
    EXPECT_NEAR(hand.x, 2432, 1e-3);
    EXPECT_NEAR(hand.y, 181, 1e-3);
    // The truck still has its last half second to go.
    EXPECT_GT(level()->truckHolder->getNumberOfRunningActions(), 0u);
    const auto& log = driver().audioLog();
    auto start = std::find_if(log.begin(), log.end(),
                              [](const auto& c) { return c.file == "dumper_truck.mp3"; });
    // This must be fatal, since the lines below dereference the iterator. The matching id at the
    // end then proves that the last audio call stopped this very engine loop and not some other
    // sound.
    ASSERT_NE(start, log.end());
    EXPECT_TRUE(start->loop);
    EXPECT_EQ(loopingSounds(), 0);
    EXPECT_EQ(log.back().op, "stopEffect");
    EXPECT_EQ(log.back().id, start->id);
}

TEST_F(RoadLevel, TruckWheelsTurnFiveDegreesAFrameAndOtherWheelsOnlyForTheirOwner) {
    auto l = level();
    // Only the difference over the next six steps is checked, 6 * 5 = 30 degrees, so the test does
    // not depend on the exact frame in which the wheels begin to turn.
    runUntil(start_ + 1.2 + 10 * kStep);
    int angle = l->truckWheelAngle;
    EXPECT_GT(angle, 0);
    driver().step(6);
    EXPECT_EQ(l->truckWheelAngle, angle + 30);
    EXPECT_FLOAT_EQ(l->truckWheels[2]->getRotation(), static_cast<float>(angle + 30));

    // Owner and mode are set by hand here, without playing up to a stage that would set them.
    // Three frames in mode 1 give 3 * 5 = 15 degrees.
    l->wheelOwner = "Exc";
    l->otherWheelMode = 1;
    driver().step(3);
    EXPECT_FLOAT_EQ(l->excavatorWheels[0]->getRotation(), 15);
    l->wheelOwner = "Rol";
    l->otherWheelMode = 2;
    driver().step(2);
    EXPECT_FLOAT_EQ(l->excavatorWheels[1]->getRotation(), 15);  // kept
    // The expected 5 is the excavator's 15 taken back by two frames of 5 degrees: mode 2 turns the
    // other way, and the angle carries over from one owner to the next.
    EXPECT_FLOAT_EQ(l->rollerBackWheel->getRotation(), 5);
    l->otherWheelMode = 0;
    driver().step();
    EXPECT_FLOAT_EQ(l->rollerFrontWheel->getRotation(), 0);
    // The mixer never owned the wheels in this test, so its own must still be at zero.
    EXPECT_FLOAT_EQ(l->mixerWheels[0]->getRotation(), 0);
}

// A view wider than the 1024 x 768 design: scaleX is 1366 / 1024 = 1.333984375 while the height
// fits exactly, so minscale stays 1 and the two axes differ.
class WideRoadLevel : public RoadLevel {
protected:
    WideRoadLevel() : RoadLevel({1366, 768}) {}
};

TEST_F(WideRoadLevel, RightAndMidAnchoredPositionsKeepTheirAnchorInPlace) {
    auto l = level();
    EXPECT_FLOAT_EQ(scaleX, 1.333984375f);
    EXPECT_FLOAT_EQ(minscale, 1);
    // A right-anchored x keeps its design value and adds the extra width at the anchor:
    // 0.333984375 * 1590 = 531.035, so 2322 becomes 2853.035. Scaling the whole value would give
    // about 3097 and pull the holder away from the artwork around it.
    EXPECT_NEAR(l->excavatorHolder->getPositionX(), 2853.03515625, 1e-3);
    EXPECT_NEAR(l->rightShift, 0.333984375 * 1590, 1e-3);
    EXPECT_NEAR(l.screen->midAnchored(298, 766).x, 298 + 0.333984375 * 673, 1e-3);
    EXPECT_NEAR(l->materialPile->getPositionX(), 2092 + 0.333984375 * 1590, 1e-3);
    // Plain positions scale as a whole; the roller's holder is even stretched per axis.
    EXPECT_NEAR(l->linePainter->getPositionX(), 1124 * 1.333984375, 1e-3);
    EXPECT_FLOAT_EQ(l->rollerHolder->getScaleX(), 1.333984375f);
    // The zone scales as a whole, like plain positions. Its design middle, 340 + 120 / 2 = 400, is
    // the x that dragBucket() aims for.
    tc::Rect zone = l.screen->dropZone();
    EXPECT_NEAR(zone.origin.x, 340 * 1.333984375, 1e-3);
    EXPECT_NEAR(zone.size.width, 120 * 1.333984375, 1e-3);
}

// ---- the play-through ----

class PlayThrough : public RoadLevel, public ::testing::WithParamInterface<tc::Size> {
protected:
    // GetParam() may be used this early because googletest sets the parameter before it constructs
    // the fixture.
    PlayThrough() : RoadLevel(GetParam()) {}

    // Every hint: one thing to do (a machine, the bucket or the painter), on screen, and no
    // machine sound left over. `next` is the stage the hint asks for.
    void expectOneThingToDo(size_t next) {
        SCOPED_TRACE(next == 0 ? "1 intro" : kScript[next - 1].name);
        EXPECT_EQ(loopingSounds(), 0);
        // The painter has full opacity from the start of the level, so opacity cannot tell when
        // its turn comes. It is counted by stage instead, and at the last stage the machines and
        // the bucket must then add up to zero.
        int painter = next == kStageCount - 1 ? 1 : 0;
        EXPECT_EQ(tappableMachines() + (bucketReady() ? 1 : 0) + painter, 1);
        // The bucket stage shows dragHand and not tapHand, so there is no tap point to check then.
        if (handShown()) {
            tc::Vec2 p = onScreen(level()->tapHand->getPosition());
            EXPECT_TRUE(p.x > 0 && p.x < view_.width && p.y > 0 && p.y < view_.height)
                << p.x << ", " << p.y;
            expectHintOnTheTappable(p);
        }
    }
    // The hand's point (on the screen) lies on what may be tapped: the drawn box of the
    // tappable machine, or the painter.
    void expectHintOnTheTappable(tc::Vec2 hint) {
        auto l = level();
        tc::Node* target = l->linePainter;
        for (tc::SkeletonAnimation* m : {l->truck, l->excavator, l->roller, l->mixer})
            if (m->getOpacity() == MakingRode::kTappable) target = m;
        // A bounding box is given in the coordinates of the node's parent, and the machines hang
        // in holders with a position and scale of their own. The screen point has to go into that
        // same space before the two can be compared.
        tc::Vec2 local = target->getParent()->convertToNodeSpace(hint);
        tc::Rect box = target->getBoundingBox();
        EXPECT_TRUE(box.containsPoint(local))
            << "hint at " << local.x << ", " << local.y << " beside the box " << box.minX() << ".."
            << box.maxX() << " x " << box.minY() << ".." << box.maxY();
    }
    // `stage` is the index of the row just finished, checked at the moment the next hint shows.
    // Row names run ahead of the index: index 0 is "2 sand load".
    void expectStateAfter(size_t stage) {
        auto l = level();
        SCOPED_TRACE(kScript[stage].name);
        if (stage == kBeforeConcrete) {  // the earthworks are done
            // The ten taps so far split into two on the excavator, six on the truck (three per
            // sand load) and two on the roller. The load count is back at 0 because the third
            // scoop's count is cleared when the truck becomes tappable.
            EXPECT_EQ(l->truckTaps, 6);
            EXPECT_EQ(l->rollerTaps, 2);
            EXPECT_EQ(l->loadCount, 0);
            EXPECT_TRUE(l->concreteMode);
            EXPECT_EQ(l->sandRoadA->getOpacity(), 0);
            EXPECT_EQ(l->sandRoadB->getOpacity(), 0);
            EXPECT_EQ(l->dentSand1->getOpacity(), 255);
            EXPECT_EQ(l->dentSand2->getOpacity(), 255);
            EXPECT_EQ(l->excavator->getOpacity(), 255);
            EXPECT_EQ(l->materialPile->getFileName(), "road_concreate1.png");
            EXPECT_EQ(l->materialFall->getFileName(), "road_concreate_fall.png");
        }
        if (stage == 0 || stage == 5) {
            EXPECT_EQ(l->truck->getCurrentAnimationName(1), "dumper_vibrate_sand_4");
        }
        if (stage == 10 || stage == 14) {
            EXPECT_EQ(l->truck->getCurrentAnimationName(1), "dumper_vibrate_concreate_4");
            EXPECT_EQ(l->excavator->getCurrentAnimationName(1), "excavator_vibration_1");
        }
        if (stage == 13) {
            // The first concrete pour fills the bar to 40 %, and the second, checked at stage 17,
            // completes it.
            EXPECT_NEAR(l->roadBar1->getPercentage(), 40, 1e-3);
        }
        if (stage == 17) {
            EXPECT_NEAR(l->roadBar1->getPercentage(), 100, 1e-3);
            EXPECT_EQ(l->truckTaps, 12);
        }
        if (stage == kBeforeBucket) {
            EXPECT_EQ(l->wheelOwner, "OilT");
            tc::Vec2 hint = l->asphaltBucket->getPosition() + tc::Vec2(0, 100 * scaleY);
            // The hand may sway up to 10 units in height around its hint point, while its x has to
            // match.
            EXPECT_NEAR(l->dragHand->getPositionY(), hint.y, 10 + 1e-3);
            EXPECT_NEAR(l->dragHand->getPositionX(), hint.x, 1e-3);
        }
        // The player taps the truck as soon as it may be tapped, while the camera is still on
        // its way; the next camera move still ends exactly at its own target.
        struct CameraStop {
            size_t stage;
            float x;
        };
        for (CameraStop c : {CameraStop{2, -540}, CameraStop{7, -1040}, CameraStop{12, -1640},
                             CameraStop{16, -1140}})
            if (stage == c.stage) {
                // For example, -540 becomes -720.35 on the 1366 wide screen. A camera move that
                // started from wherever the interrupted one stood and went by a fixed distance
                // would miss this value.
                EXPECT_NEAR(l->worldLayer->getPositionX(), c.x * scaleX, 1e-2);
            }
        if (stage == kBeforePaint) {
            EXPECT_FALSE(l->roadBar1->isVisible());
            EXPECT_FALSE(l->roadBar2->isVisible());
            EXPECT_NEAR(l->roadBar3->getPercentage(), 100, 1e-3);
            EXPECT_NEAR(l->worldLayer->getPositionX(), -950 * scaleX, 1e-2);
        }
    }
};

TEST_P(PlayThrough, FollowingTheHintsReachesTheOfferWithEveryStageOnTime) {
    ASSERT_TRUE(untilHint());
    expectOneThingToDo(0);
    for (size_t i = 0; i < kStageCount; ++i) {
        const ScriptStage& s = kScript[i];
        // A tap is timed from before it is sent. A drag takes many moves, so its clock starts at
        // the move that dropped the bucket, which dragBucket() returns.
        double answeredAt = now();
        if (s.answer == Answer::Tap)
            tapHint();
        else
            answeredAt = dragBucket();
        ASSERT_TRUE(untilHint()) << s.name;
        double expected = s.seconds;
        // A stage may not end early and may end at most one step late. The 7 s drive down to the
        // road, for instance, must show its next hint between 7 s and 7 s plus a step.
        EXPECT_GE(now() - answeredAt, expected - 1e-6) << s.name;
        EXPECT_LE(now() - answeredAt, expected + kStep + 1e-6) << s.name;
        // After the last row the wait ends with the offer and not with a hint, so nothing is left
        // to tap.
        if (i + 1 < kStageCount) expectOneThingToDo(i + 1);
        expectStateAfter(i);
    }
    // The offer: the painter is still at work and the last bar at 95 %.
    ASSERT_TRUE(Setting->offerShown);
    // The last stage lasts 9.5 s, and 95 % fits an even fill over 10 s. The tolerance leaves room
    // for the step in which the offer is noticed.
    EXPECT_NEAR(level()->roadBar4->getPercentage(), 95, 0.3);
    EXPECT_GT(level()->linePainter->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(level()->linePainter->getOpacity(), 254);
    // Touches under the offer leave the level alone.
    tc::Vec2 bucket = level()->asphaltBucket->getPosition();
    driver().tap(onScreen(level()->linePainter->getPosition()));
    EXPECT_EQ(level()->asphaltBucket->getPosition(), bucket);
    // Twelve is the total reached with the second concrete pour, so no tap since then has counted
    // for the truck.
    EXPECT_EQ(level()->truckTaps, 12);
}

// The two 4:3 sizes scale evenly, by 1 and by 2, so anchored positions get no shift. The others
// are wider than the design, and 1136 x 640 is also the one whose height shrinks, to 640 / 768 =
// 0.83.
INSTANTIATE_TEST_SUITE_P(Screens, PlayThrough,
                         ::testing::Values(tc::Size{1024, 768}, tc::Size{1366, 768},
                                           tc::Size{2048, 1536}, tc::Size{1920, 1080},
                                           tc::Size{2340, 1080}, tc::Size{1136, 640}),
                         viewName);

}  // namespace
}  // namespace game::test
