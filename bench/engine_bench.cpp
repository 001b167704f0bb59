// Cost of one engine step for a tree of 500 nodes, 200 of them running endless action chains,
// and the number of heap allocations a step makes once the tree is running (should be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "platform/headless/HeadlessDriver.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counting allocations: every new of the program goes through here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace tc;

// 500 nodes in 50 groups of 10 (a group node and 9 sprites); four sprites of each group run an
// endless chain (200 chains in all).
void buildTree(Scene* scene) {
    int chains = 0;
    for (int g = 0; g < 50; ++g) {
        Node* group = Node::create();
        scene->addChild(group, g % 3);
        for (int i = 0; i < 9; ++i) {
            Sprite* s = Sprite::create("none.png");
            s->setPosition(static_cast<float>(i * 10), static_cast<float>(g * 7));
            group->addChild(s, i % 4);
            int index = g * 10 + i;
            if (index % 5 == 0 || i == 1 || i == 3) {
                s->runAction(RepeatForever::create(Sequence::create(
                    MoveBy::create(0.4, {10, 0}), EaseSineInOut::create(RotateBy::create(0.3, 45)),
                    FadeTo::create(0.2, 254), CallFunc::create([] {}),
                    MoveBy::create(0.4, {-10, 0}), DelayTime::create(0.1))));
                ++chains;
            }
        }
    }
    if (chains != 200) std::fprintf(stderr, "tree has %d chains, not 200\n", chains);
}

void BM_StepTreeOf500With200Chains(benchmark::State& state) {
    HeadlessDriver driver;
    Scene* scene = Scene::create();
    buildTree(scene);
    driver.runScene(scene);
    driver.step(120);  // warm up: every chain has gone round at least once
    long before = gAllocations.load();
    for (auto _ : state) driver.director().step();
    long allocations = gAllocations.load() - before;
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(allocations) /
                                                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StepTreeOf500With200Chains)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
