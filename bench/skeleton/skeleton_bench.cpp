// Cost of one step of a machine-sized skeleton: 30 bones (a chain of three branches), 30 slots
// with region attachments, every bone keyed for rotation and translation with bezier curves.
// A step is the engine step (track time) plus the bounding box, which poses the skeleton;
// the budget is 20 microseconds. Also the cost of drawing it into a canvas that keeps nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/NullCanvas.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

using namespace tc;

// Bone, slot, attachment and atlas region of one index belong together (b7, s7, part7), so every
// builder below has to count to this same number.
constexpr int kBones = 30;

// Places the regions on a grid of 60-pixel cells, eight to a row: part 29 lands at x 300, y 180. A
// 50 by 40 region fits its cell turned or not, so none overlap, and 30 of them stay inside the 512
// page.
std::string atlasText() {
    std::string s = "machine.png\nsize: 512, 512\n";
    for (int i = 0; i < kBones; ++i) {
        s += "part" + std::to_string(i) + "\nbounds: " + std::to_string(i % 8 * 60) + ", " +
             std::to_string(i / 8 * 60) + ", 50, 40\n" + (i % 3 == 0 ? "rotate: 90\n" : "");
    }
    return s;
}

std::string skeletonJson() {
    std::string bones = "{\"name\":\"b0\"}", slots, skin, timelines;
    for (int i = 1; i < kBones; ++i) {
        // Bones 1 to 3 hang from b0 and each later one from the bone three before it (b4 from b1,
        // b29 from b26), which makes the three branches. A parent's index is lower than its
        // child's, so it is listed first.
        std::string parent = "b" + std::to_string(i < 3 ? 0 : i - 3);
        bones += ",{\"name\":\"b" + std::to_string(i) + "\",\"parent\":\"" + parent +
                 "\",\"x\":20,\"y\":" + std::to_string(i % 5) +
                 ",\"rotation\":" + std::to_string(i * 7 % 40) + "}";
    }
    for (int i = 0; i < kBones; ++i) {
        std::string n = std::to_string(i);
        slots += std::string(i ? "," : "") + "{\"name\":\"s" + n + "\",\"bone\":\"b" + n +
                 "\",\"attachment\":\"part" + n + "\"}";
        skin += std::string(i ? "," : "") + "\"s" + n + "\":{\"part" + n +
                "\":{\"width\":50,\"height\":40,\"rotation\":" + std::to_string(i * 3) + "}}";
        // Curve handles are absolute times and values, so those of the second segment lie between
        // 1 and 2 seconds. The last keys return to the starting pose, which lets the two-second
        // loop wrap without a jump.
        timelines += std::string(i ? "," : "") + "\"b" + n +
                     "\":{\"rotate\":[{\"value\":0,\"curve\":[0.3,5,0.6,10]},{\"time\":1,"
                     "\"value\":15,\"curve\":[1.3,12,1.6,4]},{\"time\":2,\"value\":0}],"
                     "\"translate\":[{\"x\":0,\"y\":0},{\"time\":1,\"x\":4,\"y\":-3},"
                     "{\"time\":2}]}";
    }
    return "{\"skeleton\":{\"version\":\"4.1.0\"},\"bones\":[" + bones + "],\"slots\":[" + slots +
           "],\"skins\":[{\"name\":\"default\",\"attachments\":{" + skin +
           "}}],\"animations\":{\"work\":{\"bones\":{" + timelines + "}}}}";
}

// Builds everything before the timed loop starts, and aborts if the atlas or skeleton fails to
// parse, so no figure comes from a half-built scene.
struct Fixture {
    HeadlessDriver driver;
    SkeletonAnimation* node = nullptr;
    Fixture() {
        skel::Atlas atlas;
        std::string error;
        if (!skel::parseAtlas(atlasText(), atlas, error)) std::abort();
        skel::SkeletonDataPtr data = skel::loadSkeletonJson(skeletonJson(), atlas, 1, error);
        if (!data) std::abort();
        auto texture = std::make_shared<Texture>("machine.png", Size(512, 512), nullptr);
        Scene* scene = Scene::create();
        driver.runScene(scene);
        node = SkeletonAnimation::createWithData(data, {texture});
        scene->addChild(node);
        node->setAnimation(1, "work", true);
        driver.step(1);
    }
};

// Each iteration advances a sixtieth of a second, so 120 of them cover the whole animation and the
// mean does not rest on one pose.
void BM_SkeletonStepAndBoundingBox(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.node->engineStep(1.0f / 60);
        benchmark::DoNotOptimize(f.node->getBoundingBox());
    }
}
BENCHMARK(BM_SkeletonStepAndBoundingBox)->Unit(benchmark::kMicrosecond);

// Repeats the work of the benchmark above and adds the draw, so the difference between the two
// figures is the cost of drawing.
void BM_SkeletonStepBoxAndDraw(benchmark::State& state) {
    Fixture f;
    bench::NullCanvas canvas;
    AffineTransform world = AffineTransform::translation(300, 200);
    for (auto _ : state) {
        f.node->engineStep(1.0f / 60);
        benchmark::DoNotOptimize(f.node->getBoundingBox());
        f.node->draw(canvas, world);
    }
}
BENCHMARK(BM_SkeletonStepBoxAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
