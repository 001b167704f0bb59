// The bridge level's step cost (update only, headless) with the real content: plays the level
// from its start to the mini-game offer by following the hint hand (tapping the machines,
// dragging the angle piece onto its outline), seven times, timing every step; each step's least
// time over the runs is kept (the same steps every run, seeded), so a step the machine disturbed
// does not count. Prints the heaviest step, the 99.9th percentile and the mean; the step that
// builds the mini-game offer (pictures and the sparkle loaded) is reported apart from the
// level's own.
//   build/<preset>/bench/bridge/bench_bridge [content folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/app/Globals.h"
#include "game/common/LevelKit.h"
#include "game/levels/bridge/bridge.h"
#include "game/panel/SettingPanel.h"
#include "platform/headless/HeadlessDriver.h"

// What the play-through reads of the level: where the hint is and what the angle piece does.
struct bridgeTestAccess {
    bridge* l;
    tc::Vec2 onScreen(tc::Vec2 world) const { return l->worldLayer->convertToWorldSpace(world); }
    bool hintShown() const { return kit::handShowing(l->tapHand); }
    tc::Vec2 hint() const { return onScreen(l->tapHand->getPosition()); }
    // The angle piece waits for its drag (the hint stands below it).
    bool pieceWaits() const {
        return l->anglePiece->isVisible() && l->anglePiece->getPositionY() < 768 * scaleY;
    }
    tc::Vec2 piece() const { return onScreen(l->anglePiece->getPosition()); }
    tc::Vec2 target() const {
        tc::Sprite* t = l->anglesPlaced == 0 ? l->angleTargetUpper : l->angleTargetLower;
        return onScreen(t->getPosition());
    }
    bool dragging() const { return l->dragging; }
};

namespace {

constexpr int kRuns = 7;
constexpr tc::Size kView{1366, 768};

size_t gOfferStep = 0;
bool gOfferShown = false;

std::vector<double> playOnce(const std::string& content) {
    Setting = nullptr;
    tc::HeadlessDriver::Options o;
    o.view = kView;
    o.assetPaths = {content};
    tc::HeadlessDriver driver(o);
    computeScaleFactors(kView.width, kView.height);
    driver.runScene(bridge::createScene());
    bridgeTestAccess level{
        dynamic_cast<bridge*>(driver.director().getRunningScene()->getChildren().front())};
    std::vector<double> us;
    auto timed = [&](auto&& fn) {
        auto t0 = std::chrono::steady_clock::now();
        fn();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    };
    for (int guard = 0; guard < 60 * 600 && !(Setting && Setting->offerShown); ++guard) {
        if (level.hintShown() && level.pieceWaits()) {
            tc::Vec2 from = level.piece(), to = level.target();
            timed([&] { driver.touchDown(from); });
            for (int i = 1; i <= 20 && level.dragging(); ++i)
                timed([&] { driver.touchMove(from + (to - from) * (i / 20.0f)); });
            timed([&] { driver.touchUp(to); });
        } else if (level.hintShown()) {
            tc::Vec2 at = level.hint();
            timed([&] { driver.tap(at); });
        } else {
            timed([&] { driver.director().step(); });
        }
    }
    gOfferShown = Setting && Setting->offerShown;
    gOfferStep = us.size() - 1;
    for (int i = 0; i < 600; ++i) timed([&] { driver.director().step(); });  // under the offer
    return us;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : TINYCREW_CONTENT_DIR;
    std::vector<double> best = playOnce(content);
    if (!gOfferShown) {
        std::fprintf(stderr, "bench_bridge: the play-through did not reach the offer\n");
        return 1;
    }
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
    std::printf("bridge level at %gx%g, %d runs, %zu steps\n", kView.width, kView.height, kRuns,
                best.size());
    std::printf(
        "update per step: mean %.2f us, p99.9 %.2f us, heaviest %.2f us (step %zu, %.2f s)\n",
        sum / static_cast<double>(best.size()), sorted[sorted.size() * 999 / 1000], sorted.back(),
        worst, static_cast<double>(worst) / 60.0);
    std::printf("the step that builds the mini-game offer: %.2f us\n", offer);
    return 0;
}
