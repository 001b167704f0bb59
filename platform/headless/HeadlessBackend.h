// The backend of the headless driver and the engine and game tests: no view and no devices.
// Pictures are sized from their PNG headers, text is measured by fixed metrics, and every
// sound, host call, link and message box is recorded.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/Backend.h"
#include "platform/headless/FixedFontMetrics.h"
#include "platform/headless/PngHeaderTextureLoader.h"
#include "platform/headless/RecordingStandIns.h"

namespace tc {

class HeadlessBackend : public Backend {
public:
    Director::Services services() override;
    void attach(Director& director) override { standIns_.attach(director); }
    bool openView(Director&, const SurfaceAttributes&) override { return true; }
    bool hasWindow() const override { return false; }
    void setTitle(const std::string&) override {}
    // Input comes from the driver or a script, straight into the director's queue.
    void pumpInput(InputSink&) override {}
    // No input ever comes: the wait is a plain sleep.
    void waitForInput(double maxSeconds) override {
        std::this_thread::sleep_for(std::chrono::duration<double>(maxSeconds));
    }
    void stepInput(InputSink&, double) override {}
    bool isHidden() const override { return false; }
    void present(Director&) override {}
    bool canCapture() const override { return false; }
    bool capture(Director&, const std::string&) override { return false; }
    std::string userDataDir() override { return {}; }

    RecordingAudioBackend& audio() { return standIns_.audio; }
    RecordingHostBridge& host() { return standIns_.host; }
    RecordingPlatformServices& platform() { return standIns_.platform; }

private:
    PngHeaderTextureLoader textures_;
    FixedFontMetrics fonts_;
    RecordingStandIns standIns_;
};

std::unique_ptr<HeadlessBackend> makeHeadlessBackend();

}  // namespace tc
