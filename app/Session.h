// One run of the game, launched the way a device launches it: the backend (a window, an
// offscreen picture, or no view at all), the director with its services, then the application
// object from the game seam, its surface request, the view, and the launch call. Afterwards
// either the real-time loop (play, with optional recording) or a script on the fixed clock
// (--script, --replay).
//
// Play uses the real devices (the SDL renderer, SDL_mixer, the browser for links). Scripts and
// headless runs use the recording stand-ins, so that expectations can see every sound, host
// call and link, and nothing opens in the user's browser or speakers during a test.
#pragma once

#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/base/TempDir.h"
#include "engine/platform/Backend.h"
#include "engine/platform/DirectorInput.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "testkit/script/Script.h"

namespace tc::script {
class InputRecorder;
}
namespace tc::autoplay {
class Autoplayer;
}

namespace tc::app {

class Session {
public:
    explicit Session(Options options);
    ~Session();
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

private:
    bool scripted() const { return !options_.scriptFile.empty() || !options_.replayFile.empty(); }
    void seed(const script::Script* script);
    bool openBackend();
    void chooseDataDir();
    bool applyScriptHeader(const script::Script& s);
    // A window may open at other pixels than asked (a full screen, a high-DPI display): the
    // game lays out for the pixels it has.
    void adoptDrawableSize();
    void applyPresets(const script::Script& s);
    bool startRecording();
    void loop();

    Options options_;
    std::string error_;
    std::optional<uint32_t> seed_;
    std::unique_ptr<TempDir> ownDataDir_;
    std::string dataDir_;

    // Released in reverse: the recorder, the game (it shuts its audio down through the
    // director), the director and the textures it holds, then the backend they belong to.
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Director> director_;
    std::unique_ptr<DirectorInput> input_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<script::InputRecorder> recorder_;
    std::unique_ptr<autoplay::Autoplayer> autoplayer_;
    // Where live input goes: the recorder when recording, else straight to the director.
    InputSink* sink_ = nullptr;
};

}  // namespace tc::app
