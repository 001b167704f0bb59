// The SDL backend; see SdlBackend.h.
#include "platform/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "platform/headless/PngHeaderTextureLoader.h"
#include "platform/headless/RecordingStandIns.h"
#include "platform/host/desktop/DesktopHostBridge.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlPlatformServices.h"
#include "platform/sdl/SdlTextureLoader.h"

namespace tc::sdl {

namespace {
// Main-thread time a frame may spend turning decoded pictures into textures ahead of use.
constexpr double kUploadSecondsPerFrame = 0.004;

// Without a desktop SDL falls back to a video driver that shows nothing (offscreen, dummy): a
// window there would play unseen. Chosen on purpose (SDL_VIDEODRIVER names it), it is allowed.
bool hasDisplay() {
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool invisible = driver == "offscreen" || driver == "dummy";
    return !invisible || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}
}  // namespace

std::unique_ptr<SdlBackend> makeSdlBackend(const BackendConfig& config, std::string& error) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend(config));
    if (backend->init()) return backend;
    error = backend->error();
    return nullptr;
}

std::unique_ptr<SdlBackend> makeOffscreenBackend(Size size) {
    BackendConfig config;
    config.view = BackendConfig::View::Offscreen;
    config.size = size;
    config.recording = true;
    std::string unused;
    return makeSdlBackend(config, unused);
}

SdlBackend::~SdlBackend() {
    input_.reset();
    renderer_.reset();
    sdlRenderer_.reset();
    target_.reset();
    window_.reset();
    host_.reset();
    platform_.reset();
    audio_.reset();
    standIns_.reset();
    textures_.reset();
    metrics_.reset();
    fonts_.reset();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    IMG_Quit();
    SDL_Quit();
}

bool SdlBackend::init() {
    if (config_.view == BackendConfig::View::Window) {
        // The name the desktop shows for the program (its sound stream, for one).
        SDL_SetHint(SDL_HINT_APP_NAME, config_.title.c_str());
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("cannot open a window: no display (") + SDL_GetError() +
                     "); use --headless";
            return false;
        }
        video_ = true;
        if (!config_.hidden && !hasDisplay()) {
            error_ =
                "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is "
                "set); use --headless";
            return false;
        }
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    fonts_ = std::make_unique<FontCache>();
    metrics_ = std::make_unique<TtfFontMetrics>(*fonts_);
    // Without a view nothing is drawn: the picture sizes are all the game needs.
    if (config_.view == BackendConfig::View::None) {
        textures_ = std::make_unique<PngHeaderTextureLoader>();
    } else {
        auto decoding = std::make_unique<SdlTextureLoader>();
        decoded_ = decoding.get();
        textures_ = std::move(decoding);
    }
    if (config_.recording) {
        standIns_ = std::make_unique<RecordingStandIns>();
        return true;
    }
    auto audio = std::make_unique<SdlAudioBackend>();
    if (audio->isOpen()) logVerbose("audio device open");
    audio_ = std::move(audio);
    platform_ = std::make_unique<SdlPlatformServices>(nullptr);
    host_ = std::make_unique<DesktopHostBridge>(platform_.get());
    return true;
}

Director::Services SdlBackend::services() {
    Director::Services s;
    s.textureLoader = textures_.get();
    s.fontMetrics = metrics_.get();
    s.renderer = renderer_.get();
    if (standIns_) {
        standIns_->fill(s);
    } else {
        s.audioBackend = audio_.get();
        s.platform = platform_.get();
        s.host = host_.get();
    }
    return s;
}

void SdlBackend::attach(Director& director) {
    if (standIns_) standIns_->attach(director);
}

bool SdlBackend::openView(Director& director, const SurfaceAttributes& surface) {
    bool ok = true;
    if (config_.view == BackendConfig::View::Window)
        ok = openWindow(surface);
    else if (config_.view == BackendConfig::View::Offscreen)
        ok = openOffscreen();
    if (!ok) return false;
    if (sdlRenderer_) {
        renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get(), fonts_.get());
        renderer_->setPresentOnEnd(window_ != nullptr);
        // A software renderer in a window copies scaled pictures at their drawn size rather
        // than scaling them in every frame; screenshots keep the plain path.
        bool prescale = window_ && renderer_->isSoftware();
        renderer_->setPrescale(prescale);
        if (decoded_) decoded_->setKeepPixels(prescale);
        director.setRenderer(renderer_.get());
    }
    return true;
}

bool SdlBackend::openWindow(const SurfaceAttributes& want) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, want.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, want.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, want.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, want.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, want.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, want.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, want.multisampleSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, want.multisampleSamples);
    // Resizable, and drawn at the display's own pixels on a high-DPI display.
    Uint32 flags = (config_.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | SDL_WINDOW_RESIZABLE |
                   SDL_WINDOW_ALLOW_HIGHDPI;
    if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int w = static_cast<int>(config_.size.width), h = static_cast<int>(config_.size.height);
    window_.reset(SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    Uint32 accelerated = SDL_RENDERER_ACCELERATED | (config_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, accelerated));
    if (!sdlRenderer_)
        sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdlRenderer_) {
        error_ = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_.get(), &info) == 0) {
        bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        logVerbose(std::string("renderer: ") + info.name + (vsync ? ", vsync" : ""));
    }
    if (auto* platform = dynamic_cast<SdlPlatformServices*>(platform_.get()))
        platform->setWindow(window_.get());
    // The game lays out once, for the pixels the window has now. A later resize scales that
    // frame into the window whole, with bars where the shape differs, and SDL maps the mouse
    // and fingers back into the frame's pixels.
    if (SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h) != 0)
        SDL_GetWindowSize(window_.get(), &w, &h);
    drawable_ = Size(static_cast<float>(w), static_cast<float>(h));
    SDL_RenderSetLogicalSize(sdlRenderer_.get(), w, h);
    input_ = std::make_unique<SdlInput>(w, h);
    return true;
}

bool SdlBackend::openOffscreen() {
    int w = static_cast<int>(config_.size.width), h = static_cast<int>(config_.size.height);
    target_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (target_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
    if (!sdlRenderer_) {
        error_ = std::string("cannot draw screenshots: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlBackend::setTitle(const std::string& title) {
    if (window_ && !title.empty()) SDL_SetWindowTitle(window_.get(), title.c_str());
}

void SdlBackend::pumpInput(InputSink& sink) {
    if (!input_) return;
    input_->setSink(sink);
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->handle(e);
    input_->endOfPoll();
}

void SdlBackend::waitForInput(double maxSeconds) {
    // A null event leaves whatever arrives in the queue for pumpInput.
    if (video_) SDL_WaitEventTimeout(nullptr, static_cast<int>(maxSeconds * 1000));
}

void SdlBackend::stepInput(InputSink& sink, double gameTime) {
    if (!input_) return;
    input_->setSink(sink);
    input_->step(gameTime);
}

void SdlBackend::present(Director& director) {
    // A game in the background (its frame loop stopped) shows nothing new: nothing is drawn.
    if (isHidden() || !director.isAnimating()) return;
    // Pictures of a scene being built are uploaded as their decodes finish, a few each frame,
    // rather than all at once in the frame that first shows them.
    if (decoded_ && sdlRenderer_) decoded_->uploadReady(sdlRenderer_.get(), kUploadSecondsPerFrame);
    director.drawFrame();
}

bool SdlBackend::capture(Director& director, const std::string& path) {
    if (!renderer_) return false;
    renderer_->setPresentOnEnd(false);
    director.drawFrame();
    renderer_->setPresentOnEnd(window_ != nullptr);
    SurfacePtr pixels = renderer_->readPixels();
    if (!pixels) return false;
    // Opened without following a link in the file's place.
    int fd = FileUtils::openOutput(path);
    FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    if (!rw) {
        std::fclose(file);
        return false;
    }
    return IMG_SavePNG_RW(pixels.get(), rw, 1) == 0;
}

std::string SdlBackend::userDataDir() {
    char* path = SDL_GetPrefPath("", "tinycrew");
    if (!path) return {};
    std::string out = path;
    SDL_free(path);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace tc::sdl
