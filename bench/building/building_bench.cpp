// The building level's step cost (update only, headless) with the real content: plays each of
// the five buildings from its start to the mini-game offer, tapping the hook whenever the hint
// hand shows, seven times, timing every step; each step's least time over the runs is kept (the
// same steps every run, seeded), so a step the machine disturbed does not count. Prints, per
// building and over all, the heaviest step, the 99.9th percentile and the mean; the step that
// builds the mini-game offer (pictures and the sparkle loaded) is reported apart.
//   build/<preset>/bench/building/bench_building [content folder]
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/LevelBench.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/levels/building/buildingMakeing.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

using bench::kRuns;
using bench::kView;
using bench::timeStep;

// A seed whose first system random draw picks building `number` (1 to 5).
uint32_t seedFor(int number) {
    for (uint32_t seed = 1;; ++seed) {
        tc::Random::setSeed(seed);
        if (static_cast<int>(tc::Random::systemRandom32() % 5) == number - 1) return seed;
    }
}

// The first node under `root` showing `picture`, visible or not.
tc::Sprite* showing(tc::Node* root, const std::string& picture) {
    auto* s = dynamic_cast<tc::Sprite*>(root);
    if (s && s->getFileName() == picture) return s;
    for (tc::Node* c : root->getChildren())
        if (tc::Sprite* found = showing(c, picture)) return found;
    return nullptr;
}

bench::Play playOnce(const std::string& content, int number) {
    tc::HeadlessDriver driver(bench::levelOptions(content));
    tc::Random::setSeed(seedFor(number));
    bench::runLevel(driver, &buildingMakeing::createScene);
    tc::Node* level = driver.director().getRunningScene();
    tc::Sprite* hook = showing(level, "hook_front.png");
    tc::Sprite* hand = showing(level, "Indication_Hand_Anim_1.png");
    return bench::playToOffer(driver, [&](std::vector<double>& us) {
        if (!hand->isVisible()) return false;
        tc::Vec2 at = hook->getParent()->convertToWorldSpace(hook->getPosition());
        timeStep(us, [&] { driver.tap(at); });
        return true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = bench::contentFolder(argc, argv);
    std::printf("building level at %gx%g, %d runs per building, update per step in us\n",
                kView.width, kView.height, kRuns);
    double heaviest = 0, offer = 0;
    int heaviestBuilding = 0;
    for (int number = 1; number <= 5; ++number) {
        bench::Play best = bench::leastOver(kRuns, [&] { return playOnce(content, number); });
        if (best.us.empty()) return bench::report("building", best);
        bench::Figures f = bench::figuresOf(best);
        std::printf(
            "building %d: %zu steps, mean %.2f, p99.9 %.2f, heaviest %.2f (step %zu, %.2f s); "
            "the step that builds the offer %.2f\n",
            number, f.us.size(), f.mean, f.p999, f.heaviest, f.heaviestStep,
            static_cast<double>(f.heaviestStep) / 60.0, f.offer);
        if (f.heaviest > heaviest) {
            heaviest = f.heaviest;
            heaviestBuilding = number;
        }
        offer = std::max(offer, f.offer);
    }
    std::printf("heaviest step of all: %.2f us (building %d); heaviest offer step %.2f us\n",
                heaviest, heaviestBuilding, offer);
    return 0;
}
