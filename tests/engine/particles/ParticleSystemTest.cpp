// The emitter node in a running scene on the headless driver: counts and bounds of both modes
// after N steps, duration, stop/start/reset, pause, position types, seeded replays, textures
// and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "platform/headless/HeadlessDriver.h"

namespace tc {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { boot(1); }

    void boot(uint32_t seed) {
        HeadlessDriver::Options options;
        options.assetPaths = {std::string(TINYCREW_TEST_DATA) + "/particles"};
        options.seed = seed;
        driver_.reset();
        driver_ = std::make_unique<HeadlessDriver>(options);
        scene_ = Scene::create();
        driver_->runScene(scene_);
    }

    ParticleSystem* add(const char* file, Node* parent = nullptr) {
        ParticleSystem* p = ParticleSystem::create(file);
        (parent ? parent : scene_)->addChild(p);
        return p;
    }

    std::unique_ptr<HeadlessDriver> driver_;
    Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, GravityEmitterCountsAndBoundsAfterSteps) {
    ParticleSystem* p = add("gravity.plist");
    p->setPosition(300, 100);
    ASSERT_TRUE(p->isLoaded());
    driver_->step(60);  // 1 s at 50 per second
    EXPECT_NEAR(p->getParticleCount(), 50, 1);
    // Straight up at 100 pt/s against a gravity of 100: the oldest is about 50 high.
    Rect box = p->getBoundingBox();
    EXPECT_NEAR(box.minX(), 300 - 5, 1e-3);
    EXPECT_NEAR(box.maxX(), 300 + 5, 1e-3);
    EXPECT_NEAR(box.maxY(), 100 + 50 + 5, 2);
    EXPECT_GE(box.minY(), 100 - 5);  // the youngest has barely left
    EXPECT_LE(box.minY(), 100);
    driver_->step(120);  // past the 2 s life: births and deaths balance near the pool size
    EXPECT_NEAR(p->getParticleCount(), 100, 2);
    EXPECT_TRUE(p->isActive());  // endless
}

TEST_F(ParticleSystemTest, RadialEmitterCountsAndRadii) {
    ParticleSystem* p = add("radial.plist");
    driver_->step(30);  // 0.5 s at 20 per second
    EXPECT_NEAR(p->getParticleCount(), 10, 1);
    float nearest = 1e9f, farthest = 0;
    for (const Particle& q : p->particles()) {
        // Emitted at 90 degrees: below the emitter, the radius shrinking 50 -> 0 over 1 s.
        EXPECT_NEAR(q.pos.x, 0, 1e-3);
        EXPECT_LT(q.pos.y, 0);
        float r = -q.pos.y;
        EXPECT_NEAR(r, 50 * q.timeToLive, 1e-2);
        nearest = std::min(nearest, r), farthest = std::max(farthest, r);
    }
    // The first particle is born one emission interval (0.05 s, 2.5 of radius) after the start.
    EXPECT_NEAR(farthest, 50, 1.5);
    EXPECT_NEAR(nearest, 25, 2.5);
}

TEST_F(ParticleSystemTest, FiniteDurationStopsEmittingAndAutoRemoves) {
    ParticleSystem* endless = add("gravity.plist");
    ParticleSystem* finite = add("finite.plist");
    finite->setAutoRemoveOnFinish(true);
    driver_->step(36);  // 0.6 s: past the 0.5 s of emission, particles of 0.25 s still live
    EXPECT_FALSE(finite->isActive());
    EXPECT_GT(finite->getParticleCount(), 0);
    size_t children = scene_->getChildrenCount();
    driver_->step(18);  // every particle has died
    EXPECT_EQ(scene_->getChildrenCount(), children - 1);
    driver_->step(600);
    EXPECT_TRUE(endless->isActive());
    EXPECT_NEAR(endless->getParticleCount(), 100, 2);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinishStartAndResetEmitAgain) {
    ParticleSystem* p = add("gravity.plist");
    p->stop();  // as the game creates its emitters: stopped, started later
    driver_->step(30);
    EXPECT_EQ(p->getParticleCount(), 0);
    p->start();
    driver_->step(30);
    int live = p->getParticleCount();
    EXPECT_NEAR(live, 25, 1);
    p->stop();
    driver_->step(60);
    EXPECT_EQ(p->getParticleCount(), live);  // none born, none old enough to die yet
    driver_->step(60);
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_TRUE(p->isFinished());
    p->start();
    driver_->step(30);
    p->reset();
    EXPECT_EQ(p->getParticleCount(), 0);
    EXPECT_TRUE(p->isActive());
}

TEST_F(ParticleSystemTest, PausedClockFreezesTheEmitter) {
    ParticleSystem* p = add("gravity.plist");
    driver_->step(20);
    std::vector<Particle> before = p->particles();
    driver_->director().pause();
    driver_->step(60);
    ASSERT_EQ(p->particles().size(), before.size());
    EXPECT_EQ(p->particles().back().pos, before.back().pos);
    driver_->director().resume();
    driver_->step(1);
    EXPECT_NE(p->particles().front().pos, before.front().pos);
}

TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
    Node* holder = Node::create();
    scene_->addChild(holder);
    struct Case {
        PositionType type;
        Vec2 afterEmitterMove;  // drawn shift after the emitter moves by +100 in x
        Vec2 afterHolderMove;   // and after its parent then moves by +50 in y
    } cases[] = {
        {PositionType::Free, {-100, 0}, {-100, -50}},
        {PositionType::Relative, {-100, 0}, {-100, 0}},
        {PositionType::Grouped, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        holder->setPosition(0, 0);
        ParticleSystem* p = add("gravity.plist", holder);
        p->setPositionType(c.type);
        driver_->step(5);
        p->stop();
        const Particle first = p->particles().front();
        Vec2 at = p->drawnPosition(first);
        p->setPosition(100, 0);
        Vec2 moved = p->drawnPosition(first) - at;
        EXPECT_NEAR(moved.x, c.afterEmitterMove.x, 1e-3);
        EXPECT_NEAR(moved.y, c.afterEmitterMove.y, 1e-3);
        holder->setPosition(0, 50);
        moved = p->drawnPosition(first) - at;
        EXPECT_NEAR(moved.x, c.afterHolderMove.x, 1e-3);
        EXPECT_NEAR(moved.y, c.afterHolderMove.y, 1e-3);
        p->removeFromParent();
    }
}

std::vector<Particle> run(HeadlessDriver& driver, Scene* scene, const char* file,
                          const uint32_t* seed) {
    ParticleSystem* p = ParticleSystem::create(file);
    if (seed) p->seed(*seed);
    scene->addChild(p);
    driver.step(30);
    return p->particles();
}

bool samePositions(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].pos != b[i].pos || a[i].spin != b[i].spin) return false;
    return true;
}

TEST_F(ParticleSystemTest, SeededRunsRepeatExactly) {
    const uint32_t seven = 7, eight = 8;
    auto a = run(*driver_, scene_, "noisy.plist", &seven);
    auto b = run(*driver_, scene_, "noisy.plist", &seven);
    auto c = run(*driver_, scene_, "noisy.plist", &eight);
    ASSERT_GT(a.size(), 10u);
    EXPECT_TRUE(samePositions(a, b));
    EXPECT_FALSE(samePositions(a, c));
    // Unseeded emitters draw their seed from the system source, which the driver's seed fixes.
    boot(3);
    auto first = run(*driver_, scene_, "noisy.plist", nullptr);
    boot(3);
    auto again = run(*driver_, scene_, "noisy.plist", nullptr);
    EXPECT_TRUE(samePositions(first, again));
}

class QuadCanvas : public Renderer {
public:
    void beginFrame(Size, Color4B) override { vertices = 0, calls = 0; }
    void endFrame() override {}
    void drawTriangles(const Texture* t, const Vertex*, int n, const int*, int,
                       BlendMode b) override {
        ++calls, vertices += n, texture = t ? t->name() : "", blend = b;
    }
    void drawText(const TextRun&, const AffineTransform&, Color4B) override {}
    int calls = 0, vertices = 0;
    std::string texture;
    BlendMode blend = BlendMode::Normal;
};

TEST_F(ParticleSystemTest, TexturesByNameOrEmbeddedAndOneBatchPerEmitter) {
    QuadCanvas canvas;
    driver_->director().setRenderer(&canvas);
    ParticleSystem* named = add("gravity.plist");
    ASSERT_TRUE(named->getTexture());
    EXPECT_EQ(named->getTexture()->size(), Size(16, 16));
    driver_->step(10);
    driver_->director().drawFrame();
    EXPECT_EQ(canvas.calls, 1);
    EXPECT_EQ(canvas.vertices, 4 * named->getParticleCount());
    EXPECT_EQ(canvas.texture, "spark.png");
    EXPECT_EQ(canvas.blend, BlendMode::Additive);
    named->removeFromParent();

    ParticleSystem* embedded = add("embedded.plist");
    ASSERT_TRUE(embedded->getTexture());
    EXPECT_EQ(embedded->getTexture()->size(), Size(8, 4));
    driver_->director().setRenderer(nullptr);
}

TEST_F(ParticleSystemTest, DamagedOrUnknownFilesEmitNothing) {
    for (const char* file : {"broken.plist", "sheet.plist", "missing.plist"}) {
        SCOPED_TRACE(file);
        ParticleSystem* p = add(file);
        p->setPosition(10, 20);
        driver_->step(30);
        EXPECT_FALSE(p->isLoaded());
        EXPECT_EQ(p->getParticleCount(), 0);
        EXPECT_EQ(p->getBoundingBox(), Rect(10, 20, 0, 0));
    }
}

}  // namespace
}  // namespace tc
