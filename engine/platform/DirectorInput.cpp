// Live input to the director; see DirectorInput.h.
#include "engine/platform/DirectorInput.h"

namespace tc {

void DirectorInput::touches(TouchPhase phase, const TouchList& list) {
    director_.queueTouches(phase, list);
}

void DirectorInput::key(KeyCode k, bool pressed) {
    director_.queueKey(k, pressed);
}

void DirectorInput::acceleration(const Acceleration& a) {
    Acceleration stamped = a;
    // Stamped on arrival, since the queued sample waits for a later step to be delivered; whatever
    // timestamp the source set is overwritten.
    stamped.timestamp = director_.gameTime();
    director_.queueAcceleration(stamped);
}

void DirectorInput::background() {
    // Bypasses the director's queue, so the application hears at once; without an application the
    // call does nothing.
    if (Application* app = Application::get()) app->applicationDidEnterBackground();
}

void DirectorInput::foreground() {
    if (Application* app = Application::get()) app->applicationWillEnterForeground();
}

void DirectorInput::quit() {
    director_.end();
}

}  // namespace tc
