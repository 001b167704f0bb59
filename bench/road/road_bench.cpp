// The road level's step cost (update only, headless) with the real content: plays the level
// from its start to the mini-game offer by following the hint hand, seven times, timing every
// step; each step's least time over the runs is kept (the same steps every run, seeded), so a
// step the machine disturbed does not count. Prints the heaviest step, the 99.9th percentile
// and the mean; the step that builds the mini-game offer (pictures and the sparkle loaded) is
// reported apart from the level's own.
//   build/<preset>/bench/road/bench_road [content folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/levels/road/MakingRode.h"
#include "game/panel/SettingPanel.h"
#include "platform/headless/HeadlessDriver.h"

// The benchmark follows the hints the way the tests do: it reads the level's members.
struct MakingRodeTestAccess {
    static MakingRodeState* state(MakingRode* level) { return level; }
};

namespace {

constexpr int kRuns = 7;
constexpr tc::Size kView{1366, 768};

size_t gOfferStep = 0;

std::vector<double> playOnce(const std::string& content) {
    Setting = nullptr;
    tc::HeadlessDriver::Options o;
    o.view = kView;
    o.assetPaths = {content};
    tc::HeadlessDriver driver(o);
    computeScaleFactors(kView.width, kView.height);
    driver.runScene(MakingRode::createScene());
    MakingRodeState* level = MakingRodeTestAccess::state(
        dynamic_cast<MakingRode*>(driver.director().getRunningScene()->getChildren().front()));
    std::vector<double> us;
    auto timed = [&](auto&& fn) {
        auto t0 = std::chrono::steady_clock::now();
        fn();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    };
    auto onScreen = [&](tc::Vec2 w) { return level->worldLayer->convertToWorldSpace(w); };
    for (int guard = 0; guard < 60 * 600 && !(Setting && Setting->offerShown); ++guard) {
        bool hint = level->tapHand->isVisible() &&
                    level->tapHand->getPositionX() != MakingRode::kParkedHand;
        if (hint) {
            tc::Vec2 at = onScreen(level->tapHand->getPosition());
            timed([&] { driver.tap(at); });
        } else if (level->bucketArmed && !level->dragging && level->dragHand->isVisible()) {
            tc::Vec2 from = onScreen(level->asphaltBucket->getPosition());
            tc::Vec2 to = driver.design(400, 720);
            timed([&] { driver.touchDown(from); });
            for (int i = 1; i <= 20 && level->dragging; ++i)
                timed([&] { driver.touchMove(from + (to - from) * (i / 20.0f)); });
        } else {
            timed([&] { driver.director().step(); });
        }
    }
    gOfferStep = us.size() - 1;
    for (int i = 0; i < 600; ++i) timed([&] { driver.director().step(); });  // under the offer
    return us;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : TINYCREW_CONTENT_DIR;
    std::vector<double> best = playOnce(content);
    for (int run = 1; run < kRuns; ++run) {
        std::vector<double> us = playOnce(content);
        for (size_t i = 0; i < best.size() && i < us.size(); ++i)
            best[i] = std::min(best[i], us[i]);
    }
    double offer = best[gOfferStep];
    best.erase(best.begin() + static_cast<long>(gOfferStep));
    size_t worst = static_cast<size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : best) sum += v;
    std::printf("road level at %gx%g, %d runs, %zu steps\n", kView.width, kView.height, kRuns,
                best.size());
    std::printf(
        "update per step: mean %.2f us, p99.9 %.2f us, heaviest %.2f us (step %zu, %.2f s)\n",
        sum / static_cast<double>(best.size()), sorted[sorted.size() * 999 / 1000], sorted.back(),
        worst, static_cast<double>(worst) / 60.0);
    std::printf("the step that builds the mini-game offer: %.2f us\n", offer);
    return 0;
}
