// Frame cost of drawing a busy scene through the engine and the SDL renderer, against a
// baseline that issues the same quads to SDL directly with no scene graph, each with the
// fastest call that draws it (SDL_RenderCopyEx for quads that are only rotated and scaled,
// SDL_RenderGeometry otherwise). The scene: 3 full-screen pictures, 60 translucent rotated
// sprites of 128 x 128 and 500 particles, at 1024 x 768; in the software renderer and in the
// OpenGL renderer on the offscreen video driver.
//
//   build/<preset>/bench/render/bench_render --benchmark_min_time=2
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/TempDir.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextureLoader.h"

namespace {

using namespace tc;

// Compares the engine's drawing of a fixed scene with a direct replay of the same quads. A Stage
// builds the scene in the software or OpenGL renderer, steps it for a while, then draws it once
// into a QuadCapture to learn which quads the engine emits. engineFrame then times the director's
// drawFrame, and baselineFrame times the captured list sent straight to SDL. The scene is not
// stepped after the capture, so both sides keep drawing the same picture, and both end a frame
// with sync.
constexpr int kW = 1024, kH = 768;

void writePicture(const std::string& path, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by pitch, which is in bytes and may include padding. RGBA32 lays
            // the bytes out as red, green, blue, alpha on any machine.
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            bool stripe = ((x / 16) + (y / 16)) % 2 == 0;
            p[0] = stripe ? r : r / 2, p[1] = stripe ? g : g / 2, p[2] = b, p[3] = 255;
        }
    IMG_SavePNG(s.get(), path.c_str());
}

// Every quad the engine drew, as the baseline redraws it.
struct Quad {
    // Not owned by the quad; null when the engine drew without SDL texture data.
    SDL_Texture* texture;
    Vertex v[4];
    BlendMode blend;
};

// Stands in for the real renderer during one drawFrame and draws nothing. It ignores the indices
// and relies on vertices arriving in fours, in order around each quad.
class QuadCapture : public Renderer {
public:
    explicit QuadCapture(SDL_Renderer* r) : r_(r) {}
    void beginFrame(Size, Color4B) override { quads.clear(); }
    void endFrame() override {}
    void drawTriangles(const Texture* t, const Vertex* v, int n, const int*, int,
                       BlendMode b) override {
        auto* data = t ? dynamic_cast<sdl::SdlTextureData*>(t->data()) : nullptr;
        // An SDL texture belongs to one renderer, so this has to be the renderer the baseline
        // later draws with.
        SDL_Texture* tex = data ? data->textureFor(r_) : nullptr;
        for (int i = 0; i + 3 < n; i += 4) {
            Quad q{tex, {v[i], v[i + 1], v[i + 2], v[i + 3]}, b};
            quads.push_back(q);
        }
    }
    void drawText(const TextRun&, const AffineTransform&, Color4B) override {}
    std::vector<Quad> quads;

private:
    SDL_Renderer* r_;
};

struct Stage {
    TempDir dir{"tinycrew-bench-render"};
    std::unique_ptr<sdl::SdlBackend> backend;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Director> director;
    std::vector<Quad> quads;
    // Stays false when no backend could be made, the view did not open or the renderer is not of
    // the kind asked for; the benchmarks then skip instead of timing.
    bool ok = false;

    explicit Stage(bool opengl) {
        writePicture(dir.file("sky.png"), kW, kH, 120, 190, 240);
        writePicture(dir.file("hills.png"), kW, kH, 90, 200, 90);
        writePicture(dir.file("front.png"), kW, kH, 240, 200, 60);
        writePicture(dir.file("crate.png"), 128, 128, 200, 120, 60);
        writePicture(dir.file("spark.png"), 16, 16, 255, 255, 255);
        FileUtils::setSearchPaths({dir.path()});
        // Engine and baseline benchmarks each build their own Stage, so a fixed seed starts both
        // from the same random sequence.
        Random::setSeed(3);
        if (opengl) {
            // A window nobody sees, on the offscreen video driver, drawn without waiting.
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            sdl::BackendConfig config;
            config.view = sdl::BackendConfig::View::Window;
            config.size = Size(kW, kH);
            config.hidden = true;
            config.vsync = false;
            config.recording = true;
            std::string error;
            backend = sdl::makeSdlBackend(config, error);
        } else {
            backend = sdl::makeOffscreenBackend(Size(kW, kH));
        }
        if (!backend) return;
        director = backend->makeDirector(Size(kW, kH));
        // The OpenGL case measures nothing when only the software renderer could be had.
        if (!backend->openView(*director, SurfaceAttributes()) ||
            backend->renderer()->isSoftware() == opengl)
            return;
        // The baseline never presents, so the engine must not either, or its time would include
        // extra work.
        backend->renderer()->setPresentOnEnd(false);
        sdlRenderer = backend->renderer()->sdl();
        build();
        QuadCapture capture(sdlRenderer);
        // The capture is a local object: the real renderer has to be put back before the
        // constructor returns, or the director would keep a dangling pointer.
        director->setRenderer(&capture);
        director->drawFrame();
        quads = capture.quads;
        director->setRenderer(backend->renderer());
        ok = true;
    }
    ~Stage() {
        // The director came from the backend and draws through its renderer, so it goes first.
        director.reset();
        backend.reset();
    }

    void build() {
        Scene* scene = Scene::create();
        const char* layers[] = {"sky.png", "hills.png", "front.png"};
        for (int i = 0; i < 3; ++i) {
            Sprite* s = Sprite::create(layers[i]);
            s->setPosition(kW / 2.0f, kH / 2.0f);
            if (i > 0) s->setOpacity(120);
            scene->addChild(s);
        }
        for (int i = 0; i < 60; ++i) {
            Sprite* s = Sprite::create("crate.png");
            // Ten columns by six rows: i = 23 is column 3, row 2, at x = 60 + 285 = 345 and y = 80
            // + 230 = 310.
            s->setPosition(60.0f + (i % 10) * 95, 80.0f + (i / 10) * 115);
            s->setRotation(static_cast<float>(i * 13 % 360));
            // i stays below 60, so opacity runs from 150 to 209 and every crate needs blending.
            s->setOpacity(static_cast<uint8_t>(150 + i % 100));
            scene->addChild(s);
        }
        ParticleConfig c;
        c.valid = true;
        c.maxParticles = 500;
        // At 60 steps a second this asks for about 1667 particles a step, far over the cap of 500,
        // so the pool fills at once.
        c.emissionRate = 100000;
        c.life = 100;
        c.angleVar = 180;
        c.speed = 200;
        c.speedVar = 150;
        c.startSize = 16;
        c.endSize = 16;
        c.startSpinVar = 180;
        c.startColor = {1, 0.8f, 0.3f, 0.8f};
        c.endColor = {1, 0.8f, 0.3f, 0.8f};
        c.blendDestination = 1;
        ParticleSystem* p =
            ParticleSystem::createWithConfig(c, director->textureCache().get("spark.png"));
        p->setPosition(kW / 2.0f, kH / 2.0f);
        scene->addChild(p);
        director->runWithScene(scene);
        // One second of steps lets the particles spread out from the centre before the quads are
        // captured.
        for (int i = 0; i < 60; ++i) director->step();
    }

    // Waits until the renderer has really drawn (the GPU renderer queues its work).
    void sync() {
        SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        // Reading back makes SDL flush its queued commands and wait for the result. A single
        // pixel, 4 bytes wide, keeps the copy itself cheap.
        SDL_RenderReadPixels(sdlRenderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    void baselineFrame() {
        SDL_Renderer* r = sdlRenderer;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
        for (const Quad& q : quads) {
            SDL_FPoint p[4];
            // The engine's y axis points up and SDL's down, so y = 100 becomes 668.
            for (int i = 0; i < 4; ++i) p[i] = {q.v[i].position.x, kH - q.v[i].position.y};
            // The edge from corner 0 to corner 1 gives the width and the angle, the edge from 0 to
            // 3 the height. An edge of (0, 128) means width 128 turned by 90 degrees, clockwise on
            // screen as SDL expects.
            float e1x = p[1].x - p[0].x, e1y = p[1].y - p[0].y;
            float w = std::hypot(e1x, e1y), h = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
            // Blend mode and tint stay on the texture between calls, and many quads share one
            // texture, so they are set again for each quad.
            SDL_SetTextureBlendMode(q.texture, q.blend == BlendMode::Additive
                                                   ? SDL_BLENDMODE_ADD
                                                   : SDL_BLENDMODE_BLEND);
            const Color4B& c = q.v[0].color;
            SDL_SetTextureColorMod(q.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(q.texture, c.a);
            // Sprites and particles here are all rotated and scaled rectangles.
            int tw = 0, th = 0;
            SDL_QueryTexture(q.texture, nullptr, nullptr, &tw, &th);
            // The upright rectangle is centred on the middle of the diagonal, because SDL turns it
            // about its own centre when no pivot is given. Corners (100, 100) and (228, 228) of an
            // unrotated quad give centre 164 and a top left of 100.
            SDL_FRect dst{(p[0].x + p[2].x) / 2 - w / 2, (p[0].y + p[2].y) / 2 - h / 2, w, h};
            double angle = std::atan2(e1y, e1x) * 180 / M_PI;
            if (w > 0 && h > 0) {
                // The null source rectangle copies the whole texture and ignores the uv values, so
                // this holds only while each picture fills its texture.
                SDL_RenderCopyExF(r, q.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
            } else {
                SDL_Vertex sv[4];
                for (int i = 0; i < 4; ++i)
                    sv[i] = {p[i], {c.r, c.g, c.b, c.a}, {q.v[i].uv.x, q.v[i].uv.y}};
                SDL_RenderGeometry(r, q.texture, sv, 4, kIdx, 6);
            }
        }
        sync();
    }
};

// The Stage is built outside the timed loop, so loading and stepping do not count. sync is inside
// it, or the OpenGL case would time only the queueing.
void engineFrame(benchmark::State& state, bool opengl) {
    Stage stage(opengl);
    if (!stage.ok) {
        state.SkipWithError("renderer not available");
        return;
    }
    for (auto _ : state) {
        stage.director->drawFrame();
        stage.sync();
    }
    // The number of quads captured: 563 when the 3 layers, 60 crates and 500 particles are all
    // drawn.
    state.counters["quads"] = static_cast<double>(stage.quads.size());
}

void baselineFrame(benchmark::State& state, bool opengl) {
    Stage stage(opengl);
    if (!stage.ok) {
        state.SkipWithError("renderer not available");
        return;
    }
    for (auto _ : state) stage.baselineFrame();
    state.counters["quads"] = static_cast<double>(stage.quads.size());
}

void BM_SoftwareEngine(benchmark::State& s) {
    engineFrame(s, false);
}
void BM_SoftwareBaseline(benchmark::State& s) {
    baselineFrame(s, false);
}
void BM_OpenGLEngine(benchmark::State& s) {
    engineFrame(s, true);
}
void BM_OpenGLBaseline(benchmark::State& s) {
    baselineFrame(s, true);
}

// Each baseline is registered just before its engine case, so the two times to compare are printed
// next to each other.
BENCHMARK(BM_SoftwareBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGLBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGLEngine)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to happen before a Stage starts SDL video. A driver already chosen in the environment is
    // kept.
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
