// Fills in where each finger started and where it was last, for touches reported by a platform
// (SDL events, a script, a replay). Every source of touches goes through one tracker, so a
// replayed touch carries exactly the start and previous points the live one had.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace tc {

class TouchTracker {
public:
    // Sets startInView and previousInView of each touch from the earlier touches of its id; a
    // touch that begins forgets the finger's earlier history.
    void fill(TouchPhase phase, TouchList& touches) {
        for (Touch& t : touches) {
            if (phase == TouchPhase::Began) forget(t.id);
            t.startInView = t.previousInView = t.locationInView;
            if (Finger* f = find(t.id)) {
                t.startInView = f->start;
                t.previousInView = f->last;
                f->last = t.locationInView;
            } else {
                fingers_.push_back({t.id, t.locationInView, t.locationInView});
            }
        }
    }

private:
    struct Finger {
        int id;
        Vec2 start, last;
    };
    Finger* find(int id) {
        for (Finger& f : fingers_)
            if (f.id == id) return &f;
        return nullptr;
    }
    void forget(int id) {
        fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                      [id](const Finger& f) { return f.id == id; }),
                       fingers_.end());
    }
    std::vector<Finger> fingers_;
};

}  // namespace tc
