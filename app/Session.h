// One run of the game, launched the way a device launches it: the platform (a window, or no
// window at all), the director with its services, then the application object from the game
// seam, its surface request, the view, and the launch call. Afterwards either the real-time
// loop (play, with optional recording) or a script on the fixed clock (--script, --replay).
//
// Play uses the real backends (SDL renderer, SDL_mixer, the browser for links). Scripts and
// headless runs use the recording backends, so that expectations can see every sound, host
// call and link, and nothing opens in the user's browser or speakers during a test.
#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/TextureLoader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatformServices.h"
#include "platform/sdl/SdlRenderer.h"
#include "testkit/script/Script.h"

namespace tc::script {
class InputRecorder;
}
namespace tc::autoplay {
class Autoplayer;
}

namespace tc::app {

class Session : public sdl::InputSink {
public:
    explicit Session(Options options);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Builds everything and launches the game; `script` (may be null) brings the view, seed and
    // store of a recording. False with error() when the game cannot start.
    bool start(const script::Script* script);
    // The real-time loop until the game ends or the window closes; the exit code. With
    // --autoplay the autoplayer plays (headless: as fast as possible) and the exit code is its.
    int play();
    // Runs the script on the fixed clock; 0 when every line holds, 1 (and the failing line on
    // standard error) otherwise.
    int run(const script::Script& script);
    const std::string& error() const { return error_; }
    Director& director() { return *director_; }

    // InputSink: live input on its way to the director.
    void touches(TouchPhase phase, const TouchList& touches) override;
    void key(KeyCode key, bool pressed) override;
    void acceleration(const Acceleration& a) override;
    void background() override;
    void foreground() override;
    void quit() override;

private:
    bool scripted() const { return !options_.scriptFile.empty() || !options_.replayFile.empty(); }
    bool drawing() const { return !options_.headless || !options_.shotsDir.empty(); }
    bool buildPlatform();
    bool buildView();
    bool applyScriptHeader(const script::Script& s);
    bool savePicture(const std::string& path);
    void pumpEvents();

    Options options_;
    std::string error_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    bool sdlVideo_ = false;
    bool vsync_ = false;

    std::unique_ptr<sdl::FontCache> fonts_;
    std::unique_ptr<FontMetrics> metrics_;
    std::unique_ptr<TextureLoader> textures_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<PlatformServices> platform_;
    std::unique_ptr<HostBridge> host_;
    sdl::SdlPlatformServices* sdlPlatform_ = nullptr;
    RecordingAudioBackend* recordingAudio_ = nullptr;

    std::unique_ptr<Director> director_;
    std::unique_ptr<Application> app_;

    sdl::WindowPtr window_;
    sdl::SurfacePtr target_;
    sdl::RendererPtr sdlRenderer_;
    std::unique_ptr<sdl::SdlRenderer> renderer_;
    std::unique_ptr<sdl::SdlInput> input_;
    std::unique_ptr<script::InputRecorder> recorder_;
    std::unique_ptr<autoplay::Autoplayer> autoplayer_;
};

}  // namespace tc::app
