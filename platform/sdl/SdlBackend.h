// The SDL backend: a window a person plays in, an offscreen picture (headless screenshots,
// golden images, benchmarks), or no view at all (headless scripts). Pictures are decoded and
// text is measured with the real fonts whenever anything is drawn; with `recording` the
// speakers, the browser and the host are replaced by the recording stand-ins, so that a script
// can check every sound and link and nothing opens during a test.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Backend.h"
#include "platform/headless/RecordingStandIns.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextureLoader.h"

namespace tc::sdl {

struct BackendConfig {
    enum class View { None, Offscreen, Window };
    View view = View::None;
    Size size{1024, 768};
    bool fullscreen = false;
    // A window that is never shown (benchmarks on the offscreen video driver).
    bool hidden = false;
    // Let presenting wait for the display (off for benchmarks).
    bool vsync = true;
    std::string title = "Tiny Crew";
    bool recording = false;
};

class SdlBackend : public Backend {
public:
    ~SdlBackend() override;

    Director::Services services() override;
    void attach(Director& director) override;
    bool openView(Director& director, const SurfaceAttributes& surface) override;
    bool hasWindow() const override { return window_ != nullptr; }
    Size drawableSize() const override { return drawable_; }
    void setTitle(const std::string& title) override;
    void pumpInput(InputSink& sink) override;
    void waitForInput(double maxSeconds) override;
    void stepInput(InputSink& sink, double gameTime) override;
    bool isHidden() const override { return input_ && input_->isHidden(); }
    void present(Director& director) override;
    bool canCapture() const override { return renderer_ != nullptr; }
    bool capture(Director& director, const std::string& path) override;
    std::string userDataDir() override;

    // What the benchmarks and renderer tests look at: null until the view is open.
    SdlRenderer* renderer() { return renderer_.get(); }
    SDL_Surface* target() { return target_.get(); }

private:
    friend std::unique_ptr<SdlBackend> makeSdlBackend(const BackendConfig&, std::string&);
    explicit SdlBackend(const BackendConfig& config) : config_(config) {}
    bool init();
    bool openWindow(const SurfaceAttributes& surface);
    bool openOffscreen();

    BackendConfig config_;
    bool video_ = false;
    Size drawable_;
    // Declared in the order of creation: released in reverse, textures before their renderer,
    // the window last, SDL itself after everything (in the destructor).
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<FontMetrics> metrics_;
    std::unique_ptr<TextureLoader> textures_;
    SdlTextureLoader* decoded_ = nullptr;  // textures_ when it decodes pixels
    std::unique_ptr<RecordingStandIns> standIns_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<PlatformServices> platform_;
    std::unique_ptr<HostBridge> host_;
    WindowPtr window_;
    SurfacePtr target_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlInput> input_;
};

// Starts SDL for the configuration; null with `error` when it cannot (no display for a window).
std::unique_ptr<SdlBackend> makeSdlBackend(const BackendConfig& config, std::string& error);
// A software renderer drawing into a picture of `size`, with the recording stand-ins: what
// the renderer tests and the frame benchmarks draw with (it needs no display).
std::unique_ptr<SdlBackend> makeOffscreenBackend(Size size);

}  // namespace tc::sdl
