// The skeleton node in a running scene on the headless driver: loading by content name, the
// engine clock (and its pause), queued animations, tinting by opacity, the bounding box, and
// damaged content.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/headless/HeadlessDriver.h"

namespace tc {
namespace {

// Runs a skeleton node in a real scene on the headless driver and compares its pose, bounding box
// and draw calls with values worked out from small test skeletons. The fixture starts a driver
// with the skeleton test data as its asset path and an empty scene, and addCrane puts a node into
// that scene. Steps of 1/60 s then move the animation tracks, while drawFrame sends triangles to a
// canvas that keeps them for inspection. The canvas holds one frame at a time, because starting a
// frame clears it.
class RecordingCanvas : public Renderer {
public:
    struct Call {
        std::string texture;
        std::vector<Vertex> vertices;
        BlendMode blend;
    };
    void beginFrame(Size, Color4B) override { calls.clear(); }
    void endFrame() override {}
    void drawTriangles(const Texture* t, const Vertex* v, int n, const int*, int,
                       BlendMode blend) override {
        // The vertices are copied, so a test can read them after drawFrame has returned. A draw
        // without a texture is stored under an empty name, and the indices are not kept.
        calls.push_back({t ? t->name() : "", std::vector<Vertex>(v, v + n), blend});
    }
    void drawText(const TextRun&, const AffineTransform&, Color4B) override {}
    std::vector<Call> calls;
};

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() {
        HeadlessDriver::Options options;
        options.assetPaths = {std::string(TINYCREW_TEST_DATA) + "/skeleton"};
        // The driver comes before the scene, which needs its director. The scene is then held as a
        // plain pointer, since the fixture does not own it.
        driver_ = std::make_unique<HeadlessDriver>(options);
        scene_ = Scene::create();
        driver_->runScene(scene_);
    }

    // Adds the node to the scene at once, so it is not a loose node that the end of a step would
    // destroy. A file that fails to load still gives a node here, which the damaged content test
    // relies on.
    SkeletonAnimation* addCrane(const char* json = "crane.json") {
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile(json, "crane.atlas", 1);
        scene_->addChild(s);
        return s;
    }

    std::unique_ptr<HeadlessDriver> driver_;
    Scene* scene_ = nullptr;
};

TEST_F(SkeletonAnimationTest, PoseFollowsTheEngineClockAndFreezesWhenPaused) {
    SkeletonAnimation* crane = addCrane();
    // Stops the test before bones[1] is indexed, as a failed load gives an empty skeleton.
    ASSERT_TRUE(crane->isLoaded()) << crane->loadError();
    EXPECT_TRUE(crane->setAnimation(1, "swing", false));
    driver_->step(30);  // 0.5 s: 90 * 0.5^3 along the bezier
    // The bone starts at 90 degrees and the curve adds 90 * 0.125 = 11.25. The tolerance is wide
    // along the curve and tight at the end, where the exact final key is expected.
    EXPECT_NEAR(crane->skeleton().bones[1].rotation, 101.25f, 0.6f);
    driver_->director().pause();
    driver_->step(30);
    EXPECT_NEAR(crane->skeleton().bones[1].rotation, 101.25f, 0.6f);
    driver_->director().resume();
    // With the paused steps left out, 1.5 seconds have run, enough to pass the end of the swing at
    // 90 + 90 = 180.
    driver_->step(60);
    EXPECT_NEAR(crane->skeleton().bones[1].rotation, 180, 1e-3);  // a finished one-shot holds
    EXPECT_EQ(crane->getCurrentAnimationName(1), "swing");
}

TEST_F(SkeletonAnimationTest, NamesDurationsAndQueuedAnimations) {
    SkeletonAnimation* crane = addCrane();
    EXPECT_FLOAT_EQ(crane->getAnimationDuration("blink"), 2.0f);
    EXPECT_FLOAT_EQ(crane->getAnimationDuration("no_such"), 0.0f);
    EXPECT_EQ(crane->findAnimation("no_such"), nullptr);
    EXPECT_EQ(crane->getAnimationNames().size(), 4u);

    ASSERT_TRUE(crane->setAnimation(1, "short", false));
    ASSERT_TRUE(crane->addAnimation(1, "swing", false));
    EXPECT_FALSE(crane->setAnimation(1, "no_such", true));  // does nothing
    EXPECT_FALSE(crane->addAnimation(1, "no_such", true));
    // Just "swing" is waiting: "short" is already playing, and the two unknown names neither
    // joined the queue nor disturbed it.
    EXPECT_EQ(crane->tracks().queued(1), 1u);
    // After 29 steps "short" is still on, and by step 31 the queued animation has taken over.
    // Checking on both sides of step 30 avoids depending on which step makes the change.
    driver_->step(29);
    EXPECT_EQ(crane->getCurrentAnimationName(1), "short");
    driver_->step(2);
    EXPECT_EQ(crane->getCurrentAnimationName(1), "swing");
    // Tracks are separate, and one that was given no animation reports an empty name.
    EXPECT_EQ(crane->getCurrentAnimationName(0), "");
}

// The expected edges are the skeleton's own extents halved by the scale and moved by the position:
// its top at 53 becomes 200 + 26.5. The first box is read before any step, so it needs no running
// animation.
TEST_F(SkeletonAnimationTest, BoundingBoxIsThePosedRegionsInTheParentsSpace) {
    SkeletonAnimation* crane = addCrane();
    crane->setPosition(300, 200);
    crane->setScale(0.5f);
    Rect box = crane->getBoundingBox();
    EXPECT_NEAR(box.minX(), 300 - 10, 1e-3);
    EXPECT_NEAR(box.maxX(), 300 + 60, 1e-3);
    EXPECT_NEAR(box.maxY(), 200 + 26.5f, 1e-3);
    // "short" moves the hand 10 along the arm, which points up: the tip rises by 10.
    crane->setAnimation(0, "short", false);
    // Forty steps pass the end of "short", and the last pose holds. The rise of 10 is halved by
    // the scale, taking the top from 26.5 to 31.5.
    driver_->step(40);
    EXPECT_NEAR(crane->getBoundingBox().maxY(), 200 + 31.5f, 1e-3);
}

TEST_F(SkeletonAnimationTest, OpacityMultipliesSlotColoursAndRoundTrips) {
    RecordingCanvas canvas;
    driver_->director().setRenderer(&canvas);
    SkeletonAnimation* crane = addCrane();
    crane->setOpacity(254);
    EXPECT_EQ(crane->getOpacity(), 254);
    driver_->director().drawFrame();
    // Two batches: the body (normal blend), then the tip (additive, slot colour ff000080).
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].texture, "crane.png");
    EXPECT_EQ(canvas.calls[0].vertices[0].color.a, 254);
    EXPECT_EQ(canvas.calls[1].blend, BlendMode::Additive);
    const Color4B tip = canvas.calls[1].vertices[0].color;
    // Opacity scales alpha and leaves the colour channels alone: red stays at 255 though alpha
    // drops to 127.
    EXPECT_EQ(tip.r, 255);
    EXPECT_EQ(tip.g, 0);
    EXPECT_EQ(tip.a, 127);  // 128/255 x 254/255
    crane->setOpacity(0);
    driver_->director().drawFrame();
    // A fully transparent skeleton still sends both batches, with alpha 0, so a draw call does not
    // mean that something is visible.
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].vertices[0].color.a, 0);
    driver_->director().setRenderer(nullptr);
}

// Each bad file must leave a harmless node: animations are refused, durations are 0, stepping and
// drawing do nothing, and the box shrinks to a point at the node's position. The error text has to
// name the file, so that the bad content can be found.
TEST_F(SkeletonAnimationTest, DamagedOrMissingFilesGiveAnEmptySkeleton) {
    RecordingCanvas canvas;
    driver_->director().setRenderer(&canvas);
    for (const char* file : {"broken_syntax.json", "broken_cycle.json", "broken_region.json",
                             "broken_type.json", "broken_slot_bone.json", "missing.json"}) {
        SCOPED_TRACE(file);
        SkeletonAnimation* s = addCrane(file);
        s->setPosition(40, 30);
        EXPECT_FALSE(s->isLoaded());
        EXPECT_NE(s->loadError().find(file), std::string::npos) << s->loadError();
        EXPECT_FALSE(s->setAnimation(0, "idle", true));
        EXPECT_FLOAT_EQ(s->getAnimationDuration("idle"), 0);
        driver_->step(2);
        Rect box = s->getBoundingBox();
        EXPECT_EQ(box.size, Size(0, 0));
        EXPECT_EQ(box.origin, Vec2(40, 30));
        driver_->director().drawFrame();
        EXPECT_TRUE(canvas.calls.empty());
        // Takes the node out of the scene, so each round's empty canvas speaks for its own file
        // alone.
        s->removeFromParent();
    }
    // A good skeleton file is not enough: a missing atlas also counts as a failed load.
    SkeletonAnimation* noAtlas = SkeletonAnimation::createWithJsonFile("crane.json", "none.atlas");
    EXPECT_FALSE(noAtlas->isLoaded());
    driver_->director().setRenderer(nullptr);
}

}  // namespace
}  // namespace tc
