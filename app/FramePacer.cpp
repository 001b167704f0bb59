// Frame pacing; see FramePacer.h.
#include "app/FramePacer.h"

namespace tc::app {

namespace {
// A present that returns this close to its due time waited for the display: no sleep, so that
// the jitter of a real vsync never makes the loop miss the next refresh.
constexpr std::chrono::microseconds kOnTime(1500);
}  // namespace

FramePacer::Clock::duration FramePacer::afterPresent(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        due_ = now + period_;
        return Clock::duration::zero();
    }
    if (now + kOnTime < due_) {
        Clock::duration wait = due_ - now;
        due_ += period_;
        return wait;
    }
    // On time or late; more than a frame late starts a new schedule from now.
    due_ = now - due_ > period_ ? now + period_ : due_ + period_;
    return Clock::duration::zero();
}

}  // namespace tc::app
