// The wall level's scene as built and its first two stages: bricks laid strictly in slot order
// with the settle and its gate, a brick dropped short, then the five throws, right marks before
// left ones, and the trowel set aside to spread after the last.
#include "game/app/Screens.h"
#include "levels/wall/WallLevelFixture.h"

namespace game::test {
namespace {

TEST_F(WallLevel, StartsWithTheRightHalfStandingAndTheFirstHintHalfASecondLater) {
    WallBuildTestAccess l = w();
    EXPECT_EQ(Setting->getParent(), level_);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
    EXPECT_EQ(driver().host().calls, (std::vector<std::string>{"hideAd"}));
    EXPECT_EQ(l.stage(), 1);
    EXPECT_EQ(l.rightHalf()->getFileName(), "wall2_right6.png");
    EXPECT_EQ(l.leftHalf()->getFileName(), "wall2_left1.png");
    EXPECT_EQ(designOf(l.applier()), tc::Vec2(690, 290));
    EXPECT_TRUE(l.load()->isVisible());
    EXPECT_EQ(designOf(l.roller()), tc::Vec2(1933, 231));
    EXPECT_NEAR(designOf(l.grid()).y, 169 - 900, 1e-3);
    EXPECT_TRUE(l.cart()->isFlippedX());
    for (int i = 0; i < WallBuild::kSlots; ++i) {
        EXPECT_FALSE(l.marker(i)->isVisible());
        EXPECT_EQ(l.marker(i)->getOpacity(), 255);
    }
    for (tc::Sprite* s :
         {l.rightSplash(0), l.rightSplash(1), l.leftSplash(0), l.leftSplash(1), l.leftSplash(2)}) {
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->getOpacity(), 150);
    }
    for (tc::Sprite* s : {l.cementRight(), l.cementLeft(), l.paintRight(), l.paintLeft()})
        EXPECT_EQ(s->getOpacity(), 0);
    // Pile brick 1 is created last of the pile, so it draws on top.
    std::vector<tc::Node*> kids = level_->getChildren();
    auto index = [&](tc::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_LT(index(l.background()), index(l.rightHalf()));
    EXPECT_LT(index(l.pile(1)), index(l.pile(0)));
    EXPECT_LT(index(l.cementLeft()), index(l.cart()));
    EXPECT_LT(index(l.paintLeft()), index(l.roller()));
    // The roller is the last picture; only the hidden spare sparkle comes after it.
    EXPECT_EQ(kids[kids.size() - 2], l.roller());

    runUntil(start_ + 0.5 - kStep);
    EXPECT_FALSE(handShown());
    driver().step();
    ASSERT_TRUE(handShown());
    EXPECT_EQ(designOf(l.hand()), tc::Vec2(348, 352));
    EXPECT_EQ(l.hand()->getRotation(), 180);
}

TEST_F(WallLevel, SiteTwoOfTheSelectionOpensIt) {
    driver().runScene(SiteScene(2));
    EXPECT_EQ(screenName(), "WallBuild");
}

TEST_F(WallLevel, BricksGoStrictlyInSlotOrderAndTheWallGrowsOneBrickAtATime) {
    ASSERT_TRUE(untilHint());
    for (int i = 0; i < WallBuild::kSlots; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(untilHint());
        newEffects();
        driver().touchDown(px(kPile));
        EXPECT_EQ(w().currentSlot(), i);
        EXPECT_FALSE(handShown());
        EXPECT_FALSE(w().pile(i)->isVisible());
        EXPECT_TRUE(w().marker(i)->isVisible());
        EXPECT_EQ(newEffects(), (std::vector<std::string>{"tool_pick_up.mp3"}));
        // Over a later slot's place nothing happens: only this slot takes the brick.
        if (i < 3) {
            driver().touchMove(w().slot(3));
            EXPECT_TRUE(w().dragging());
        }
        driver().touchMove(w().slot(i));
        EXPECT_FALSE(w().dragging());
        EXPECT_EQ(newEffects(), (std::vector<std::string>{"put_item_on_1.mp3"}));
        // The settle: 0.2 s to the slot, touches off for 0.5 s.
        driver().touchUp(w().slot(i));
        driver().advance(0.2 - 3 * kStep);  // the accepting move and the lift were steps too
        EXPECT_EQ(w().leftHalf()->getFileName(), "wall2_left" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(w().stage(), 1);
        driver().step();
        EXPECT_EQ(w().leftHalf()->getFileName(), "wall2_left" + std::to_string(i + 2) + ".png");
        EXPECT_EQ(w().marker(i)->getOpacity(), 0);
        EXPECT_TRUE(w().marker(i)->isVisible());
        EXPECT_FALSE(w().carried()->isVisible());
        driver().tap(px(kPile));  // still within the 0.5 s gate
        EXPECT_TRUE(w().pile(std::min(i + 1, 9))->isVisible());
        EXPECT_FALSE(w().dragging());
    }
    // The seventh brick has settled: the trowel's turn.
    EXPECT_EQ(w().stage(), 2);
    ASSERT_TRUE(handShown());
    expectHintAbove(w().applier());
    for (int k = 7; k < 10; ++k) EXPECT_TRUE(w().pile(k)->isVisible());
}

TEST_F(WallLevel, ABrickDroppedShortJumpsBackAndTheSameSlotIsOfferedNext) {
    layBricks(2);
    slide(px(kPile), px(500, 450));
    driver().touchUp(px(500, 450));
    EXPECT_FALSE(w().dragging());
    EXPECT_FALSE(handShown());
    driver().advance(0.5);
    EXPECT_FALSE(w().carried()->isVisible());
    EXPECT_TRUE(w().pile(2)->isVisible());
    EXPECT_FALSE(w().marker(2)->isVisible());
    EXPECT_EQ(w().marker(2)->getOpacity(), 255);
    EXPECT_EQ(w().carried()->getPosition(), w().pile(2)->getPosition());
    expectHintAt(px(348, 352));
    driver().tap(px(kPile));  // the gate stays shut for 0.6 s
    EXPECT_TRUE(w().pile(2)->isVisible());
    driver().advance(0.1);
    driver().touchDown(px(kPile));
    EXPECT_EQ(w().currentSlot(), 2);
    EXPECT_TRUE(w().marker(2)->isVisible());
}

TEST_F(WallLevel, UnderTheExitQuestionThePileTakesNoTouch) {
    ASSERT_TRUE(untilHint());
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    driver().touchDown(px(kPile));
    EXPECT_FALSE(w().dragging());
    EXPECT_FALSE(w().carried()->isVisible());
    EXPECT_TRUE(w().pile(0)->isVisible());
}

TEST_F(WallLevel, TheTrowelTakesOnlyATouchOnItselfAndADropOffTheMarkHidesTheMarkAgain) {
    layBricks();
    driver().tap(px(300, 600));
    EXPECT_FALSE(w().rightSplash(0)->isVisible());
    EXPECT_TRUE(handShown());
    slide(w().applier()->getPosition(), px(450, 150));  // away from the marks
    EXPECT_TRUE(w().rightSplash(0)->isVisible());
    EXPECT_EQ(w().rightSplash(0)->getOpacity(), 150);  // a faint target
    // The left marks are not targets yet.
    driver().touchMove(px(wall::kLeftSplashes[0].x, wall::kLeftSplashes[0].y));
    EXPECT_TRUE(w().dragging());
    EXPECT_FALSE(w().leftSplash(0)->isVisible());
    driver().touchUp(px(300, 600));
    driver().advance(0.5);
    EXPECT_EQ(designOf(w().applier()), tc::Vec2(690, 290));
    EXPECT_FALSE(w().rightSplash(0)->isVisible());
    EXPECT_TRUE(handShown());
    EXPECT_EQ(w().rightThrows(), 0);
}

TEST_F(WallLevel, FiveThrowsTwoRightThenThreeLeftLeaveTheTrowelTurnedBesideTheWall) {
    layBricks();
    struct Throw {
        wall::Splash mark;
        int right, left;
    };
    const Throw throws[] = {{wall::kRightSplashes[0], 1, 0},
                            {wall::kRightSplashes[1], 2, 0},
                            {wall::kLeftSplashes[0], 2, 1},
                            {wall::kLeftSplashes[1], 2, 2},
                            {wall::kLeftSplashes[2], 2, 3}};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Throw& t = throws[k];
        ASSERT_TRUE(untilHint());
        newEffects();
        slide(w().applier()->getPosition(), px(t.mark.x, t.mark.y));
        EXPECT_FALSE(w().dragging());
        EXPECT_EQ(newEffects(), (std::vector<std::string>{"cement_splash1.mp3"}));
        double thrown = lastPlayed("cement_splash1.mp3");
        tc::Sprite* splash = k < 2 ? w().rightSplash(k) : w().leftSplash(k - 2);
        // The swing (0.6 s) takes no touch: the trowel cannot be taken from it.
        driver().touchUp(px(t.mark.x, t.mark.y));
        driver().touchDown(w().applier()->getPosition());
        EXPECT_FALSE(w().dragging());
        driver().touchUp(w().applier()->getPosition());
        EXPECT_EQ(splash->getOpacity(), 150);
        double landed = until([&] { return splash->getOpacity() == 255; });
        EXPECT_NEAR(landed - thrown, 0.6, kStep + 1e-6);
        EXPECT_FALSE(w().load()->isVisible());
        EXPECT_EQ(w().rightThrows(), t.right);
        EXPECT_EQ(w().leftThrows(), t.left);
        if (k < 4) {
            ASSERT_TRUE(untilHint(0.6 + kStep));
            EXPECT_EQ(designOf(w().applier()), tc::Vec2(690, 290));
            EXPECT_TRUE(w().load()->isVisible());
        }
    }
    EXPECT_EQ(w().stage(), 3);  // at once, before the trowel gets there
    ASSERT_TRUE(untilHint(0.6 + kStep));
    EXPECT_EQ(designOf(w().applier()), tc::Vec2(911, 458));
    EXPECT_FLOAT_EQ(w().applier()->getRotation(), 80);
    EXPECT_FALSE(w().load()->isVisible());
    expectHintAbove(w().applier());
}

}  // namespace
}  // namespace game::test
