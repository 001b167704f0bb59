// The building level's step cost (update only, headless) with the real content: plays each of
// the five buildings from its start to the mini-game offer, tapping the hook whenever the hint
// hand shows, seven times, timing every step; each step's least time over the runs is kept (the
// same steps every run, seeded), so a step the machine disturbed does not count. Prints, per
// building and over all, the heaviest step, the 99.9th percentile and the mean; the step that
// builds the mini-game offer (pictures and the sparkle loaded) is reported apart.
//   build/<preset>/bench/building/bench_building [content folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/building/buildingMakeing.h"
#include "game/panel/SettingPanel.h"
#include "platform/headless/HeadlessDriver.h"

namespace {

constexpr int kRuns = 7;
constexpr tc::Size kView{1366, 768};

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

struct Play {
    std::vector<double> us;
    size_t offerStep = 0;
};

Play playOnce(const std::string& content, int number) {
    Setting = nullptr;
    tc::HeadlessDriver::Options o;
    o.view = kView;
    o.assetPaths = {content};
    tc::HeadlessDriver driver(o);
    computeScaleFactors(kView.width, kView.height);
    tc::Random::setSeed(seedFor(number));
    driver.runScene(buildingMakeing::createScene());
    tc::Node* level = driver.director().getRunningScene();
    tc::Sprite* hook = showing(level, "hook_front.png");
    tc::Sprite* hand = showing(level, "Indication_Hand_Anim_1.png");
    Play play;
    auto timed = [&](auto&& fn) {
        auto t0 = std::chrono::steady_clock::now();
        fn();
        play.us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    };
    for (int guard = 0; guard < 60 * 600 && !(Setting && Setting->offerShown); ++guard) {
        if (hand->isVisible()) {
            tc::Vec2 at = hook->getParent()->convertToWorldSpace(hook->getPosition());
            timed([&] { driver.tap(at); });
        } else {
            timed([&] { driver.director().step(); });
        }
    }
    play.offerStep = play.us.size() - 1;
    for (int i = 0; i < 600; ++i) timed([&] { driver.director().step(); });  // under the offer
    return play;
}

struct Figures {
    double mean, p999, heaviest, offer;
    size_t heaviestStep, steps;
};

Figures measure(const std::string& content, int number) {
    Play best = playOnce(content, number);
    for (int run = 1; run < kRuns; ++run) {
        Play p = playOnce(content, number);
        for (size_t i = 0; i < best.us.size() && i < p.us.size(); ++i)
            best.us[i] = std::min(best.us[i], p.us[i]);
    }
    double offer = best.us[best.offerStep];
    std::vector<double>& us = best.us;
    us.erase(us.begin() + static_cast<long>(best.offerStep));
    size_t worst = static_cast<size_t>(std::max_element(us.begin(), us.end()) - us.begin());
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : us) sum += v;
    return {sum / static_cast<double>(us.size()),
            sorted[sorted.size() * 999 / 1000],
            sorted.back(),
            offer,
            worst,
            us.size()};
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : TINYCREW_CONTENT_DIR;
    std::printf("building level at %gx%g, %d runs per building, update per step in us\n",
                kView.width, kView.height, kRuns);
    double heaviest = 0, offer = 0;
    int heaviestBuilding = 0;
    for (int number = 1; number <= 5; ++number) {
        Figures f = measure(content, number);
        std::printf(
            "building %d: %zu steps, mean %.2f, p99.9 %.2f, heaviest %.2f (step %zu, %.2f s); "
            "the step that builds the offer %.2f\n",
            number, f.steps, f.mean, f.p999, f.heaviest, f.heaviestStep,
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
