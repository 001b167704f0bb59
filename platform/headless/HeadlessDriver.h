// Runs the engine with no window and no audio device, on the fixed clock, as fast as the machine
// allows: the driver for game tests, scripts and headless runs. It boots a Director with a view
// size and a data directory (a fresh temporary one unless given), records audio, host calls,
// opened links and message boxes, and injects touches, keys, tilt and life-cycle events.
//
// Points: touches are given in engine points (origin bottom left, y up) of the view, or in
// design units (1024 x 768) through design(); the driver converts to the view pixels (origin top
// left) that a platform reports.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/TempDir.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchTracker.h"
#include "engine/scene/Director.h"
#include "platform/headless/HeadlessBackend.h"

namespace tc {

class Scene;

class HeadlessDriver {
public:
    struct Options {
        Size view{1024, 768};
        // Where the key-value store lives; "" makes a temporary folder removed at the end.
        std::string dataDir;
        // Content folders searched for files by name, first match wins.
        std::vector<std::string> assetPaths;
        // Makes every random source reproducible (0 is a seed too).
        bool seeded = true;
        uint32_t seed = 1;
    };

    explicit HeadlessDriver(Options options);
    HeadlessDriver() : HeadlessDriver(Options()) {}
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Director& director() { return *director_; }
    // Shuts the engine down and boots it again on the same data folder (a second launch).
    void restart();

    void runScene(Scene* scene);
    // Steps the fixed clock n times / for the number of steps nearest to `seconds`.
    void step(int n = 1);
    void advance(double seconds);
    double gameTime() const { return director_->gameTime(); }

    // Design units (1024 x 768) to engine points of this view.
    Vec2 design(float x, float y) const;

    // Touch input; each call queues the event and runs one step.
    void touchDown(Vec2 point, int id = 0);
    void touchMove(Vec2 point, int id = 0);
    void touchUp(Vec2 point, int id = 0);
    void touchCancel(Vec2 point, int id = 0);
    // Several fingers in one event (palm presses).
    void touches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& fingers);
    // A touch that begins and ends in the same step.
    void tap(Vec2 point, int id = 0);
    // The Back key, pressed and released in one step.
    void back();
    // An accelerometer sample (delivered only while the game has the accelerometer on).
    void tilt(double x, double y = 0, double z = 0);
    // Life-cycle, through the live Application (if any).
    void background();
    void foreground();

    RecordingAudioBackend& audio() { return backend_->audio(); }
    const std::vector<RecordingAudioBackend::Call>& audioLog() const {
        return backend_->audio().log();
    }
    RecordingHostBridge& host() { return backend_->host(); }
    RecordingPlatformServices& platform() { return backend_->platform(); }
    const std::string& dataDir() const { return dataDir_; }
    std::string storePath() const { return dataDir_ + "/tinycrew.store"; }

private:
    void boot();
    Touch inView(Vec2 point, int id) const;

    Options options_;
    std::unique_ptr<TempDir> ownDataDir_;
    std::string dataDir_;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<Director> director_;
    // Fills in where each finger started and last was, as for every other input source.
    TouchTracker tracker_;
};

}  // namespace tc
