// Writes real play as a script (--record): every touch, key and tilt with the step it reached
// the game in, so that --replay delivers each event in exactly the same step. The recording
// starts with the view size, the seed and the store as they were at launch.
//
// Events queued while the director has run N steps are delivered in step N + 1; they are written
// as one line (joined by ";") after a `wait` that brings the replay to step N. Background and
// foreground take effect at once, so they are written before the events of their step.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/scene/Director.h"

namespace tc::script {

class InputRecorder : public InputSink {
public:
    // Passes every event on to `next` and writes it to `path`.
    InputRecorder(const std::string& path, InputSink& next, Director& director);
    ~InputRecorder() override;

    bool isOpen() const { return static_cast<bool>(out_); }
    // The header: call once after the store is loaded and before the game launches.
    void writeHeader(uint32_t seed);
    // Writes what is pending (at the end of the run).
    void finish();

    void touches(TouchPhase phase, const TouchList& touches) override;
    void key(KeyCode key, bool pressed) override;
    void acceleration(const Acceleration& a) override;
    void background() override;
    void foreground() override;
    void quit() override;

private:
    void at(uint64_t step);
    void catchUp(uint64_t step);
    void flushPending();

    std::ofstream out_;
    InputSink& next_;
    Director& director_;
    uint64_t scriptStep_ = 0;   // the step count a replay has reached after the lines written
    uint64_t pendingStep_ = 0;  // the step count the pending events were queued at
    std::vector<std::string> pending_;
    bool finished_ = false;
};

}  // namespace tc::script
