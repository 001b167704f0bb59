// The wall level's step cost (update only, headless) with the real content: the autoplayer plays
// the level from its start to the mini-game offer the way it plays it on screen (dragging the
// bricks, throwing, rubbing, a tin, painting), seven times with the same seed; only the game's
// step is timed, not the player's looking. Each step's least time over the runs is kept (the
// same steps every run), so a step the machine disturbed does not count. Prints the heaviest
// step, the 99.9th percentile and the mean; the step that builds the mini-game offer is
// reported apart from the level's own.
//   build/<preset>/bench/wall/bench_wall [content folder]
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "bench/LevelBench.h"
#include "game/app/Globals.h"
#include "game/levels/wall/WallBuild.h"
#include "game/panel/SettingPanel.h"
#include "platform/headless/HeadlessDriver.h"
#include "testkit/autoplay/Autoplayer.h"

namespace {

bench::Play playOnce(const std::string& content) {
    tc::HeadlessDriver driver(bench::levelOptions(content));
    bench::runLevel(driver, &WallBuild::createScene);
    tc::autoplay::Autoplayer::Options plan;
    plan.sites = {"wall"};
    std::ostringstream out, err;
    tc::autoplay::Autoplayer player(driver.director(), plan, out, err);
    std::vector<double> us;
    for (int guard = 0; guard < 60 * 600 && !(Setting && Setting->offerShown); ++guard) {
        player.beforeStep();
        bench::timeStep(us, [&] { driver.director().step(); });
    }
    if (!(Setting && Setting->offerShown)) {
        std::fprintf(stderr, "bench_wall: the play did not reach the offer\n%s%s",
                     out.str().c_str(), err.str().c_str());
        return {};
    }
    return {us, us.size() - 1};
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = bench::contentFolder(argc, argv);
    bench::Play best = bench::leastOver(bench::kRuns, [&] { return playOnce(content); });
    if (best.us.empty()) return 1;
    bench::Figures f = bench::figuresOf(best);
    bench::printFigures("wall", f);
    const std::vector<double>& us = f.us;
    std::vector<size_t> order(us.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return us[a] > us[b]; });
    std::printf("the next heaviest:");
    for (size_t k = 1; k < 5 && k < order.size(); ++k)
        std::printf(" %.2f us (step %zu)", us[order[k]], order[k]);
    std::printf("\n");
    return 0;
}
