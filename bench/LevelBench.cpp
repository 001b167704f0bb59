// The level benchmarks' shared run and report; see LevelBench.h.
#include "bench/LevelBench.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/app/Globals.h"
#include "game/panel/SettingPanel.h"

namespace bench {

// Times a level by playing it several times and keeping, step by step, the smallest duration seen.
// levelMain hands its play callback to leastOver, which merges the runs by index, and report turns
// the merged play into printed figures. An empty list of times marks a failed play all the way
// through, and it has to be caught before figuresOf, which indexes the list.
std::string contentFolder(int argc, char** argv) {
    return argc > 1 ? argv[1] : TINYCREW_CONTENT_DIR;
}

tc::HeadlessDriver::Options levelOptions(const std::string& content) {
    tc::HeadlessDriver::Options o;
    o.view = kView;
    o.assetPaths = {content};
    return o;
}

void runLevel(tc::HeadlessDriver& driver, tc::Scene* (*createScene)()) {
    // The global outlives a driver, and playToOffer polls it, so a pointer left by the previous
    // run could be taken for this run's panel.
    Setting = nullptr;
    computeScaleFactors(kView.width, kView.height);
    driver.runScene(createScene());
}

void timeDrag(tc::HeadlessDriver& driver, std::vector<double>& us, tc::Vec2 from, tc::Vec2 to,
              const std::function<bool()>& held) {
    timeStep(us, [&] { driver.touchDown(from); });
    for (int i = 1; i <= 20 && held(); ++i)
        timeStep(us, [&] { driver.touchMove(from + (to - from) * (i / 20.0f)); });
}

Play playToOffer(tc::HeadlessDriver& driver,
                 const std::function<bool(std::vector<double>& us)>& answer) {
    auto offerShown = [] { return Setting && Setting->offerShown; };
    std::vector<double> us;
    // 60 * 600 is 36000 passes, ten minutes at 60 steps a second. An answered drag is one pass,
    // however many touches it times.
    for (int guard = 0; guard < 60 * 600 && !offerShown(); ++guard)
        if (!answer(us)) timeStep(us, [&] { driver.director().step(); });
    if (!offerShown()) return {};
    // offerShown is tested after each pass, so the last time recorded belongs to the pass that
    // brought the offer up.
    size_t offerStep = us.size() - 1;
    for (int i = 0; i < kStepsUnderOffer; ++i) timeStep(us, [&] { driver.director().step(); });
    return {us, offerStep};
}

Play leastOver(int runs, const std::function<Play()>& play) {
    Play best = play();
    if (best.us.empty()) return best;
    for (int run = 1; run < runs; ++run) {
        Play p = play();
        for (std::size_t i = 0; i < best.us.size() && i < p.us.size(); ++i)
            best.us[i] = std::min(best.us[i], p.us[i]);
    }
    return best;
}

Figures figuresOf(Play play) {
    Figures f;
    // Read before the erase, which moves later steps down by one: with the offer at 100, step 101
    // becomes 100, and heaviestStep counts that way.
    f.offer = play.us[play.offerStep];
    play.us.erase(play.us.begin() + static_cast<long>(play.offerStep));
    f.us = std::move(play.us);
    const std::vector<double>& us = f.us;
    f.heaviestStep = static_cast<std::size_t>(std::max_element(us.begin(), us.end()) - us.begin());
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : us) sum += v;
    f.mean = sum / static_cast<double>(us.size());
    // With 2000 steps the index is 1998, the second largest; up to 1000 steps it is the last, so
    // p999 equals heaviest.
    f.p999 = sorted[sorted.size() * 999 / 1000];
    f.heaviest = sorted.back();
    return f;
}

void printFigures(const char* level, const Figures& f) {
    std::printf("%s level at %gx%g, %d runs, %zu steps\n", level, kView.width, kView.height, kRuns,
                f.us.size());
    std::printf(
        "update per step: mean %.2f us, p99.9 %.2f us, heaviest %.2f us (step %zu, %.2f s)\n",
        f.mean, f.p999, f.heaviest, f.heaviestStep, static_cast<double>(f.heaviestStep) / 60.0);
    std::printf("the step that builds the mini-game offer: %.2f us\n", f.offer);
}

int report(const char* level, const Play& best) {
    if (best.us.empty()) {
        std::fprintf(stderr, "bench_%s: the play-through did not reach the offer\n", level);
        return 1;
    }
    printFigures(level, figuresOf(best));
    return 0;
}

int levelMain(const char* level, int argc, char** argv,
              const std::function<Play(const std::string& content)>& play) {
    std::string content = contentFolder(argc, argv);
    return report(level, leastOver(kRuns, [&] { return play(content); }));
}

}  // namespace bench
