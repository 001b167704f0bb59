// Short names for the action steps the road level's stage chains are written in, so that a
// chain reads as the play does: delay, camera to X, move, then call back.
#pragma once

#include <functional>
#include <memory>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "game/app/Globals.h"

namespace road {

inline tc::ActionPtr delay(double seconds) {
    return tc::DelayTime::create(seconds);
}

inline tc::ActionPtr then(std::function<void()> fn) {
    return tc::CallFunc::create(std::move(fn));
}

inline tc::ActionPtr moveTo(double seconds, tc::Vec2 p) {
    return tc::MoveTo::create(seconds, p);
}

inline tc::ActionPtr rotateTo(double seconds, float degrees) {
    return tc::RotateTo::create(seconds, degrees);
}

// The camera stands at (X * scaleX, 0): the world layer moves left as the view goes right.
inline tc::ActionPtr cameraTo(double seconds, float x) {
    return tc::MoveTo::create(seconds, {x * scaleX, 0});
}

template <class... A>
tc::ActionPtr chain(A&&... steps) {
    return tc::Sequence::create(std::forward<A>(steps)...);
}

template <class... A>
tc::ActionPtr together(A&&... parts) {
    return tc::Spawn::create(std::forward<A>(parts)...);
}

}  // namespace road
