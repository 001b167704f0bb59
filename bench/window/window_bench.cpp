// The game's frames in a real window: for one renderer and view size, every screen run for a
// few seconds as fast as the window takes frames (no vsync, no pacing), with frames per second
// and the process's CPU time per frame (worker threads included); the same frame's triangles
// handed straight to SDL_RenderGeometry and presented, with no engine in between (the
// baseline); and a tour of scene changes with the largest gap between two presents around each
// change (the new scene is built inside the timed frame, as the game builds it in a step).
// Prints a table and writes the figures as JSON.
//   bench_window --renderer opengl|software [--size WxH] [--seconds S] [--screen NAME|tour]
//                [--out FILE]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Texture.h"
#include "game/app/Globals.h"
#include "game/app/Screens.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextureLoader.h"
#include "testkit/Content.h"

namespace {

using namespace tc;
using Clock = std::chrono::steady_clock;

struct Settings {
    std::string renderer = "opengl";
    int width = 1024, height = 768;
    double seconds = 3;
    std::string out = "window_bench.json";
    std::string only;  // one screen and no scene changes, "tour" for the changes alone, "" for all
};

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Frames per second and CPU milliseconds per frame over a run of frames.
struct Rate {
    double fps = 0, cpuMs = 0;
};

Rate timeFrames(double forSeconds, const std::function<void()>& frame) {
    auto start = Clock::now();
    double cpu0 = cpuSeconds();
    int frames = 0;
    while (seconds(start, Clock::now()) < forSeconds) {
        frame();
        ++frames;
    }
    double wall = seconds(start, Clock::now());
    return {frames / wall, (cpuSeconds() - cpu0) * 1000 / frames};
}

// Quads (the fan 0-1-2, 0-2-3 per four corners) start from their top-left corner, as the
// renderer sends them: SDL's software renderer crashes on some quads that do not. (Written
// out here so that the benchmark also builds against renderers older than that rule.)
template <class Batch>
void orderQuads(Batch& b) {
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    size_t quads = b.vertices.size() / 4;
    if (b.vertices.size() % 4 || b.indices.size() != quads * 6) return;
    for (size_t q = 0; q < quads; ++q)
        for (int i = 0; i < 6; ++i)
            if (b.indices[q * 6 + i] != static_cast<int>(q * 4) + kQuad[i]) return;
    for (size_t q = 0; q < quads; ++q) {
        SDL_Vertex* quad = &b.vertices[q * 4];
        int first = 0;
        for (int i = 1; i < 4; ++i) {
            const SDL_FPoint &p = quad[i].position, &best = quad[first].position;
            if (p.y < best.y - 0.5f || (std::fabs(p.y - best.y) <= 0.5f && p.x < best.x)) first = i;
        }
        std::rotate(quad, quad + first, quad + 4);
    }
}

// Keeps the triangles of a frame, already in SDL's terms, for the baseline.
class Capture : public Renderer {
public:
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    Capture(SDL_Renderer* r, float viewHeight) : r_(r), h_(viewHeight) {}
    void beginFrame(Size, Color4B) override { batches.clear(); }
    void endFrame() override {}
    void drawTriangles(const Texture* t, const Vertex* v, int n, const int* idx, int ni,
                       BlendMode blend) override {
        auto* data = t ? dynamic_cast<sdl::SdlTextureData*>(t->data()) : nullptr;
        Batch b{data ? data->textureFor(r_) : nullptr,
                blend == BlendMode::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD,
                {},
                std::vector<int>(idx, idx + ni)};
        if (t && !b.texture) return;
        for (int i = 0; i < n; ++i)
            b.vertices.push_back({{v[i].position.x, h_ - v[i].position.y},
                                  {v[i].color.r, v[i].color.g, v[i].color.b, v[i].color.a},
                                  {v[i].uv.x, v[i].uv.y}});
        orderQuads(b);
        batches.push_back(std::move(b));
    }
    void drawText(const TextRun&, const AffineTransform&, Color4B) override {}
    std::vector<Batch> batches;

private:
    SDL_Renderer* r_;
    float h_;
};

void drawDirect(SDL_Renderer* r, const std::vector<Capture::Batch>& batches) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Capture::Batch& b : batches) {
        if (b.texture) SDL_SetTextureBlendMode(b.texture, b.blend);
        SDL_SetRenderDrawBlendMode(r, b.blend);
        SDL_RenderGeometry(r, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
    }
    SDL_RenderPresent(r);
}

// A scene of emitters (as few as their cap allows) kept full of `count` long-lived, spinning,
// fading particles spread over the view: their own drawing against the same triangles sent
// direct.
Scene* particleScene(int count) {
    int emitters =
        (count + ParticleConfig::kMaxParticlesCap - 1) / ParticleConfig::kMaxParticlesCap;
    ParticleConfig c;
    c.valid = true;
    c.mode = EmitterMode::Gravity;
    c.maxParticles = count / emitters;
    c.life = 1000, c.lifeVar = 10;
    c.emissionRate = 1e6f;
    c.angle = 90, c.angleVar = 180;
    c.speed = 40, c.speedVar = 30;
    c.sourcePositionVar = {500, 380};
    c.startSize = 14, c.startSizeVar = 6, c.endSize = 4;
    c.startColor = {1, 0.8f, 0.2f, 1}, c.endColor = {1, 0.2f, 0, 0.3f};
    c.startSpin = 0, c.endSpin = 360;
    Scene* scene = Scene::create();
    for (int i = 0; i < emitters; ++i) {
        ParticleSystem* p = ParticleSystem::createWithConfig(
            c, Director::get()->textureCache().get("particle_star.png"));
        p->setPosition(512, 384);
        scene->addChild(p);
    }
    return scene;
}

struct Game {
    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<Director> director;
};

Game openGame(const Settings& s) {
    // Asked for again for every game: closing the previous one shut SDL down, which forgets
    // its hints (without this every screen after the first ran on the default renderer).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, s.renderer.c_str());
    sdl::BackendConfig config;
    config.view = sdl::BackendConfig::View::Window;
    config.size = Size(static_cast<float>(s.width), static_cast<float>(s.height));
    config.vsync = false;
    config.recording = true;
    std::string error;
    Game g;
    g.backend = sdl::makeSdlBackend(config, error);
    if (!g.backend) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    g.director = g.backend->makeDirector(config.size);
    if (!g.backend->openView(*g.director, SurfaceAttributes())) {
        std::fprintf(stderr, "%s\n", g.backend->error().c_str());
        std::exit(1);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(g.backend->renderer()->sdl(), &info) != 0 || s.renderer != info.name) {
        std::fprintf(stderr, "asked for the %s renderer, got %s\n", s.renderer.c_str(),
                     info.name ? info.name : SDL_GetError());
        std::exit(1);
    }
    Random::setSeed(1);
    computeScaleFactors(config.size.width, config.size.height);
    isAdActive = true;
    return g;
}

void frame(Game& g) {
    SDL_PumpEvents();
    g.director->step();
    g.backend->present(*g.director);
}

struct ScreenRow {
    std::string screen;
    Rate game, direct;
};

// The median of a few figures.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// `drawOnly`: the clock is paused once the screen has settled, so that its frames are its
// drawing alone (the particle rows, whose stepping would otherwise outweigh it). The game and
// the baseline take turns in short blocks and each side reports the median of its blocks, so
// that a burst of other work on the machine weighs on both alike instead of on whichever ran
// at the time.
ScreenRow measureScreen(const Settings& s, const std::string& name,
                        const std::function<Scene*()>& make, bool drawOnly) {
    constexpr int kBlocks = 8;
    Game g = openGame(s);
    g.director->runWithScene(make());
    for (int i = 0; i < 60; ++i) frame(g);  // the intro settles, every picture is uploaded
    if (drawOnly) g.director->pause();
    SDL_Renderer* r = g.backend->renderer()->sdl();
    Capture capture(r, static_cast<float>(s.height));
    g.director->setRenderer(&capture);
    g.director->drawFrame();
    g.director->setRenderer(g.backend->renderer());
    std::vector<double> fps[2], cpu[2];
    auto gameFrame = [&] { frame(g); };
    auto directFrame = [&] { drawDirect(r, capture.batches); };
    for (int b = 0; b < kBlocks; ++b) {
        // One untimed frame first: whatever the other side left queued is not counted here.
        gameFrame();
        Rate game = timeFrames(s.seconds / kBlocks, gameFrame);
        directFrame();
        Rate direct = timeFrames(s.seconds / kBlocks, directFrame);
        fps[0].push_back(game.fps), cpu[0].push_back(game.cpuMs);
        fps[1].push_back(direct.fps), cpu[1].push_back(direct.cpuMs);
    }
    return {name, {median(fps[0]), median(cpu[0])}, {median(fps[1]), median(cpu[1])}};
}

struct ChangeRow {
    std::string to;
    double buildMs = 0, largestGapMs = 0;
};

// The tour: each scene replaces the previous behind the game's fade, built inside a frame.
std::vector<ChangeRow> measureChanges(const Settings& s) {
    const std::vector<std::pair<std::string, std::function<Scene*()>>> tour = {
        {"LevelSelect", LevelSelectScene}, {"MakingRode", [] { return SiteScene(1); }},
        {"LevelSelect", LevelSelectScene}, {"WallBuild", [] { return SiteScene(2); }},
        {"LevelSelect", LevelSelectScene}, {"bridge", [] { return SiteScene(3); }},
        {"LevelSelect", LevelSelectScene}, {"buildingMakeing", [] { return SiteScene(4); }},
        {"LevelSelect", LevelSelectScene}, {"CatchMini", CatchMiniScene},
        {"SortingMini", SortingMiniScene}, {"MainScreen", MainScreenScene},
    };
    Game g = openGame(s);
    g.director->runWithScene(MainScreenScene());
    for (int i = 0; i < 120; ++i) frame(g);
    std::vector<ChangeRow> rows;
    for (const auto& [name, make] : tour) {
        ChangeRow row{name};
        auto last = Clock::now();
        auto start = last;
        bool built = false;
        while (seconds(start, Clock::now()) < 1.5) {
            if (!built) {
                auto b0 = Clock::now();
                g.director->replaceScene(make(), 0.5);
                row.buildMs = seconds(b0, Clock::now()) * 1000;
                built = true;
            }
            frame(g);
            auto now = Clock::now();
            row.largestGapMs = std::max(row.largestGapMs, seconds(last, now) * 1000);
            last = now;
        }
        rows.push_back(row);
    }
    return rows;
}

bool parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--renderer")
            s.renderer = value;
        else if (key == "--size")
            std::sscanf(value.c_str(), "%dx%d", &s.width, &s.height);
        else if (key == "--seconds")
            s.seconds = std::atof(value.c_str());
        else if (key == "--out")
            s.out = value;
        else if (key == "--screen")
            s.only = value;
        else
            return false;
    }
    return s.width > 0 && s.height > 0 && s.seconds > 0;
}

void write(const Settings& s, const std::vector<ScreenRow>& screens,
           const std::vector<ChangeRow>& changes) {
    std::ofstream out(s.out);
    out << "{\"renderer\": \"" << s.renderer << "\", \"view\": [" << s.width << ", " << s.height
        << "], \"screens\": [";
    for (size_t i = 0; i < screens.size(); ++i) {
        const ScreenRow& r = screens[i];
        out << (i ? ", " : "") << "{\"screen\": \"" << r.screen << "\", \"fps\": " << r.game.fps
            << ", \"cpuMsPerFrame\": " << r.game.cpuMs << ", \"directFps\": " << r.direct.fps
            << ", \"directCpuMsPerFrame\": " << r.direct.cpuMs << "}";
    }
    out << "], \"sceneChanges\": [";
    for (size_t i = 0; i < changes.size(); ++i) {
        const ChangeRow& c = changes[i];
        out << (i ? ", " : "") << "{\"to\": \"" << c.to << "\", \"buildMs\": " << c.buildMs
            << ", \"largestGapMs\": " << c.largestGapMs << "}";
    }
    out << "]}\n";
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    if (!parse(argc, argv, s)) {
        std::fprintf(stderr,
                     "usage: bench_window --renderer opengl|software [--size WxH] "
                     "[--seconds S] [--screen NAME|tour] [--out FILE]\n");
        return 2;
    }
    std::string content = app::contentDir();
    FileUtils::setSearchPaths({content});
    app::registerFontTable(content);
    const std::vector<std::pair<std::string, std::function<Scene*()>>> screens = {
        {"MainScreen", MainScreenScene},
        {"LevelSelect", LevelSelectScene},
        {"LoadingScreen", LoadingScreenScene},
        {"MakingRode", [] { return SiteScene(1); }},
        {"WallBuild", [] { return SiteScene(2); }},
        {"bridge", [] { return SiteScene(3); }},
        {"buildingMakeing", [] { return SiteScene(4); }},
        {"CatchMini", CatchMiniScene},
        {"SortingMini", SortingMiniScene},
        {"Particles5000", [] { return particleScene(5000); }},
        {"Particles50000", [] { return particleScene(50000); }},
    };
    std::vector<ScreenRow> rows;
    for (const auto& [name, make] : screens)
        if (s.only.empty() || s.only == name)
            rows.push_back(measureScreen(s, name, make, name.rfind("Particles", 0) == 0));
    std::vector<ChangeRow> changes;
    if (s.only.empty() || s.only == "tour") changes = measureChanges(s);

    std::printf("%s renderer, %dx%d window: frames per second / CPU ms per frame\n",
                s.renderer.c_str(), s.width, s.height);
    std::printf("%-16s %20s %20s\n", "screen", "game", "direct SDL");
    for (const ScreenRow& r : rows)
        std::printf("%-16s %9.1f / %8.2f %9.1f / %8.2f\n", r.screen.c_str(), r.game.fps,
                    r.game.cpuMs, r.direct.fps, r.direct.cpuMs);
    std::printf("%-16s %12s %16s\n", "change to", "build ms", "largest gap ms");
    for (const ChangeRow& c : changes)
        std::printf("%-16s %12.1f %16.1f\n", c.to.c_str(), c.buildMs, c.largestGapMs);
    write(s, rows, changes);
    std::printf("figures written to %s\n", s.out.c_str());
    return 0;
}
