// Timing of action chains, stacking motions, easing ends and the scheduler's callbacks: the
// exact-step behaviour the game's scripted stages rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTestSupport.h"

namespace tc {
namespace {

using test::EngineTest;

class ActionTiming : public EngineTest {
protected:
    Node* addNode() {
        Node* n = Node::create();
        scene()->addChild(n);
        return n;
    }
    // Steps until `fired` is set; returns the step number (0 if it never fired).
    uint64_t stepUntil(const bool& fired, int maxSteps = 2000) {
        // The flag is checked before each step, so the loop stops right after the step that set
        // it. The limit makes a chain that never ends fail instead of hang. The result is the
        // director's total count, so a caller that did not start at step 0 must subtract its
        // start.
        for (int i = 0; i < maxSteps && !fired; ++i) director().step();
        return fired ? director().stepCount() : 0;
    }
};

// The expected steps are the chain's length in seconds times 60. Being one step early or late
// fails.
TEST_F(ActionTiming, ChainCallsBackOnTheStepWhereItsLengthIsReached) {
    struct Case {
        const char* name;
        std::function<ActionPtr(bool*)> chain;
        uint64_t step;
    };
    std::vector<Case> cases = {
        {"mixed 9.5 s",
         [](bool* f) {
             // The timed parts add up to 1 + 0.5 + 2 + 1.5 + 0.75 + 1.25 + 2.5 = 9.5 s, which is
             // 570 steps. The call in the middle must take no time.
             return Sequence::create(MoveTo::create(1.0, {100, 0}), DelayTime::create(0.5),
                                     CallFunc::create([] {}), ScaleTo::create(2.0, 2.0f),
                                     FadeTo::create(1.5, 10), JumpBy::create(0.75, {5, 0}, 20, 2),
                                     RotateBy::create(1.25, 90),
                                     EaseBackInOut::create(MoveBy::create(2.5, {0, 50})),
                                     CallFunc::create([f] { *f = true; }));
         },
         570},
        {"ten 0.5 s moves",
         [](bool* f) {
             std::vector<ActionPtr> steps;
             // 10 x 0.5 s is 5 s, or 300 steps. Losing a step at each change of action would show
             // here as about ten steps too many.
             for (int i = 0; i < 10; ++i) steps.push_back(MoveBy::create(0.5, {1, 0}));
             steps.push_back(CallFunc::create([f] { *f = true; }));
             return Sequence::createWithList(std::move(steps));
         },
         300},
        {"seven 0.35 s waits (not whole steps)",
         [](bool* f) {
             std::vector<ActionPtr> steps;
             // 7 x 0.35 s is 2.45 s, or 147 steps. Rounding errors in the single waits must not
             // add up to a whole step.
             for (int i = 0; i < 7; ++i) steps.push_back(DelayTime::create(0.35));
             steps.push_back(CallFunc::create([f] { *f = true; }));
             return Sequence::createWithList(std::move(steps));
         },
         147},
        {"repeat 4 x 0.25 s then call",
         [](bool* f) {
             return Sequence::create(Repeat::create(DelayTime::create(0.25), 4),
                                     CallFunc::create([f] { *f = true; }));
         },
         60},
        {"spawn ends with its longest part",
         [](bool* f) {
             // The spawn lasts as long as the 1.2 s move, not the 0.4 s wait and not their sum:
             // 1.2 x 60 is 72 steps.
             return Sequence::create(
                 Spawn::create(DelayTime::create(0.4), MoveBy::create(1.2, {3, 3})),
                 CallFunc::create([f] { *f = true; }));
         },
         72},
        {"instant chain fires in the first step",
         [](bool* f) {
             // The answer is 1 and not 0, because runAction() itself does not run the chain; the
             // first step does, and it runs both instant actions.
             return Sequence::create(Show::create(), CallFunc::create([f] { *f = true; }));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool fired = false;
        // The director keeps counting from case to case, so each one is measured from its own
        // start. If the flag is never set, 0 minus the start does not equal the expected step, and
        // the case still fails.
        uint64_t start = director().stepCount();
        addNode()->runAction(c.chain(&fired));
        EXPECT_EQ(stepUntil(fired) - start, c.step);
    }
}

TEST_F(ActionTiming, ActionStartedFromACallbackRunsFromTheCallbackTime) {
    Node* a = addNode();
    Node* b = addNode();
    bool done = false;
    // A 1 s wait whose end starts a 0.5 s move on another node: the move ends at 1.5 s.
    a->runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([&] {
                                      // The callback comes at step 60 and the new chain needs 30
                                      // more, so it must end at step 90. Starting the move one
                                      // step late would give 91.
                                      b->runAction(
                                          Sequence::create(MoveBy::create(0.5, {30, 0}),
                                                           CallFunc::create([&] { done = true; })));
                                  })));
    EXPECT_EQ(stepUntil(done), 90u);
    EXPECT_FLOAT_EQ(b->getPositionX(), 30);
}

TEST_F(ActionTiming, MovesAndJumpsOnOneNodeAddUp) {
    Node* n = addNode();
    // Both actions change the position of the same node, so each must add its own change and not
    // write an absolute position over the other's.
    n->runAction(MoveBy::create(1.0, {0, -300}));
    n->runAction(JumpBy::create(0.5, {100, 0}, 50, 1));
    driver().advance(0.25);
    // Half way down a quarter of the fall, at the top of the jump, half way along it.
    EXPECT_NEAR(n->getPositionY(), -75 + 50, 0.01);
    EXPECT_NEAR(n->getPositionX(), 50, 0.01);
    // Now 1 s has passed. The jump ended at 0.5 s back at height 0, so only the fall is left in y
    // and only the jump's 100 in x.
    driver().advance(0.75);
    EXPECT_NEAR(n->getPositionY(), -300, 0.01);
    EXPECT_NEAR(n->getPositionX(), 100, 0.01);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RotateToTurnsTheShortWay) {
    struct Case {
        float from, to, midway;
    };
    // Midway is the start plus half of the shorter turn. From 350 to 10 the turn is +20, giving
    // 360 and not 0, as the angle is not wrapped. From 0 to 270 it is -90, giving -45, and from
    // -170 to 170 it is -20, giving -180.
    const Case cases[] = {
        {0, 90, 45}, {350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {-170, 170, -180}};
    for (const Case& c : cases) {
        Node* n = addNode();
        n->setRotation(c.from);
        n->runAction(RotateTo::create(1.0, c.to));
        driver().advance(0.5);
        EXPECT_NEAR(n->getRotation(), c.midway, 0.01) << c.from << " -> " << c.to;
    }
}

TEST_F(ActionTiming, FadesEndExactlyOnTheirValue) {
    for (uint8_t target : {uint8_t(254), uint8_t(255), uint8_t(0), uint8_t(128)}) {
        Node* n = addNode();
        // The start must differ from the target or the fade would prove nothing. The targets 254
        // and 255 make fades of a single level, where a rounding error at the end would show.
        n->setOpacity(target == 255 ? 254 : 255);
        n->runAction(FadeTo::create(0.7, target));
        driver().advance(0.7);
        EXPECT_EQ(n->getOpacity(), target);
    }
}

TEST_F(ActionTiming, EasingCurvesStartAtZeroAndEndAtOne) {
    // Goes through the kinds by number, so it relies on ElasticInOut being the last one and on the
    // numbers having no gaps. A kind added after it would not be tested.
    for (int k = 0; k <= static_cast<int>(EaseKind::ElasticInOut); ++k) {
        auto kind = static_cast<EaseKind>(k);
        EXPECT_NEAR(easeValue(kind, 0.0f), 0.0f, 1e-3) << k;
        EXPECT_NEAR(easeValue(kind, 1.0f), 1.0f, 1e-3) << k;
    }
    // Back in-out overshoots both ends of the move, as the slide-in effects want.
    EXPECT_LT(easeValue(EaseKind::BackInOut, 0.1f), 0.0f);
    EXPECT_GT(easeValue(EaseKind::BackInOut, 0.9f), 1.0f);
}

TEST_F(ActionTiming, EndlessBobDoesNotDrift) {
    Node* n = addNode();
    n->setPosition(200, 300);
    // The moves go to absolute places, so each cycle should bring the node back to the same three
    // heights, whatever small errors came before.
    n->runAction(RepeatForever::create(Sequence::create(MoveTo::create(0.2, {200, 290}),
                                                        MoveTo::create(0.2, {200, 300}),
                                                        MoveTo::create(0.2, {200, 310}))));
    driver().advance(60.0);  // 100 cycles of 0.6 s
    // The 60 s end exactly at the end of a cycle, so the node must be at the last target, 310.
    // Time lost or gained over the 100 cycles would leave it on the way to another height.
    EXPECT_NEAR(n->getPositionY(), 310, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTiming, CallbackThatStopsItsOwnNodeEndsTheChainThere) {
    Node* n = addNode();
    bool after = false;
    // The node's actions are stopped from inside the chain that is running, so the sequence must
    // notice this and not go on to its next part.
    n->runAction(Sequence::create(DelayTime::create(0.1),
                                  CallFunc::create([n] { n->stopAllActions(); }),
                                  CallFunc::create([&] { after = true; })));
    // This would run forever on its own, so the count of 0 below shows that the callback stopped
    // the node's other action too, not just the chain.
    n->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    driver().advance(1.0);
    EXPECT_FALSE(after);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, RemoveSelfInAChainDestroysTheNodeSafely) {
    Node* n = addNode();
    // The node goes away in the middle of its own chain, with a call still to come after it. The
    // test does not use n after the advance, since the pointer may no longer be valid.
    n->runAction(
        Sequence::create(DelayTime::create(0.5), RemoveSelf::create(), CallFunc::create([] {})));
    driver().advance(0.5);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(director().poolSize(), 0u);
}

TEST_F(ActionTiming, StopByTagAndCountRunningActions) {
    Node* n = addNode();
    n->runAction(MoveBy::create(5, {1, 1}))->setTag(7);
    n->runAction(RotateBy::create(5, 90))->setTag(8);
    // Tag 7 is used twice on purpose. Stopping by tag takes away one action, from 3 to 2, and the
    // tag is still found; stopping all by tag takes the other and leaves only the rotation with
    // tag 8.
    n->runAction(RepeatForever::create(ScaleBy::create(1, 1.0f)))->setTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 3u);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    EXPECT_NE(n->getActionByTag(7), nullptr);
    n->stopAllActionsByTag(7);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
}

TEST_F(ActionTiming, SchedulerCallbacksFireOnExactSteps) {
    Node* n = addNode();
    std::vector<uint64_t> interval, once;
    int updates = 0;
    n->schedule([&](float) { interval.push_back(director().stepCount()); }, "tick", 0.5f, 2);
    n->scheduleOnce([&](float) { once.push_back(director().stepCount()); }, 2.0f, "once");
    // 3 s is 180 steps, long enough for a fourth tick at step 120 to show up if the repeat limit
    // were not kept.
    driver().advance(3.0);
    EXPECT_EQ(interval, (std::vector<uint64_t>{30, 60, 90}));  // first call plus two repeats
    EXPECT_EQ(once, (std::vector<uint64_t>{120}));
    EXPECT_FALSE(n->isScheduled("tick"));

    // An interval of 0 means a call on every step: 10 steps give 10 calls, and the 10 steps after
    // unschedule() add none.
    n->schedule([&](float) { ++updates; }, "every", 0);
    driver().step(10);
    n->unschedule("every");
    driver().step(10);
    EXPECT_EQ(updates, 10);
}

TEST_F(ActionTiming, AnimateShowsEachFrameForItsDelay) {
    Sprite* s = Sprite::create("a.png");
    scene()->addChild(s);
    auto anim = Animation::create({"b.png", "c.png", "b.png"}, 0.25f);
    // The three frames take 0.75 s. Restoring puts the sprite's first picture back afterwards,
    // which is why the fourth sample is a.png and not the last frame.
    anim->setRestoreOriginalFrame(true);
    s->runAction(Animate::create(anim));
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // One step here and 14 below make 15, a quarter of a second. The samples fall on steps 1,
        // 16, 31 and 46, the first step of each frame's time, so a frame that changes a step late
        // is caught.
        director().step();  // the frame shown during each quarter second
        seen.push_back(s->getFileName());
        driver().step(14);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b.png", "c.png", "b.png", "a.png"}));
    EXPECT_EQ(s->getContentSize(), Size(100, 50));
}

}  // namespace
}  // namespace tc
