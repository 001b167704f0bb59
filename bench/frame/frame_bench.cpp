// The cost of a frame on every screen of the game, with the real content, at 1024 x 768: a
// step (update only) and a step plus a software draw, median and 95th percentile over one
// scripted minute of the screen on its own (its intro, its endless animations, its spawns),
// next to a baseline measured in the same run: the very triangles of that frame handed straight
// to the same SDL drawing code, with no scene graph walked. Prints a table and writes the figures
// as JSON (frame_bench.json, or the path given).
//   build/<preset>/bench/frame/bench_frame [out.json]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/app/Globals.h"
#include "game/levels/bridge/bridge.h"
#include "game/levels/building/buildingMakeing.h"
#include "game/levels/road/MakingRode.h"
#include "game/levels/wall/WallBuild.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/MainScreen.h"
#include "game/minigames/CatchMini.h"
#include "game/minigames/SortingMini.h"
#include "platform/sdl/SdlBackend.h"
#include "testkit/Content.h"

namespace {

using namespace tc;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1024, kH = 768;
constexpr int kSteps = 3600;    // one minute
constexpr int kDrawEvery = 30;  // software draws are slow: time every 30th frame

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// Keeps the triangles of a frame, for the baseline.
class Capture : public Renderer {
public:
    struct Batch {
        const Texture* texture;
        BlendMode blend;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    void beginFrame(Size, Color4B) override { batches.clear(); }
    void endFrame() override {}
    void drawTriangles(const Texture* t, const Vertex* v, int n, const int* idx, int ni,
                       BlendMode blend) override {
        batches.push_back(
            {t, blend, std::vector<Vertex>(v, v + n), std::vector<int>(idx, idx + ni)});
    }
    void drawText(const TextRun&, const AffineTransform&, Color4B) override {}
    std::vector<Batch> batches;
};

// The same triangles through the same SDL drawing code, without walking any scene.
void drawBaseline(Renderer& r, const std::vector<Capture::Batch>& batches) {
    r.beginFrame(Size(kW, kH), {0, 0, 0, 255});
    for (const auto& b : batches)
        r.drawTriangles(b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                        b.indices.data(), static_cast<int>(b.indices.size()), b.blend);
    r.endFrame();
}

struct Figures {
    double median = 0, p95 = 0;
};

Figures figures(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)]};
}

struct Row {
    std::string screen;
    Figures step, stepDraw, baseline;
};

Row measure(const std::string& name, const std::function<Scene*()>& make) {
    std::unique_ptr<sdl::SdlBackend> backend = sdl::makeOffscreenBackend(Size(kW, kH));
    std::unique_ptr<Director> director = backend->makeDirector(Size(kW, kH));
    backend->openView(*director, SurfaceAttributes());
    Renderer& renderer = *backend->renderer();
    Random::setSeed(1);
    computeScaleFactors(kW, kH);
    isAdActive = true;
    director->runWithScene(make());
    Capture capture;
    std::vector<double> step, stepDraw, baseline;
    for (int i = 0; i < kSteps; ++i) {
        auto t0 = Clock::now();
        director->step();
        auto t1 = Clock::now();
        step.push_back(micros(t0, t1));
        if (i % kDrawEvery != 0) continue;
        director->drawFrame();
        auto t2 = Clock::now();
        stepDraw.push_back(micros(t0, t2));
        director->setRenderer(&capture);
        director->drawFrame();
        director->setRenderer(&renderer);
        auto t3 = Clock::now();
        drawBaseline(renderer, capture.batches);
        auto t4 = Clock::now();
        baseline.push_back(micros(t0, t1) + micros(t3, t4));
    }
    return {name, figures(step), figures(stepDraw), figures(baseline)};
}

}  // namespace

int main(int argc, char** argv) {
    std::string json = argc > 1 ? argv[1] : "frame_bench.json";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(0);
    std::string content = app::contentDir();
    FileUtils::setSearchPaths({content});
    app::registerFontTable(content);
    const std::vector<std::pair<std::string, std::function<Scene*()>>> screens = {
        {"MainScreen", [] { return MainScreen::createScene(); }},
        {"LevelSelect", [] { return LevelSelect::createScene(); }},
        {"LoadingScreen", [] { return LoadingScreen::createScene(); }},
        {"MakingRode", [] { return MakingRode::createScene(); }},
        {"WallBuild", [] { return WallBuild::createScene(); }},
        {"bridge", [] { return bridge::createScene(); }},
        {"CatchMini", [] { return CatchMini::createScene(); }},
        {"SortingMini", [] { return SortingMini::createScene(); }},
        {"buildingMakeing", [] { return buildingMakeing::createScene(); }},
    };
    std::vector<Row> rows;
    for (const auto& [name, make] : screens) rows.push_back(measure(name, make));

    std::printf("frame cost at %dx%d, software renderer, microseconds (median / 95th percentile)\n",
                kW, kH);
    std::printf("%-14s %22s %22s %22s %8s\n", "screen", "step", "step + draw",
                "baseline (same quads)", "ratio");
    std::ofstream out(json);
    out << "{\"view\": [" << kW << ", " << kH << "], \"renderer\": \"software\", \"screens\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        double ratio = r.baseline.median > 0 ? r.stepDraw.median / r.baseline.median : 0;
        std::printf("%-14s %10.1f / %9.1f %10.1f / %9.1f %10.1f / %9.1f %8.2f\n", r.screen.c_str(),
                    r.step.median, r.step.p95, r.stepDraw.median, r.stepDraw.p95, r.baseline.median,
                    r.baseline.p95, ratio);
        out << (i ? ", " : "") << "{\"screen\": \"" << r.screen
            << "\", \"step\": {\"median\": " << r.step.median << ", \"p95\": " << r.step.p95
            << "}, \"stepDraw\": {\"median\": " << r.stepDraw.median
            << ", \"p95\": " << r.stepDraw.p95
            << "}, \"baseline\": {\"median\": " << r.baseline.median
            << ", \"p95\": " << r.baseline.p95 << "}}";
    }
    out << "]}\n";
    std::printf("figures written to %s\n", json.c_str());
    SDL_Quit();
    return 0;
}
