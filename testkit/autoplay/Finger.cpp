// The autoplayer's finger; see Finger.h.
#include "testkit/autoplay/Finger.h"

#include "engine/scene/Director.h"

namespace tc::autoplay {

void Finger::send(TouchPhase phase, Vec2 at) {
    Touch t;
    t.id = 0;
    // Turns the y axis over: in a view 720 high, y 100 from the bottom becomes 620 from the top.
    t.locationInView = {at.x, director_.getVisibleSize().height - at.y};
    TouchList list{t};
    tracker_.fill(phase, list);
    if (sink_)
        sink_->touches(phase, list);
    else
        director_.queueTouches(phase, std::move(list));
    // Kept in engine points, unflipped, because up() sends it through here again.
    at_ = at;
}

void Finger::tap(Vec2 at) {
    send(TouchPhase::Began, at);
    send(TouchPhase::Ended, at);
    down_ = false;
}

void Finger::down(Vec2 at) {
    send(TouchPhase::Began, at);
    down_ = true;
}

void Finger::move(Vec2 at) {
    // Without a finger down there is no touch to move.
    if (down_) send(TouchPhase::Moved, at);
}

void Finger::up() {
    if (!down_) return;
    send(TouchPhase::Ended, at_);
    down_ = false;
}

}  // namespace tc::autoplay
