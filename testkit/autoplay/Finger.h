// The autoplayer's one finger: touches at points of the view, delivered the way a platform
// delivers them (view pixels with the origin top left, through one TouchTracker, into the
// director's queue or to an InputSink such as a recorder), so the game cannot tell them from a
// player's. Each call queues one event
// for the next step; a tap begins and ends in the same step, as a script's `tap` does.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchTracker.h"
#include "engine/platform/Backend.h"

namespace tc {
class Director;
}

namespace tc::autoplay {

class Finger {
public:
    // `sink` null: touches go straight into the director's queue.
    Finger(Director& director, InputSink* sink) : director_(director), sink_(sink) {}

    // Points are engine points (origin bottom left), as a node's box on screen is.
    void tap(Vec2 at);
    void down(Vec2 at);
    void move(Vec2 at);
    // Lifts the finger where it is; nothing when it is not down.
    void up();
    bool isDown() const { return down_; }
    Vec2 at() const { return at_; }

private:
    void send(TouchPhase phase, Vec2 at);

    Director& director_;
    InputSink* sink_;
    TouchTracker tracker_;
    bool down_ = false;
    Vec2 at_;
};

}  // namespace tc::autoplay
