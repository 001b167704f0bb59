// The catching game: set-up and spawning, the count running down to success, the catch zone
// beside the box centre, objects counted once, one catch per step, bounces, the box's drag
// limits, time-up and pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/minigames/CatchMini.h"
#include "game/panel/SettingPanel.h"
#include "support/GameTestSupport.h"

// What the tests read of the screen's own state; the rest through its operations.
struct CatchMiniTestAccess {
    // The references follow the running game, so a test can take one handle and compare counts
    // before and after a step. A new scene needs a new handle from game().
    explicit CatchMiniTestAccess(CatchMini* g)
        : screen(g),
          wantedKind(g->wantedKind),
          otherKinds(g->otherKinds),
          totalToCatch(g->totalToCatch),
          remainingToCatch(g->remainingToCatch),
          nextWantedTag(g->nextWantedTag),
          nextOtherTag(g->nextOtherTag),
          boxItemIndex(g->boxItemIndex),
          dragging(g->dragging),
          barFrame(g->barFrame),
          timeBar(g->timeBar),
          kindIcon(g->kindIcon),
          countLabel(g->countLabel),
          boxBack(g->boxBack),
          boxFront(g->boxFront),
          boxItems(g->boxItems) {}
    CatchMini* operator->() const { return screen; }
    CatchMini* screen;
    int& wantedKind;
    // One slot fewer than there are kinds, because the wanted kind is left out.
    std::array<int, CatchMini::kKinds - 1>& otherKinds;
    int& totalToCatch;
    int& remainingToCatch;
    int& nextWantedTag;
    int& nextOtherTag;
    int& boxItemIndex;
    bool& dragging;
    tc::Sprite*& barFrame;
    tc::ProgressTimer*& timeBar;
    tc::Sprite*& kindIcon;
    tc::Label*& countLabel;
    tc::Sprite*& boxBack;
    tc::Sprite*& boxFront;
    std::array<tc::Sprite*, CatchMini::kKinds>& boxItems;
};

namespace game::test {
namespace {

// Starts every test one step into a new game with the earlier sounds discarded. Tests then put
// objects where they need them instead of waiting for one to fall into place.
class Catching : public GameTest {
protected:
    explicit Catching(tc::Size view = {1024, 768}) : GameTest(view) {}
    // The scale factors come first, before the scene is created. They use view_ rather than fixed
    // numbers, so that WideCatching runs the same set-up at its own size.
    void SetUp() override {
        computeScaleFactors(view_.width, view_.height);
        driver().runScene(CatchMini::createScene());
        driver().step();
        newEffects();
    }
    CatchMiniTestAccess game() {
        return CatchMiniTestAccess(
            dynamic_cast<CatchMini*>(director().getRunningScene()->getChildren().front()));
    }
    // A fresh wanted (or other) object held still, its centre at `p` in the screen's points.
    tc::Node* placed(bool wanted, tc::Vec2 p) {
        auto g = game();
        if (wanted)
            g->CreateMainImg();
        else
            g->MoveImg();
        // Creating an object uses up the next tag and moves the counter on, so the counter less
        // one is the object just made.
        tc::Node* o = g->getChildByTag(wanted ? g.nextWantedTag - 1 : g.nextOtherTag - 1);
        // Stopped before anything is set; a running action would go on changing the rotation and
        // position in the next step.
        o->stopAllActions();
        o->setRotation(0);
        o->setPosition(p);
        return o;
    }
    tc::Vec2 boxCentre() { return game().boxBack->getBoundingBox().center(); }
    tc::Vec2 inCatchZone() { return game()->catchZone().center(); }
    // Takes every new sound, not just those of `file`. A second call therefore counts later sounds
    // only, and other files played in the same span can no longer be counted.
    int count(const std::string& file) {
        auto e = newEffects();
        return static_cast<int>(std::count(e.begin(), e.end(), file));
    }
};

TEST_F(Catching, SetUpDealsTheKindsAndShowsTheCountAndThePauseButton) {
    auto g = game();
    EXPECT_EQ(Setting->getParent(), g.screen);
    EXPECT_EQ(Setting->getLocalZOrder(), 50);
    EXPECT_TRUE(Setting->pauseButton->isVisible());
    EXPECT_EQ(driver().host().calls.front(), "hideAd");
    EXPECT_GE(g.totalToCatch, 30);
    EXPECT_LE(g.totalToCatch, 39);
    EXPECT_EQ(g.remainingToCatch, g.totalToCatch);
    std::string n = std::to_string(g.totalToCatch);
    EXPECT_EQ(g.countLabel->getString(), n + "/" + n);
    EXPECT_EQ(g.kindIcon->getFileName(), "catch_icon" + std::to_string(g.wantedKind) + ".png");
    std::set<int> others(g.otherKinds.begin(), g.otherKinds.end());
    // Ten different numbers from 1 to 11 without the wanted one: together with it, each of the
    // eleven kinds is dealt exactly once.
    EXPECT_EQ(others.size(), 10u);
    EXPECT_EQ(others.count(g.wantedKind), 0u);
    EXPECT_GE(*others.begin(), 1);
    EXPECT_LE(*others.rbegin(), 11);
    // Three wanted objects and one other at once, then one every 1.2 s and 2 s.
    EXPECT_EQ(g.nextWantedTag, 8003);
    EXPECT_EQ(g.nextOtherTag, 1);
    // By 6 s five more wanted objects are due (1.2, 2.4, 3.6, 4.8 and 6.0 s) and three others (2,
    // 4 and 6 s). The extra step and margin make sure that those due on 6.0 s itself have come.
    runUntil(6.0 + 1.0 / 60 + 1e-6);
    EXPECT_EQ(g.nextWantedTag, 8003 + 5);
    EXPECT_EQ(g.nextOtherTag, 1 + 3);
    auto* first = dynamic_cast<tc::Sprite*>(g->getChildByTag(8000));
    EXPECT_EQ(first->getFileName(), "catch_object" + std::to_string(g.wantedKind) + ".png");
    EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
}

TEST_F(Catching, CountRunsDownOnEachCatchAndTheLastOneWins) {
    auto g = game();
    int total = g.totalToCatch;
    std::vector<int> itemsUsed;
    for (int caught = 1; caught <= total; ++caught) {
        // With every box item hidden first, the one visible after the catch is the one this catch
        // used, and its index can be recorded.
        for (tc::Sprite* item : g.boxItems) item->setVisible(false);
        tc::Node* o = placed(true, inCatchZone());
        driver().step();
        // Opacity 254 instead of 255 is the mark of an object already counted.
        ASSERT_EQ(o->getOpacity(), 254);
        EXPECT_FALSE(o->isVisible());
        EXPECT_EQ(g.countLabel->getString(),
                  std::to_string(total - caught) + "/" + std::to_string(total));
        // False for every catch but the last, so an early popup fails as well as a missing one.
        EXPECT_EQ(Setting->donePopupShown, caught == total);
        for (size_t i = 0; i < g.boxItems.size(); ++i)
            if (g.boxItems[i]->isVisible()) itemsUsed.push_back(static_cast<int>(i));
    }
    // Nothing in the loop reads the sounds, so this list covers all the catches.
    auto effects = newEffects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "catch_01.mp3"), total);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "cheer.mp3"), 1);
    EXPECT_EQ(Setting->doneGame, 1);
    // Items 0 to 10, then 2 to 10 over and over.
    std::vector<int> expected;
    // The first eleven catches use items 0 to 10. Catch 11, counted from 0, gives 2 + 0 = 2, catch
    // 19 gives 2 + 8 = 10, and catch 20 is back at 2; items 0 and 1 are not used again.
    for (int i = 0; i < total; ++i) expected.push_back(i < 11 ? i : 2 + (i - 11) % 9);
    EXPECT_EQ(itemsUsed, expected);
    // The win stops the bar, the box and the spawning.
    float bar = g.timeBar->getPercentage();
    int wanted = g.nextWantedTag;
    driver().advance(3.0);
    EXPECT_FLOAT_EQ(g.timeBar->getPercentage(), bar);
    EXPECT_EQ(g.nextWantedTag, wanted);
    runUntil(61);  // the bar's time-up never comes: one popup only
    int popups = 0;
    // One complete_rays.png sprite is taken as one popup. Children that are not sprites give null
    // in the cast and add nothing.
    for (tc::Node* n : Setting->getChildren()) {
        auto* s = dynamic_cast<tc::Sprite*>(n);
        popups += s && s->getFileName() == "complete_rays.png" ? 1 : 0;
    }
    EXPECT_EQ(popups, 1);
}

TEST_F(Catching, CaughtObjectJumpsIntoTheBoxFromWhereItWasCaught) {
    auto g = game();
    tc::Node* o = placed(true, inCatchZone());
    // Worked out before the step, and in the box's own space, because the item's position is
    // measured there while the object's belongs to the screen.
    tc::Vec2 from = g.boxBack->convertToNodeSpace(o->getPosition());
    driver().step();
    tc::Sprite* item = g.boxItems[0];
    EXPECT_EQ(item->getFileName(), "catch_object" + std::to_string(g.wantedKind) + ".png");
    EXPECT_LT(item->getPosition().distance(from), 30);  // one step of the jump
    driver().advance(0.5);
    // After half a second the jump is over and the item rests at its landing point, again in the
    // box's space.
    EXPECT_NEAR(item->getPositionX(), 64, 1e-3);
    EXPECT_NEAR(item->getPositionY(), 78, 1e-3);
}

TEST_F(Catching, OnlyTheZoneRightOfAndAboveTheBoxCentreCatches) {
    // Object boxes are 80 x 80; the zone spans (0, 20) to (100, 120) from the box centre.
    struct Case {
        float dx, dy;
        bool caught;
    };
    // An object reaches 40 to each side, which widens the zone for its centre to x from -40 to 140
    // and y from -20 to 160. The cases sit one point on either side of these four edges; (-60, 0)
    // misses to the left although it is close to the box.
    const Case cases[] = {
        {50, 70, true},   {-39, 70, true}, {-41, 70, false}, {-60, 0, false}, {50, -19, true},
        {50, -21, false}, {139, 70, true}, {141, 70, false}, {50, 159, true}, {50, 161, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        int before = game().remainingToCatch;
        // Each case needs a fresh object, since one that has been caught does not count a second
        // time.
        tc::Node* o = placed(true, boxCentre() + tc::Vec2(c.dx, c.dy));
        driver().step();
        EXPECT_EQ(game().remainingToCatch, before - (c.caught ? 1 : 0));
        o->setVisible(false);  // out of the way of the next case
    }
}

class WideCatching : public Catching {
protected:
    WideCatching() : Catching({1920, 1080}) {}
};

TEST_F(WideCatching, ZonesAndLimitsFollowTheBoxAndTheScaleFactors) {
    // 1920 x 1080: scaleX 1.875, scaleY 1.40625; both zones offset upwards by scaleX.
    auto g = game();
    // 373 is the box's starting x, so this touch lands on the box and begins the drag.
    driver().touchDown(driver().design(373, 108));
    driver().touchMove(driver().design(50, 108));
    // x = 50 is the limit itself and is refused, so the box stays where it was.
    EXPECT_FLOAT_EQ(g.boxBack->getPositionX(), 373 * 1.875f);
    driver().touchMove(driver().design(500, 108));
    tc::Vec2 c = g.boxBack->getBoundingBox().center();
    EXPECT_FLOAT_EQ(c.x, 500 * 1.875f);
    // In numbers the catch zone starts 20 * 1.875 = 37.5 above the centre and measures 187.5 by
    // 140.625. The upward offset goes by the x factor but the height by the y factor.
    tc::Rect zone = g->catchZone();
    EXPECT_FLOAT_EQ(zone.minX(), c.x);
    EXPECT_FLOAT_EQ(zone.minY(), c.y + 20 * 1.875f);
    EXPECT_FLOAT_EQ(zone.size.width, 100 * 1.875f);
    EXPECT_FLOAT_EQ(zone.size.height, 100 * 1.40625f);
    // The bounce zone starts lower, 18.75 above the centre, and is half as large each way: 93.75
    // by 70.3125.
    tc::Rect bounce = g->bounceZone();
    EXPECT_FLOAT_EQ(bounce.minY(), c.y + 10 * 1.875f);
    EXPECT_FLOAT_EQ(bounce.size.width, 50 * 1.875f);
    EXPECT_FLOAT_EQ(bounce.size.height, 50 * 1.40625f);
    driver().touchMove(driver().design(1000, 108));
    EXPECT_FLOAT_EQ(g.boxBack->getPositionX(), 500 * 1.875f);
}

TEST_F(Catching, AnObjectIsCountedOnceAndTwoInTheZoneTakeTwoSteps) {
    auto g = game();
    int start = g.remainingToCatch;
    tc::Node* a = placed(true, inCatchZone());
    // Five points off the centre is still well inside the zone, so both objects qualify in the
    // same step; the one made first is taken first.
    tc::Node* b = placed(true, inCatchZone() + tc::Vec2(5, 5));
    driver().step();
    EXPECT_EQ(g.remainingToCatch, start - 1);
    EXPECT_EQ(a->getOpacity(), 254);
    EXPECT_EQ(b->getOpacity(), 255);
    driver().step();
    EXPECT_EQ(g.remainingToCatch, start - 2);
    EXPECT_EQ(b->getOpacity(), 254);
    // Both stay in the zone, one of them visible again: neither counts again.
    a->setVisible(true);
    driver().step(10);
    EXPECT_EQ(g.remainingToCatch, start - 2);
    EXPECT_EQ(count("catch_01.mp3"), 2);
}

TEST_F(Catching, OtherKindsBounceOffOncePerStepAndCostNothing) {
    auto g = game();
    int start = g.remainingToCatch;
    tc::Vec2 zone = g->bounceZone().center();
    // Both objects share one point, so nothing but the limit of one bounce per step can separate
    // them.
    tc::Node* a = placed(false, zone);
    tc::Node* b = placed(false, zone);
    driver().step();
    EXPECT_EQ(a->getOpacity(), 254);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_EQ(count("put_item_on_1.mp3"), 1);
    driver().step();
    EXPECT_EQ(b->getOpacity(), 254);
    // The call above already took the first sound, so this 1 is the second object's bounce.
    EXPECT_EQ(count("put_item_on_1.mp3"), 1);
    EXPECT_EQ(g.remainingToCatch, start);
    // The bounce carries the object 700 points down in 3 s.
    driver().advance(3.0);
    EXPECT_NEAR(a->getPositionY(), zone.y - 700, 1.0);
    driver().step(5);
    EXPECT_EQ(count("put_item_on_1.mp3"), 0);
}

TEST_F(Catching, TheBoxFollowsTheFingerOnlyInsideItsLimits) {
    auto g = game();
    float y = g.boxBack->getPositionY();
    driver().touchDown(driver().design(600, 108));  // beside the box: no drag
    driver().touchMove(driver().design(650, 108));
    EXPECT_FLOAT_EQ(g.boxBack->getPositionX(), 373);
    driver().touchUp(driver().design(650, 108));

    driver().touchDown(driver().design(373, 108));
    EXPECT_TRUE(g.dragging);
    struct Move {
        float x, y, boxX;
    };
    // Both limits are exclusive: 50 and 1000 are refused, 51 and 999 accepted. After a refused
    // move the box keeps its last accepted x, which is why 1000 still expects 51. The y of the
    // finger has no effect on the box.
    const Move moves[] = {{600, 400, 600}, {40, 108, 600}, {50, 108, 600},  {51, 108, 51},
                          {1000, 90, 51},  {999, 90, 999}, {1020, 108, 999}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.x);
        driver().touchMove(driver().design(m.x, m.y));
        EXPECT_FLOAT_EQ(g.boxBack->getPositionX(), m.boxX);
        EXPECT_FLOAT_EQ(g.boxBack->getPositionY(), y);
    }
    driver().touchUp(driver().design(999, 108));
    EXPECT_FALSE(g.dragging);
    driver().touchMove(driver().design(500, 108));
    EXPECT_FLOAT_EQ(g.boxBack->getPositionX(), 999);
}

TEST_F(Catching, PauseFreezesTheGameButTheBoxStillMoves) {
    auto g = game();
    // Lets the objects fall and the bar run for a second, so that there is movement for the pause
    // to stop.
    driver().advance(1.0);
    tc::Node* falling = g->getChildByTag(8000);
    float y = falling->getPositionY();
    float bar = g.timeBar->getPercentage();
    int wanted = g.nextWantedTag;
    tapDesign(68, 600);  // pause
    ASSERT_TRUE(director().isPaused());
    // Longer than both spawn intervals, so a spawner that kept running would move the tag counter.
    driver().advance(5.0);
    EXPECT_FLOAT_EQ(falling->getPositionY(), y);
    EXPECT_FLOAT_EQ(g.timeBar->getPercentage(), bar);
    EXPECT_EQ(g.nextWantedTag, wanted);
    // The pause holds back the passing of time, while touches still reach the screen.
    driver().touchDown(driver().design(373, 108));
    driver().touchMove(driver().design(700, 108));
    EXPECT_FLOAT_EQ(g.boxBack->getPositionX(), 700);
}

TEST_F(Catching, TimeUpAfterSixtySecondsEndsTheGameLost) {
    auto g = game();
    driver().touchDown(driver().design(373, 108));  // held through the end
    // Two steps before the minute and then one step after it, so that the popup is pinned to 60 s.
    runUntil(60.0 - 2.0 / 60);
    EXPECT_FALSE(Setting->donePopupShown);
    runUntil(60.0 + 1.0 / 60);
    ASSERT_TRUE(Setting->donePopupShown);
    EXPECT_EQ(Setting->doneGame, 1);
    EXPECT_EQ(count("cheer.mp3"), 0);
    EXPECT_FLOAT_EQ(g.timeBar->getPercentage(), 100);
    // Time-up clears the remaining count although nothing was caught. Zero alone therefore does
    // not mean a win; the missing cheer tells the two endings apart.
    EXPECT_EQ(g.remainingToCatch, 0);
    EXPECT_FALSE(g.dragging);
    // No more catches, spawns or box moves.
    tc::Node* o = placed(true, inCatchZone());
    int wanted = g.nextWantedTag;
    driver().step();
    EXPECT_EQ(o->getOpacity(), 255);
    driver().touchMove(driver().design(700, 108));
    EXPECT_FLOAT_EQ(g.boxBack->getPositionX(), 373);
    driver().advance(3.0);
    EXPECT_EQ(g.nextWantedTag, wanted);
    // The popup's replay opens a new catching game.
    tc::Node* frame = Setting->doneFrame;
    // The button's position is relative to the popup's frame, while the tap needs a point in the
    // world.
    tc::Vec2 replay = frame->convertToWorldSpace(Setting->doneReplayButton->getPosition());
    driver().tap(replay);
    driver().advance(0.5);
    EXPECT_EQ(screenName(), "CatchMini");
    // Compares the two pointers only. The old screen may be gone by now, so nothing may be read
    // through `g`.
    EXPECT_NE(game().screen, g.screen);
}

TEST_F(Catching, ExitQuestionAndEndPopupBlockTheBox) {
    auto g = game();
    driver().back();
    ASSERT_TRUE(Setting->alertOpen());
    // The same touch starts a drag in the other tests, so here the open question must be what
    // stops it.
    driver().touchDown(driver().design(373, 108));
    EXPECT_FALSE(g.dragging);
}

}  // namespace
}  // namespace game::test
