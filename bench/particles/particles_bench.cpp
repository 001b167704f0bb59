// Cost of one step of an emitter holding 500 live particles (the budget is 50 microseconds),
// in gravity mode with radial and tangential acceleration and in radius mode, and of drawing
// them into a canvas that keeps nothing.
#include <benchmark/benchmark.h>

#include "bench/NullCanvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

using namespace tc;

ParticleConfig config(EmitterMode mode) {
    ParticleConfig c;
    c.valid = true;
    c.mode = mode;
    c.maxParticles = 500;
    // Long lives and a fast rate: the pool fills at once and stays full.
    c.life = 1000, c.lifeVar = 10;
    c.emissionRate = 5000;
    c.angle = 90, c.angleVar = 40;
    c.speed = 60, c.speedVar = 20;
    c.gravity = {0, -30};
    c.radialAccel = 5, c.radialAccelVar = 2;
    c.tangentialAccel = 3, c.tangentialAccelVar = 1;
    c.startRadius = 80, c.startRadiusVar = 10, c.endRadius = 0;
    c.rotatePerSecond = 90, c.rotatePerSecondVar = 20;
    c.startSize = 12, c.startSizeVar = 4, c.endSize = 2;
    c.startColor = {1, 0.8f, 0.2f, 1}, c.endColor = {1, 0.2f, 0, 0};
    c.startSpin = 0, c.endSpin = 360;
    return c;
}

struct Fixture {
    HeadlessDriver driver;
    ParticleSystem* emitter = nullptr;
    explicit Fixture(EmitterMode mode) {
        Scene* scene = Scene::create();
        driver.runScene(scene);
        auto texture = std::make_shared<Texture>("spark.png", Size(16, 16), nullptr);
        emitter = ParticleSystem::createWithConfig(config(mode), texture);
        emitter->seed(1);
        emitter->setPosition(512, 384);
        scene->addChild(emitter);
        driver.step(10);
        if (emitter->getParticleCount() != 500) std::abort();
    }
};

void BM_Emitter500Step(benchmark::State& state) {
    Fixture f(state.range(0) == 0 ? EmitterMode::Gravity : EmitterMode::Radius);
    for (auto _ : state) f.emitter->engineStep(1.0f / 60);
    state.counters["live"] = f.emitter->getParticleCount();
}
BENCHMARK(BM_Emitter500Step)->Arg(0)->Arg(1)->ArgName("radius")->Unit(benchmark::kMicrosecond);

void BM_Emitter500StepAndDraw(benchmark::State& state) {
    Fixture f(EmitterMode::Gravity);
    bench::NullCanvas canvas;
    AffineTransform world;
    for (auto _ : state) {
        f.emitter->engineStep(1.0f / 60);
        f.emitter->draw(canvas, world);
    }
}
BENCHMARK(BM_Emitter500StepAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
