// Keeps the window loop from running faster than the display. A present that waits for the
// display already paces the loop; one that returns early (no vsync, or a driver that claims it
// and does not wait) would spin a core drawing frames nobody sees, so the loop sleeps until the
// next frame is due instead. A late frame is not caught up on: the next one is due a period later.
#pragma once

#include <chrono>

namespace tc::app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration period) : period_(period) {}

    // Called when a frame has been shown at `now`: how long to sleep before the next one.
    Clock::duration afterPresent(Clock::time_point now);
    // Forgets the schedule (after the loop was idle): the next frame starts a fresh one.
    void reset() { started_ = false; }

private:
    Clock::duration period_;
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace tc::app
