// Launch, loop and script runs; see Session.h.
#include "app/Session.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/GameEntry.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/host/desktop/DesktopHostBridge.h"
#include "platform/sdl/SdlTextureLoader.h"
#include "testkit/Content.h"
#include "testkit/autoplay/Autoplayer.h"
#include "testkit/script/InputRecorder.h"
#include "testkit/script/ScriptRunner.h"

namespace tc::app {

namespace {
constexpr const char* kWindowTitle = "Tiny Crew";
// Longest stretch of real time one loop turn catches up on (after a stall, the game slows down
// instead of running hundreds of steps at once).
constexpr double kMaxCatchUpSeconds = 0.25;
// How long the loop sleeps waiting for events while the window is hidden.
constexpr int kHiddenWaitMs = 100;

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinycrew-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return ::mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

uint32_t freshSeed() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(now ^ (now >> 32));
}
}  // namespace

Session::Session(Options options) : options_(std::move(options)) {}

Session::~Session() {
    if (recorder_) recorder_->finish();
    // The game first (it shuts its audio down through the director), then the director and the
    // textures it holds, then the renderer those textures belong to, then the window.
    app_.reset();
    director_.reset();
    input_.reset();
    renderer_.reset();
    sdlRenderer_.reset();
    target_.reset();
    window_.reset();
    audio_.reset();
    metrics_.reset();
    fonts_.reset();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    IMG_Quit();
    SDL_Quit();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

bool Session::buildPlatform() {
    if (!options_.headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("no display to open a window on (") + SDL_GetError() +
                     "); use --headless";
            return false;
        }
        sdlVideo_ = true;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::string content = contentDir();
    FileUtils::setSearchPaths({content});
    int aliases = registerFontTable(content);
    logVerbose("content from " + content + " (" + std::to_string(aliases) + " font names)");

    fonts_ = std::make_unique<sdl::FontCache>();
    metrics_ = std::make_unique<sdl::TtfFontMetrics>(*fonts_);
    if (drawing())
        textures_ = std::make_unique<sdl::SdlTextureLoader>();
    else
        textures_ = std::make_unique<PngHeaderTextureLoader>();

    if (scripted() || options_.headless) {
        auto audio = std::make_unique<RecordingAudioBackend>();
        recordingAudio_ = audio.get();
        audio_ = std::move(audio);
        platform_ = std::make_unique<RecordingPlatformServices>();
        host_ = std::make_unique<RecordingHostBridge>();
    } else {
        auto audio = std::make_unique<sdl::SdlAudioBackend>();
        if (audio->isOpen()) logVerbose("audio device open");
        audio_ = std::move(audio);
        auto platform = std::make_unique<sdl::SdlPlatformServices>(nullptr);
        sdlPlatform_ = platform.get();
        platform_ = std::move(platform);
        host_ = std::make_unique<DesktopHostBridge>(platform_.get());
    }

    if (!options_.dataDir.empty()) {
        dataDir_ = options_.dataDir;
    } else if (scripted() || options_.headless) {
        // A script or headless run starts from a fresh store, so that it runs the same anywhere.
        dataDir_ = makeTempDir();
        ownsDataDir_ = !dataDir_.empty();
    } else {
        dataDir_ = userDataDir();
    }
    if (!dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir_, ec);
    }
    return true;
}

bool Session::buildView() {
    const SurfaceAttributes& want = app_->surfaceAttributes();
    int w = options_.width, h = options_.height;
    if (!options_.headless) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, want.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, want.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, want.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, want.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, want.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, want.stencil);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, want.multisampleSamples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, want.multisampleSamples);
        Uint32 flags = SDL_WINDOW_SHOWN | (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       w, h, flags));
        if (!window_) {
            error_ = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        sdlRenderer_.reset(SDL_CreateRenderer(
            window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!sdlRenderer_)
            sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!sdlRenderer_) {
            error_ = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(sdlRenderer_.get(), &info) == 0) {
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            logVerbose(std::string("renderer: ") + info.name + (vsync_ ? ", vsync" : ""));
        }
        if (sdlPlatform_) sdlPlatform_->setWindow(window_.get());
    } else if (!options_.shotsDir.empty()) {
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (target_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        if (!sdlRenderer_) {
            error_ = std::string("cannot draw screenshots: ") + SDL_GetError();
            return false;
        }
    }
    if (sdlRenderer_) {
        renderer_ = std::make_unique<sdl::SdlRenderer>(sdlRenderer_.get(), fonts_.get());
        director_->setRenderer(renderer_.get());
    }
    return true;
}

bool Session::applyScriptHeader(const script::Script& s) {
    if (!s.view) return true;
    Size v = director_->getVisibleSize();
    if (s.view->width == v.width && s.view->height == v.height) return true;
    error_ = s.file + ": recorded at a " + script::number(s.view->width) + "x" +
             script::number(s.view->height) + " view, this run is " + script::number(v.width) +
             "x" + script::number(v.height) + "; run it with --size " +
             script::number(s.view->width) + "x" + script::number(s.view->height);
    return false;
}

bool Session::start(const script::Script* script) {
    setVerboseLogging(options_.verbose);
    // A script's view is the default size; an explicit --size that differs is refused below.
    if (script && script->view && !options_.sizeGiven) {
        options_.width = static_cast<int>(script->view->width);
        options_.height = static_cast<int>(script->view->height);
    }
    std::optional<uint32_t> seed = options_.seed;
    if (!seed && script) seed = script->seed;
    if (!seed && !options_.recordFile.empty()) seed = freshSeed();
    if (seed)
        Random::setSeed(*seed);
    else
        Random::clearSeed();

    if (!buildPlatform()) return false;

    // The director with its services.
    Director::Services services;
    services.textureLoader = textures_.get();
    services.fontMetrics = metrics_.get();
    services.audioBackend = audio_.get();
    services.platform = platform_.get();
    services.host = host_.get();
    services.storePath = dataDir_.empty() ? std::string() : dataDir_ + "/tinycrew.store";
    director_ = std::make_unique<Director>(
        Size(static_cast<float>(options_.width), static_cast<float>(options_.height)), services);
    if (recordingAudio_) {
        Director* d = director_.get();
        recordingAudio_->setClock([d] { return d->gameTime(); });
    }
    if (script) {
        if (!applyScriptHeader(*script)) return false;
        KeyValueStore& store = director_->store();
        if (script->clearStore) {
            std::vector<std::string> keys;
            for (const auto& e : store.entries()) keys.push_back(e.first);
            for (const auto& k : keys) store.deleteValueForKey(k);
        }
        for (const script::Preset& p : script->presets) {
            switch (p.type) {
                case 'b':
                    store.setBoolForKey(p.key, std::atof(p.value.c_str()) != 0);
                    break;
                case 'i':
                    store.setIntegerForKey(p.key, std::atoi(p.value.c_str()));
                    break;
                case 'f':
                    store.setFloatForKey(p.key, std::strtof(p.value.c_str(), nullptr));
                    break;
                default:
                    store.setStringForKey(p.key, p.value);
                    break;
            }
        }
        store.flush();
    }

    // The application, its surface, the view, the launch.
    app_ = createGameApplication();
    app_->initSurfaceAttributes();
    if (!buildView()) return false;
    if (!options_.recordFile.empty()) {
        recorder_ = std::make_unique<script::InputRecorder>(options_.recordFile, *this, *director_);
        if (!recorder_->isOpen()) {
            error_ = "cannot write the recording " + options_.recordFile;
            return false;
        }
        recorder_->writeHeader(*seed);
    }
    if (!app_->applicationDidFinishLaunching()) {
        error_ = "the game did not start";
        return false;
    }
    if (window_ && director_->hasView() && !director_->viewTitle().empty())
        SDL_SetWindowTitle(window_.get(), director_->viewTitle().c_str());
    if (window_) {
        sdl::InputSink& sink = recorder_ ? static_cast<sdl::InputSink&>(*recorder_) : *this;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        input_ = std::make_unique<sdl::SdlInput>(sink, w, h);
    }
    return true;
}

void Session::pumpEvents() {
    SDL_Event e;
    if (input_->isHidden() && SDL_WaitEventTimeout(&e, kHiddenWaitMs)) input_->handle(e);
    while (SDL_PollEvent(&e)) input_->handle(e);
    input_->endOfPoll();
}

int Session::play() {
    if (!options_.autoplay.empty()) {
        autoplay::Autoplayer::Options o;
        std::string unused;
        autoplay::parseSites(options_.autoplay, o.sites, unused);
        o.verbose = options_.verbose;
        autoplayer_ = std::make_unique<autoplay::Autoplayer>(*director_, o, std::cout, std::cerr);
        if (!window_) return autoplay::runAsFastAsPossible(*director_, *autoplayer_);
    }
    if (!window_) {
        // Headless with nothing to run: the launch itself was the test.
        director_->step();
        return 0;
    }
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (!director_->hasEnded()) {
        pumpEvents();
        Uint64 now = SDL_GetPerformanceCounter();
        pending += std::min(kMaxCatchUpSeconds, static_cast<double>(now - last) / freq);
        last = now;
        while (pending >= Director::kStepSeconds && !director_->hasEnded()) {
            input_->step(director_->gameTime());
            // As an attract mode the autoplayer plays at real speed; it ends the run when done.
            if (autoplayer_ && autoplayer_->beforeStep() != autoplay::Autoplayer::Status::Playing)
                director_->end();
            director_->step();
            pending -= Director::kStepSeconds;
        }
        if (!input_->isHidden()) director_->drawFrame();
        // Without vsync, sleep until the next step is due instead of spinning.
        if (!vsync_ || input_->isHidden()) {
            double wait = Director::kStepSeconds - pending;
            if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        }
    }
    if (recorder_) recorder_->finish();
    if (autoplayer_ && autoplayer_->status() == autoplay::Autoplayer::Status::Stuck) return 1;
    return 0;
}

bool Session::savePicture(const std::string& path) {
    renderer_->setPresentOnEnd(false);
    director_->drawFrame();
    renderer_->setPresentOnEnd(window_ != nullptr);
    sdl::SurfacePtr pixels = renderer_->readPixels();
    return pixels && IMG_SavePNG(pixels.get(), path.c_str()) == 0;
}

int Session::run(const script::Script& s) {
    script::RunContext ctx;
    ctx.director = director_.get();
    ctx.audio = recordingAudio_;
    ctx.host = static_cast<RecordingHostBridge*>(host_.get());
    ctx.platform = static_cast<RecordingPlatformServices*>(platform_.get());
    ctx.outputDir = options_.shotsDir;
    if (renderer_ && !options_.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.shotsDir, ec);
        ctx.shot = [this](const std::string& path) { return savePicture(path); };
    }
    if (window_) {
        ctx.afterStep = [this] {
            SDL_Event e;
            // The window stays responsive; closing it ends the run.
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) director_->end();
            director_->drawFrame();
        };
    }
    script::ScriptRunner runner(ctx);
    if (runner.run(s)) return 0;
    std::cerr << runner.error() << "\n";
    return 1;
}

// ---- live input ----

void Session::touches(TouchPhase phase, const TouchList& list) {
    director_->queueTouches(phase, list);
}

void Session::key(KeyCode k, bool pressed) {
    director_->queueKey(k, pressed);
}

void Session::acceleration(const Acceleration& a) {
    Acceleration stamped = a;
    stamped.timestamp = director_->gameTime();
    director_->queueAcceleration(stamped);
}

void Session::background() {
    app_->applicationDidEnterBackground();
}

void Session::foreground() {
    app_->applicationWillEnterForeground();
}

void Session::quit() {
    director_->end();
}

}  // namespace tc::app
