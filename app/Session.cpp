// Launch, loop and script runs; see Session.h.
#include "app/Session.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/FramePacer.h"
#include "app/GameEntry.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/headless/RecordingStandIns.h"
#include "platform/sdl/SdlBackend.h"
#include "testkit/Content.h"
#include "testkit/autoplay/Autoplayer.h"
#include "testkit/script/InputRecorder.h"
#include "testkit/script/ScriptRunner.h"

namespace tc::app {

namespace {
using Clock = std::chrono::steady_clock;
// Longest stretch of real time one loop turn catches up on (after a stall, the game slows down
// instead of running hundreds of steps at once).
constexpr double kMaxCatchUpSeconds = 0.25;
// Longest sleep of the idle loop before it looks at the game again (input wakes it sooner).
constexpr double kIdleWaitSeconds = 0.1;

uint32_t freshSeed() {
    auto now = Clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(now ^ (now >> 32));
}

// While a script runs in a window, the window stays responsive and closing it ends the run;
// any other input is the script's alone.
class QuitOnly : public InputSink {
public:
    explicit QuitOnly(Director& director) : director_(director) {}
    void touches(TouchPhase, const TouchList&) override {}
    void key(KeyCode, bool) override {}
    void acceleration(const Acceleration&) override {}
    void background() override {}
    void foreground() override {}
    void quit() override { director_.end(); }

private:
    Director& director_;
};
}  // namespace

Session::Session(Options options) : options_(std::move(options)) {}

Session::~Session() {
    if (recorder_) recorder_->finish();
}

void Session::seed(const script::Script* script) {
    seed_ = options_.seed;
    if (!seed_ && script) seed_ = script->seed;
    if (!seed_ && !options_.recordFile.empty()) seed_ = freshSeed();
    if (seed_)
        Random::setSeed(*seed_);
    else
        Random::clearSeed();
}

bool Session::openBackend() {
    std::string content = contentDir();
    FileUtils::setSearchPaths({content});
    int aliases = registerFontTable(content);
    logVerbose("content from " + content + " (" + std::to_string(aliases) + " font names)");

    using View = sdl::BackendConfig::View;
    sdl::BackendConfig config;
    config.view = !options_.headless          ? View::Window
                  : options_.shotsDir.empty() ? View::None
                                              : View::Offscreen;
    config.size = Size(static_cast<float>(options_.width), static_cast<float>(options_.height));
    config.fullscreen = options_.fullscreen;
    config.recording = scripted() || options_.headless;
    backend_ = sdl::makeSdlBackend(config, error_);
    return backend_ != nullptr;
}

void Session::chooseDataDir() {
    if (!options_.dataDir.empty()) {
        dataDir_ = options_.dataDir;
    } else if (scripted() || options_.headless) {
        // A script or headless run starts from a fresh store, so that it runs the same anywhere.
        ownDataDir_ = std::make_unique<TempDir>();
        dataDir_ = ownDataDir_->path();
    } else {
        dataDir_ = backend_->userDataDir();
    }
    if (!dataDir_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir_, ec);
    }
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

void Session::applyPresets(const script::Script& s) {
    KeyValueStore& store = director_->store();
    if (s.clearStore) {
        std::vector<std::string> keys;
        for (const auto& e : store.entries()) keys.push_back(e.first);
        for (const auto& k : keys) store.deleteValueForKey(k);
    }
    for (const script::Preset& p : s.presets) {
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

bool Session::startRecording() {
    if (options_.recordFile.empty()) return true;
    recorder_ = std::make_unique<script::InputRecorder>(options_.recordFile, *input_, *director_);
    if (!recorder_->isOpen()) {
        error_ = "cannot write the recording " + options_.recordFile;
        return false;
    }
    recorder_->writeHeader(*seed_);
    sink_ = recorder_.get();
    return true;
}

bool Session::start(const script::Script* script) {
    setVerboseLogging(options_.verbose);
    // A script's view is the default size; an explicit --size that differs is refused below.
    if (script && script->view && !options_.sizeGiven) {
        options_.width = static_cast<int>(script->view->width);
        options_.height = static_cast<int>(script->view->height);
    }
    seed(script);
    if (!openBackend()) return false;
    chooseDataDir();

    director_ = backend_->makeDirector(
        Size(static_cast<float>(options_.width), static_cast<float>(options_.height)),
        dataDir_.empty() ? "" : dataDir_ + "/tinycrew.store");
    if (hostMaker_) {
        host_ = hostMaker_(recordersOf(backend_->services()).host);
        director_->setHost(host_.get());
    }
    input_ = std::make_unique<DirectorInput>(*director_);
    sink_ = input_.get();
    if (script) applyPresets(*script);

    // The application, its surface, the view, the launch.
    app_ = createGameApplication();
    app_->initSurfaceAttributes();
    if (!backend_->openView(*director_, app_->surfaceAttributes())) {
        error_ = backend_->error();
        return false;
    }
    adoptDrawableSize();
    if (script && !applyScriptHeader(*script)) return false;
    if (!startRecording()) return false;
    // The window keeps the desktop's name for the game ("Tiny Crew"), not the title the game
    // gives its view, which only a device's own window would show.
    if (!app_->applicationDidFinishLaunching()) {
        error_ = "the game did not start";
        return false;
    }
    return true;
}

void Session::adoptDrawableSize() {
    Size drawn = backend_->drawableSize();
    if (drawn.width <= 0 || drawn.height <= 0) return;
    Size asked = director_->getVisibleSize();
    if (drawn.width != asked.width || drawn.height != asked.height)
        director_->setVisibleSize(drawn);
    logVerbose("view " + script::number(drawn.width) + "x" + script::number(drawn.height) +
               " pixels");
}

void Session::loop() {
    Clock::time_point last = Clock::now();
    double pending = 0;
    FramePacer pacer(std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Director::kStepSeconds)));
    while (!director_->hasEnded()) {
        // In the background (frame loop stopped, or the window hidden) nothing is drawn: the
        // loop sleeps until input comes, and steps only to run work handed over by the host.
        bool idle = !director_->isAnimating() || backend_->isHidden();
        if (idle) {
            backend_->waitForInput(kIdleWaitSeconds);
            pacer.reset();
        }
        backend_->pumpInput(*sink_);
        Clock::time_point now = Clock::now();
        pending += std::min(kMaxCatchUpSeconds, std::chrono::duration<double>(now - last).count());
        last = now;
        while (pending >= Director::kStepSeconds && !director_->hasEnded()) {
            backend_->stepInput(*sink_, director_->gameTime());
            // As an attract mode the autoplayer plays at real speed; it ends the run when done.
            if (autoplayer_ && autoplayer_->beforeStep() != autoplay::Autoplayer::Status::Playing)
                director_->end();
            director_->step();
            pending -= Director::kStepSeconds;
        }
        if (idle) continue;
        backend_->present(*director_);
        std::this_thread::sleep_for(pacer.afterPresent(Clock::now()));
    }
}

int Session::play() {
    if (!options_.autoplay.empty()) {
        autoplay::Autoplayer::Options o;
        std::string unused;
        autoplay::parseSites(options_.autoplay, o.sites, unused);
        o.verbose = options_.verbose;
        autoplayer_ = std::make_unique<autoplay::Autoplayer>(*director_, o, std::cout, std::cerr);
        if (!backend_->hasWindow()) return autoplay::runAsFastAsPossible(*director_, *autoplayer_);
    }
    // The command line refuses a headless run with nothing to play.
    if (!backend_->hasWindow()) return 2;
    loop();
    if (recorder_) recorder_->finish();
    if (autoplayer_ && autoplayer_->status() == autoplay::Autoplayer::Status::Stuck) return 1;
    return 0;
}

int Session::run(const script::Script& s) {
    Recorders recorders = recordersOf(backend_->services());
    script::RunContext ctx;
    ctx.director = director_.get();
    ctx.audio = recorders.audio;
    ctx.host = recorders.host;
    ctx.platform = recorders.platform;
    ctx.outputDir = options_.shotsDir;
    if (backend_->canCapture() && !options_.shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.shotsDir, ec);
        ctx.shot = [this](const std::string& path) { return backend_->capture(*director_, path); };
    }
    if (backend_->hasWindow()) {
        ctx.afterStep = [this] {
            QuitOnly quitOnly(*director_);
            backend_->pumpInput(quitOnly);
            backend_->present(*director_);
        };
    }
    script::ScriptRunner runner(ctx);
    if (runner.run(s)) return 0;
    std::cerr << runner.error() << "\n";
    return 1;
}

}  // namespace tc::app
