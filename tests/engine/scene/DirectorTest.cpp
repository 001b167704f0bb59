// Scene changes behind the fade, the paused clock, the stopped frame loop, and what a step
// does with loose nodes and the store.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTestSupport.h"

namespace tc {
namespace {

using test::EngineTest;
using test::RecordingCanvas;

// These tests drive a director through a headless driver in fixed steps of 1/60 s and check what
// has changed after a counted number of steps. A scene is built, handed to replaceScene, and the
// steps move the fade, the actions and the schedules on together, so expected positions follow
// from step counts. Pausing freezes that clock, while stopping the frame loop skips the step
// itself but still lets handed-over work and store writes through. The last two tests use no
// fixture, because they need moments when no director exists.
class DirectorFlow : public EngineTest {};

// Reports its own destruction through a bool owned by the test. The scene holds a bare pointer to
// that bool, so a scene that outlives the test body must have its flag set to null first, or the
// destructor writes to a dead local.
struct WatchedScene : Scene {
    static WatchedScene* create(bool* destroyed) {
        // adopt takes over the unique_ptr and gives back a raw pointer, so callers never delete
        // the scene themselves.
        auto* s = adopt(std::unique_ptr<WatchedScene>(new WatchedScene()));
        s->flag = destroyed;
        return s;
    }
    ~WatchedScene() override {
        if (flag) *flag = true;
    }
    bool* flag = nullptr;
};

// The default fade lasts 30 steps, so the test looks on both sides of its end: after 29 steps the
// old scene still lives and moves, and one more step destroys it. From then on first and oldMover
// dangle and must not be read.
TEST_F(DirectorFlow, FadeRunsBothScenesThenDestroysTheOldOneAfterHalfASecond) {
    bool oldGone = false, newGone = false;
    WatchedScene* first = WatchedScene::create(&oldGone);
    driver().runScene(first);
    Node* oldMover = Node::create();
    first->addChild(oldMover);
    // Ten seconds is 600 steps, far longer than the fade, so the move cannot finish early and hide
    // a scene that stopped running: 29 steps give 100 * 29 / 600, about 4.83.
    oldMover->runAction(MoveBy::create(10, {100, 0}));

    WatchedScene* next = WatchedScene::create(&newGone);
    Node* newMover = Node::create();
    next->addChild(newMover);  // built before the change is asked for
    newMover->runAction(MoveBy::create(1, {60, 0}));
    director().replaceScene(next);
    EXPECT_TRUE(director().isInTransition());
    // The new scene counts as the running one as soon as the change is asked for, even though the
    // old one is still alive underneath.
    EXPECT_EQ(director().getRunningScene(), next);

    driver().step(29);
    EXPECT_FALSE(oldGone);
    EXPECT_NEAR(oldMover->getPositionX(), 100 * 29 / 600.0, 1e-3);  // still running underneath
    driver().step();
    EXPECT_TRUE(oldGone);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_NEAR(newMover->getPositionX(), 30, 1e-3);  // counted from the start of the fade
    EXPECT_FALSE(newGone);
    next->flag = nullptr;  // outlives this test's locals
}

// Each tap takes a step of its own, so 1 + 28 + 1 makes up the 30 steps of the fade. The listener
// sits in the incoming scene, which shows that being the running scene is not enough to receive
// touches while the fade lasts.
TEST_F(DirectorFlow, InputIsIgnoredDuringTheFade) {
    Scene* next = Scene::create();
    Node* n = Node::create();
    next->addChild(n);
    int touches = 0;
    director().eventDispatcher().addTouchListener(n)->onTouchesBegan = [&](const TouchList&) {
        ++touches;
    };
    director().replaceScene(next);
    driver().tap({10, 10});
    driver().step(28);
    driver().tap({10, 10});  // the 30th step: the fade ends after input is delivered
    EXPECT_EQ(touches, 0);
    driver().tap({10, 10});
    EXPECT_EQ(touches, 1);
}

// Samples the fade at steps 7, 14, 21 and 28 of 30. The scenes change places at the middle, step
// 15, so the first two frames show the old picture and the last two the new one.
TEST_F(DirectorFlow, FadeDrawsTheOldSceneDarkeningThenTheNewOneBrightening) {
    RecordingCanvas canvas;
    director().setRenderer(&canvas);
    scene()->addChild(Sprite::create("a.png"));
    Scene* next = Scene::create();
    next->addChild(Sprite::create("b.png"));
    director().replaceScene(next);
    std::vector<std::pair<std::string, int>> frames;
    for (int i = 0; i < 4; ++i) {
        driver().step(7);
        director().drawFrame();
        // The fade's dark cover is an untextured draw on top of everything, so it is looked for as
        // the last call and its strength read from the vertex alpha. A last call with a texture
        // means no cover, counted as 0.
        int overlay =
            canvas.calls.back().texture.empty() ? canvas.calls.back().vertices[0].color.a : 0;
        frames.push_back({canvas.calls.front().texture, overlay});
    }
    EXPECT_EQ(frames[0].first, "a.png");
    EXPECT_EQ(frames[1].first, "a.png");
    EXPECT_GT(frames[1].second, frames[0].second);
    EXPECT_EQ(frames[2].first, "b.png");
    EXPECT_EQ(frames[3].first, "b.png");
    EXPECT_LT(frames[3].second, frames[2].second);
    // The canvas is a local, so the director must let go of it before it goes out of scope.
    director().setRenderer(nullptr);
}

// While the old scene darkens, a renderer that takes rehearsals is given the new scene to
// prepare (not to show); one that does not never sees it before it shows.
TEST_F(DirectorFlow, TheNewSceneIsRehearsedBehindTheFadeWhereTheRendererTakesIt) {
    // Both kinds of renderer go through the same fade, and the second round checks that the new
    // picture is absent altogether in the first half, not merely unmarked as a rehearsal.
    for (bool takes : {true, false}) {
        SCOPED_TRACE(takes ? "takes rehearsals" : "takes none");
        RecordingCanvas canvas;
        canvas.takesRehearsals = takes;
        director().setRenderer(&canvas);
        // Each round starts from a fresh scene holding just a.png, since the previous round left
        // the b.png scene running.
        director().runWithScene(Scene::create());
        director().getRunningScene()->addChild(Sprite::create("a.png"));
        Scene* next = Scene::create();
        next->addChild(Sprite::create("b.png"));
        director().replaceScene(next);
        // Tells a picture that was shown from one that was just prepared: the same texture name
        // counts as a match only when its rehearsed mark agrees too.
        auto seen = [&](const char* name, bool rehearsed) {
            for (const auto& c : canvas.calls)
                if (c.texture == name && c.rehearsed == rehearsed) return true;
            return false;
        };
        driver().step(7);  // the first half
        director().drawFrame();
        EXPECT_TRUE(seen("a.png", false));
        EXPECT_FALSE(seen("b.png", false)) << "the new scene is not shown yet";
        EXPECT_EQ(seen("b.png", true), takes);
        EXPECT_FALSE(seen("a.png", true));
        EXPECT_FALSE(canvas.rehearsing) << "the rehearsal is over when the frame ends";
        // This reaches step 21 of 30, where the new scene is drawn for real and must no longer be
        // rehearsed.
        driver().step(14);  // the second half
        director().drawFrame();
        EXPECT_TRUE(seen("b.png", false));
        EXPECT_FALSE(seen("b.png", true));
        driver().step(10);  // the fade ends
        EXPECT_FALSE(director().isInTransition());
        director().setRenderer(nullptr);
    }
}

// Ten steps run before the pause, giving 60 * 10 / 60 = 10 units and 10 ticks, and the 100 paused
// steps must add nothing to either. The node belongs to the outgoing scene, so its position is
// read before resume: the fade that then completes destroys it.
TEST_F(DirectorFlow, PauseFreezesTheClockButNotInput) {
    Node* n = Node::create();
    scene()->addChild(n);
    n->runAction(MoveBy::create(1, {60, 0}));
    int ticks = 0, touches = 0;
    n->schedule([&](float) { ++ticks; }, "tick");
    director().eventDispatcher().addTouchListener(n)->onTouchesBegan = [&](const TouchList&) {
        ++touches;
    };
    driver().step(10);
    director().pause();
    director().replaceScene(Scene::create());
    driver().step(100);
    driver().tap({1, 1});
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(director().isInTransition());  // the fade is frozen too
    director().resume();
    // The fade had not advanced at all while paused, so it still needs its full 30 steps.
    driver().step(30);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(touches, 0);  // the tap came during the (frozen) fade
}

// Without a fade in the way, the same kind of tap does arrive on a paused clock, so the zero
// touches in the previous test come from the fade and not from the pause.
TEST_F(DirectorFlow, PausedClockStillTakesTouches) {
    Node* n = Node::create();
    scene()->addChild(n);
    int touches = 0;
    director().eventDispatcher().addTouchListener(n)->onTouchesBegan = [&](const TouchList&) {
        ++touches;
    };
    director().pause();
    driver().tap({1, 1});
    EXPECT_EQ(touches, 1);
}

// Steps asked for while stopped are lost, not saved up: after the restart 30 steps move the node
// 30 units, not 60.
TEST_F(DirectorFlow, StoppedFrameLoopTakesNoSteps) {
    Node* n = Node::create();
    scene()->addChild(n);
    n->runAction(MoveBy::create(1, {60, 0}));
    director().stopAnimation();
    driver().step(30);
    EXPECT_EQ(director().stepCount(), 0u);
    EXPECT_EQ(n->getPositionX(), 0);
    director().startAnimation();
    driver().step(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
}

TEST_F(DirectorFlow, SceneChangesDoNotGrowTexturesOrNodes) {
    for (int round = 0; round < 20; ++round) {
        Scene* s = Scene::create();
        for (const char* pic : {"a.png", "b.png", "c.png"}) s->addChild(Sprite::create(pic));
        // Even rounds fade for half a second and odd rounds use a zero duration, so both ways of
        // changing scene are repeated. The 31 steps that follow cover the 30 of the fade and one
        // more.
        director().replaceScene(s, round % 2 ? 0.0 : 0.5);
        driver().step(31);
    }
    // Twenty rounds made 60 sprites, but only the last scene's three pictures may remain, with no
    // loose nodes left in the pool.
    EXPECT_EQ(director().textureCache().liveCount(), 3u);
    EXPECT_EQ(director().getRunningScene()->getChildrenCount(), 3u);
    EXPECT_EQ(director().poolSize(), 0u);
    EXPECT_LE(director().scheduler().size(), 4u);
}

TEST_F(DirectorFlow, StoreWritesAreOnDiskAtTheEndOfTheStep) {
    director().store().setBoolForKey("isSound", true);
    EXPECT_TRUE(director().store().isDirty());
    driver().step();
    EXPECT_FALSE(director().store().isDirty());
    // A second store opened on the same path sees what is in the file, not what the first store
    // holds in memory.
    KeyValueStore reread(driver().storePath());
    EXPECT_TRUE(reread.getBoolForKey("isSound"));
    // Handed-over work with the frame loop stopped: its writes are on disk after the step too.
    director().stopAnimation();
    director().performOnMainThread([this] { director().store().setBoolForKey("V4VC", true); });
    driver().step();
    // The count stays at 1, from the step before the stop, which proves that the work and its
    // write did not need a counted step.
    EXPECT_EQ(director().stepCount(), 1u);
    EXPECT_TRUE(KeyValueStore(driver().storePath()).getBoolForKey("V4VC"));
}

// The delay ends after 60 steps, so although advance asks for 5 seconds, or 300 steps, the count
// must stay at 60.
TEST_F(DirectorFlow, EndStopsTheLoop) {
    scene()->runAction(
        Sequence::create(DelayTime::create(1), CallFunc::create([this] { director().end(); })));
    driver().advance(5);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().stepCount(), 60u);
}

TEST_F(DirectorFlow, WorkFromAnotherThreadRunsOnTheMainThreadAtTheNextStep) {
    int counter = 0;  // touched only on the main thread
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread other([&] {
        for (int i = 0; i < 1000; ++i)
            director().performOnMainThread([&] {
                ++counter;
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            });
    });
    // Joining first means all 1000 pieces of work are queued before the check, so a counter of 0
    // shows that handing work over does not run it. It also keeps the plain int and bool free of
    // races.
    other.join();
    EXPECT_EQ(counter, 0);
    director().stopAnimation();  // even with the frame loop stopped
    driver().step();
    EXPECT_EQ(counter, 1000);
    EXPECT_TRUE(allOnMain);
}

// The inner scope bounds the director's life, so posting is tried before, during and after it. The
// return value tells the caller whether a director took the work; acceptance does not promise that
// it will run, as the second post inside the scope shows.
TEST(DirectorPost, WorkPostedWithNoDirectorIsDroppedAndPostedWorkRunsOnTheLiveOne) {
    int ran = 0;
    EXPECT_FALSE(Director::postToMainThread([&] { ++ran; }));
    {
        HeadlessDriver driver;
        EXPECT_TRUE(Director::postToMainThread([&] { ++ran; }));
        driver.step();
        EXPECT_EQ(ran, 1);
        // Posted but never stepped: dropped with the director, never run afterwards.
        EXPECT_TRUE(Director::postToMainThread([&] { ++ran; }));
    }
    EXPECT_FALSE(Director::postToMainThread([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
}

// Posting from another thread while directors come and go never touches a dead one (the
// sanitizer build would report it).
TEST(DirectorPost, PostingWhileDirectorsComeAndGoIsSafe) {
    std::atomic<bool> stop{false};
    std::atomic<int> accepted{0};
    std::thread poster([&] {
        // Posts without a break, so that some calls are likely to land while a director is being
        // built or torn down.
        while (!stop)
            if (Director::postToMainThread([] {})) ++accepted;
    });
    for (int i = 0; i < 50; ++i) {
        HeadlessDriver driver;
        driver.step();
    }
    stop = true;
    poster.join();
    // How many posts are accepted depends on thread timing, so the number is reported and not
    // checked.
    SUCCEED() << accepted << " posts accepted";
}

}  // namespace
}  // namespace tc
