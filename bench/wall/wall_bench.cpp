// The wall level's step cost (update only, headless) with the real content: the autoplayer plays
// the level from its start to the mini-game offer the way it plays it on screen (dragging the
// bricks, throwing, rubbing, a tin, painting), seven times with the same seed; only the game's
// step is timed, not the player's looking. Each step's least time over the runs is kept (the
// same steps every run), so a step the machine disturbed does not count. Prints the heaviest
// step, the 99.9th percentile and the mean; the step that builds the mini-game offer is
// reported apart from the level's own.
//   build/<preset>/bench/wall/bench_wall [content folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <vector>

#include "game/app/Globals.h"
#include "game/levels/wall/WallBuild.h"
#include "game/panel/SettingPanel.h"
#include "platform/headless/HeadlessDriver.h"
#include "testkit/autoplay/Autoplayer.h"

namespace {

constexpr int kRuns = 7;
constexpr tc::Size kView{1366, 768};

size_t gOfferStep = 0;

std::vector<double> playOnce(const std::string& content) {
    Setting = nullptr;
    tc::HeadlessDriver::Options o;
    o.view = kView;
    o.assetPaths = {content};
    o.seed = 1;
    tc::HeadlessDriver driver(o);
    computeScaleFactors(kView.width, kView.height);
    driver.runScene(WallBuild::createScene());
    tc::autoplay::Autoplayer::Options plan;
    plan.sites = {"wall"};
    std::ostringstream out, err;
    tc::autoplay::Autoplayer player(driver.director(), plan, out, err);
    std::vector<double> us;
    for (int guard = 0; guard < 60 * 600 && !(Setting && Setting->offerShown); ++guard) {
        player.beforeStep();
        auto t0 = std::chrono::steady_clock::now();
        driver.director().step();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    if (!(Setting && Setting->offerShown)) {
        std::fprintf(stderr, "bench_wall: the play did not reach the offer\n%s%s",
                     out.str().c_str(), err.str().c_str());
        return {};
    }
    gOfferStep = us.size() - 1;
    return us;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : TINYCREW_CONTENT_DIR;
    std::vector<double> best = playOnce(content);
    if (best.empty()) return 1;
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
    std::printf("wall level at %gx%g, %d runs, %zu steps\n", kView.width, kView.height, kRuns,
                best.size());
    std::printf(
        "update per step: mean %.2f us, p99.9 %.2f us, heaviest %.2f us (step %zu, %.2f s)\n",
        sum / static_cast<double>(best.size()), sorted[sorted.size() * 999 / 1000], sorted.back(),
        worst, static_cast<double>(worst) / 60.0);
    std::printf("the step that builds the mini-game offer: %.2f us\n", offer);
    std::vector<size_t> order(best.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return best[a] > best[b]; });
    std::printf("the next heaviest:");
    for (size_t k = 1; k < 5 && k < order.size(); ++k)
        std::printf(" %.2f us (step %zu)", best[order[k]], order[k]);
    std::printf("\n");
    return 0;
}
