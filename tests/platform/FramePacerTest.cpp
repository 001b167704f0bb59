// The window loop's pacing: a present that returns early is followed by a sleep to the next
// frame, one that waited for the display (or came late) by none, and a long stall starts a new
// schedule instead of a burst of frames to catch up.
#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace tc::app {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacer, SleepsOnlyWhenAPresentReturnsEarly) {
    FramePacer pacer(milliseconds(16));
    Clock::time_point t0{};
    struct Case {
        int presentedAtMs;
        int expectedSleepMs;
    };
    // Frames due at 16, 32, 48, ... from the first present at 0.
    const Case cases[] = {
        {0, 0},     // the first frame starts the schedule
        {2, 14},    // returned at once (no vsync): sleep to 16
        {32, 0},    // waited for the display, on time
        {49, 0},    // a millisecond late: no sleep, the next is still due at 64
        {60, 4},    // early again
        {200, 0},   // a stall: no catching up ...
        {201, 15},  // ... the next frame is due a period after it
    };
    for (const Case& c : cases) {
        Clock::duration sleep = pacer.afterPresent(t0 + milliseconds(c.presentedAtMs));
        EXPECT_EQ(std::chrono::duration_cast<milliseconds>(sleep).count(), c.expectedSleepMs)
            << "present at " << c.presentedAtMs << " ms";
    }
}

}  // namespace
}  // namespace tc::app
