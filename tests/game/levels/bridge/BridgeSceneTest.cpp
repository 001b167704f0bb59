// The bridge level: the scene as built, the right-anchored mapping on a wide screen, the intro,
// the wheels, and the crane's five deliveries (one new piece each, the loads sliding in, the tap
// during the third delivery's return).
#include <gtest/gtest.h>

#include "engine/scene/Menu.h"
#include "game/app/Screens.h"
#include "levels/bridge/BridgeLevelFixture.h"

namespace game::test {
namespace {

// Checks the level as built, then moves the clock through the intro and the crane's five
// deliveries. The fixture opens the level and gives access to its nodes; tests wait for a hint,
// tap where the hand points and compare positions, sounds and opacity with the times in kDelivery.
// A machine's opacity doubles as its state: 255 while it takes a tap, 254 once the tap is taken.
// One wheel owner and one wheel mode serve all the machines, so only one machine's wheels turn at
// a time.
TEST_F(BridgeLevel, SceneStartsWithNothingTappableAndThePanelOnTop) {
    ASSERT_NE(Setting, nullptr);
    EXPECT_EQ(Setting->getParent(), at().l);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
    EXPECT_EQ(driver().host().calls, (std::vector<std::string>{"hideAd"}));
    EXPECT_FALSE(Setting->pauseButton->isVisible());
    EXPECT_EQ(at().world()->getPosition(), tc::Vec2(-130, 0));
    EXPECT_EQ(tappableThings(), 0);
    // The painter has full opacity from the start, but tappableThings looks at the four machines
    // only, so the count above is still 0.
    EXPECT_EQ(at().painter()->getOpacity(), 255);
    EXPECT_EQ(at().crane()->getCurrentAnimationName(1), "crane_vibrate_ani");
    EXPECT_EQ(at().truck()->getCurrentAnimationName(1), "dumper_vibrate_concreate_4");
    EXPECT_EQ(at().mixer()->getCurrentAnimationName(1), "concreate_vibrate");
    EXPECT_EQ(at().roller()->getCurrentAnimationName(1), "road_rollder_vibration");
    EXPECT_FLOAT_EQ(at().crane()->getScaleX(), 0.8f);
    for (tc::Sprite* h :
         {at().craneHolder(), at().truckHolder(), at().mixerHolder(), at().rollerHolder()})
        EXPECT_EQ(h->getOpacity(), 0);
    EXPECT_FALSE(at().hand()->isVisible());
    for (tc::Sprite* piece : at().cranePieces()) EXPECT_FALSE(piece->isVisible());
    for (tc::Sprite* target : {at().upperTarget(), at().lowerTarget()}) {
        EXPECT_FALSE(target->isVisible());
        EXPECT_EQ(target->getOpacity(), 150);
    }
    // The first concrete layer grows from the right, the others from the left, sideways only.
    std::vector<float> from;
    for (tc::ProgressTimer* bar : at().bars()) {
        from.push_back(bar->getMidpoint().x);
        EXPECT_EQ(bar->getBarChangeRate(), tc::Vec2(1, 0));
        EXPECT_EQ(bar->getPercentage(), 0);
    }
    EXPECT_EQ(from, (std::vector<float>{1, 0, 0, 0}));
    EXPECT_EQ(at().craneLoad()->getFileName(), "bridge_piller.png");

    // Drawing order: by z-order, then by creation.
    std::vector<tc::Node*> created = at().worldInCreationOrder();
    // Children with equal z draw in this order, so a changed order of creation can alter the
    // picture even when every z stays the same.
    EXPECT_EQ(at().world()->getChildren(), created);
    std::vector<int> z;
    // The values pair by index with the created list: the hand is on top at 10, the truck's holder
    // and the crane's load at 5, the angle piece and lower outline at 4. The white line shares 0
    // with the concrete bars and covers them by being created later.
    for (tc::Node* n : created) z.push_back(n->getLocalZOrder());
    EXPECT_EQ(
        z, (std::vector<int>{0, 10, 2, 2, 5, 0, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 4, 4}));
}

// Gets the level through SiteScene, by its site number, instead of through openLevel.
TEST_F(BridgeLevel, SiteThreeOfTheSiteSelectionOpensThisLevel) {
    driver().runScene(SiteScene(3));
    EXPECT_EQ(screenName(), "bridge");
}

class WideBridgeLevel : public BridgeLevel {
protected:
    WideBridgeLevel() : BridgeLevel({1366, 768}) {}
};

TEST_F(WideBridgeLevel, RightAnchoredPositionsKeepTheirDistanceFromTheMiddle) {
    EXPECT_FLOAT_EQ(scaleX, 1.333984375f);
    EXPECT_FLOAT_EQ(minscale, 1);
    // The shift is 256.5, so design x 768 lands on 1024.5, exactly where plain scaling (768 *
    // 1.333984375) puts it. The right pillar at 1036.5 is 780 + 256.5, still 12 from that middle;
    // plain scaling would stretch the 12 to about 16.
    EXPECT_NEAR(at().rightShift(), 0.333984375 * 768, 1e-3);
    // The right pillar is right-anchored, the left one plain.
    EXPECT_NEAR(at().cranePieces()[0]->getPositionX(), 1036.5, 1e-3);
    EXPECT_NEAR(at().cranePieces()[1]->getPositionX(), 562 * 1.333984375, 1e-3);
    EXPECT_NEAR(at().world()->getPositionX(), -130 * 1.333984375, 1e-3);
    // Only the width follows the wide screen; the height keeps its 0.65.
    EXPECT_FLOAT_EQ(at().truckHolder()->getScaleX(), 0.65f * 1.333984375f);
    EXPECT_FLOAT_EQ(at().truckHolder()->getScaleY(), 0.65f);
}

TEST_F(BridgeLevel, IntroDrivesTheCraneInAndOffersItsFirstTapAtThreeSeconds) {
    driver().step();
    EXPECT_EQ(at().wheelOwner(), "Crane");
    EXPECT_EQ(at().wheelMode(), 1);
    // The extra step is for the frame that carries the drive past its end at 2.5 s.
    runUntil(start_ + 2.5 + kStep);
    EXPECT_TRUE(near(at().craneHolder()->getPosition(), plain(255, 501)));
    EXPECT_EQ(at().wheelMode(), 0);
    // Stopping also turns the wheels back to angle 0.
    EXPECT_FLOAT_EQ(at().wheelsOf("Crane")[0]->getRotation(), 0);
    ASSERT_TRUE(untilHint());
    EXPECT_NEAR(sinceStart(), kIntroSeconds, kStep + 1e-6);
    EXPECT_EQ(at().crane()->getOpacity(), 255);
    EXPECT_TRUE(near(at().hand()->getPosition(), plain(515, 600)));
    // The load slides in only after the hint is up, so it needs this second to reach its place.
    driver().advance(1);
    EXPECT_TRUE(near(at().craneLoad()->getPosition(), plain(1034, 419)));
}

TEST_F(BridgeLevel, OnlyTheNamedMachinesWheelsTurnAndTheOthersKeepTheirAngle) {
    driver().advance(1.2);  // the crane is driving in
    float angle = at().wheelsOf("Crane")[2]->getRotation();
    EXPECT_GT(angle, 0);
    driver().step(3);
    // Mode 1 adds 5 degrees a step, so three steps make 15.
    EXPECT_FLOAT_EQ(at().wheelsOf("Crane")[2]->getRotation(), angle + 15);
    at().wheelOwner() = "Truk";
    at().wheelMode() = 2;
    driver().step(2);
    EXPECT_FLOAT_EQ(at().wheelsOf("Crane")[0]->getRotation(), angle + 15);
    // The angle is shared between machines: the truck's wheel takes over at angle + 15, and mode 2
    // takes off 5 degrees in each of two steps, leaving angle + 5. The crane's wheel keeps the
    // last angle it was given.
    EXPECT_FLOAT_EQ(at().wheelsOf("Truk")[1]->getRotation(), angle + 5);
    at().wheelOwner() = "Cocrate";
    at().wheelMode() = 7;
    driver().step();
    // Mode 7 is neither of the turning modes, so the mixer's wheel does not pick up the shared
    // angle.
    EXPECT_FLOAT_EQ(at().wheelsOf("Cocrate")[2]->getRotation(), 0);
    EXPECT_FLOAT_EQ(at().wheelsOf("Truk")[1]->getRotation(), angle + 5);
}

// ---- the crane's deliveries ----

class BridgeCrane : public BridgeLevel {
protected:
    void SetUp() override {
        BridgeLevel::SetUp();
        ASSERT_TRUE(untilHint());
        driver().advance(1);  // the first load has slid in
    }
    int piecesShown() {
        int n = 0;
        for (tc::Sprite* p : at().cranePieces()) n += p->isVisible();
        return n;
    }
};

TEST_F(BridgeCrane, EachSetStepShowsExactlyOneNewPieceAndSlidesTheNextLoadIn) {
    const std::vector<std::string> loads = {"bridge_piller.png", "bridge_piller.png",
                                            "bridge_cement.png", "bridge_cement.png",
                                            "bridge_cement.png"};
    // Design height at which the next load comes to rest after set step k: 419 for the second
    // pillar, 389 for the deck pieces. The last entry is never read, as the loop breaks at k = 4.
    const float pickY[5] = {419, 389, 389, 389, 0};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(at().craneLoad()->getFileName(), loads[static_cast<size_t>(k)]);
        // Drops the sounds recorded so far, so the next read holds only those of this tap.
        newEffects();
        double tapped = now();
        tapHint();
        EXPECT_EQ(at().deliveryCount(), k + 1);
        EXPECT_EQ(newEffects(), (std::vector<std::string>{"playSound.mp3", "crane.mp3"}));
        EXPECT_EQ(at().crane()->getOpacity(), 254);
        EXPECT_FALSE(handShown());
        // Until the set step: nothing new, the load taken off screen and hidden.
        runUntil(tapped + kDelivery[k] - kStep);
        EXPECT_EQ(piecesShown(), k);
        EXPECT_FALSE(at().craneLoad()->isVisible());
        EXPECT_GT(at().craneLoad()->getPositionX(), 1500 * scaleX);
        EXPECT_EQ(newEffects(), (std::vector<std::string>{"crane.mp3"}));
        driver().step(2);
        EXPECT_EQ(piecesShown(), k + 1);
        EXPECT_TRUE(at().cranePieces()[static_cast<size_t>(k)]->isVisible());
        // The fifth piece has no load after it, so the checks for a new hint and load do not
        // apply.
        if (k == 4) break;
        EXPECT_TRUE(handShown());
        EXPECT_EQ(at().crane()->getOpacity(), 255);
        EXPECT_TRUE(at().craneLoad()->isVisible());
        driver().advance(1);
        EXPECT_TRUE(near(at().craneLoad()->getPosition(), plain(1034, pickY[k])));
    }
    // The last set step: no new load, the crane stays untappable and drives away.
    EXPECT_FALSE(at().craneLoad()->isVisible());
    EXPECT_EQ(at().crane()->getOpacity(), 254);
    EXPECT_FALSE(handShown());
    EXPECT_EQ(at().wheelMode(), 2);
    driver().advance(5);
    EXPECT_TRUE(near(at().craneHolder()->getPosition(), plain(-455, 501)));
    EXPECT_EQ(at().wheelOwner(), "Truk");
    // The load is parked 500 units right of its pick-up place, back at the pillar's height.
    EXPECT_TRUE(near(at().craneLoad()->getPosition(), plain(1534, 419)));
    // The truck's drive takes 8 s once the crane is gone; the 0.1 leaves room for step rounding.
    EXPECT_TRUE(untilHint(8.1));
    EXPECT_EQ(at().truck()->getOpacity(), 255);
}

TEST_F(BridgeCrane, SwingsPlayOnTrackOneAndTheHolderMovesDuringTheThirdsSetSwing) {
    play(2);
    double tapped = now();
    tapHint();
    EXPECT_EQ(at().crane()->getCurrentAnimationName(1), "01_crane_right_move_1");
    // The first swing lasts 0.5 + 0.5 s. The set swing then starts, and the holder rolls from x
    // 255 to 340 during its first animation, which is why the wheels turn forward for just that
    // second.
    runUntil(tapped + 1.0 + kStep);
    EXPECT_EQ(at().crane()->getCurrentAnimationName(1), "04_crane_left_move_1");
    EXPECT_EQ(at().wheelMode(), 1);
    runUntil(tapped + 1.0 + kThirdSetSwing + kStep);
    EXPECT_TRUE(near(at().craneHolder()->getPosition(), plain(340, 501)));
    EXPECT_EQ(at().wheelMode(), 0);
}

// The crane takes its next tap as it starts back from the third piece; the fourth delivery
// begins while the holder still rolls home.
TEST_F(BridgeCrane, ATapDuringTheThirdReturnStartsTheFourthDelivery) {
    play(3);
    EXPECT_EQ(at().wheelMode(), 2);
    EXPECT_GT(at().craneHolder()->getNumberOfRunningActions(), 0u);
    driver().advance(0.25);
    tapHint();
    EXPECT_EQ(at().deliveryCount(), 4);
    EXPECT_EQ(at().crane()->getCurrentAnimationName(1), "07_crane_right_move_2");
    // At 0.55 s after the hint the holder is home, so the tap at 0.25 s neither stopped nor
    // restarted its way back.
    driver().advance(0.3);
    EXPECT_TRUE(near(at().craneHolder()->getPosition(), plain(255, 501)));
    EXPECT_EQ(at().wheelMode(), 0);
}

TEST_F(BridgeCrane, TapsOnTheCraneDuringADeliveryDoNothing) {
    tc::Vec2 crane = middleOf(at().crane());
    tapHint();
    // The waits add up: the taps fall at 0.1, 0.9 and 2.3 s.
    for (double t : {0.1, 0.8, 1.4}) {  // the set step comes at 2.5 s
        driver().advance(t);
        driver().tap(crane);
        EXPECT_EQ(at().deliveryCount(), 1);
    }
    // The click belongs to an accepted tap, so a single one shows that the three later taps were
    // ignored entirely.
    EXPECT_EQ(played("playSound.mp3"), 1);
}

}  // namespace
}  // namespace game::test
