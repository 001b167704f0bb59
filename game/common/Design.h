// Design units (the 1024 x 768 layout space) to pixels, with the launch's scale factors.
#pragma once

#include "engine/base/Geometry.h"
#include "game/app/Globals.h"

inline tc::Vec2 design(float x, float y) {
    return {x * scaleX, y * scaleY};
}

// The anchored mappings of a level wider than the screen: x keeps its distance from the design
// x `anchorX` in minscale units, so what stands near that x stays in place on any screen width;
// y is plain. `shift` is anchorShift(anchorX), which a level works out once when it starts.
inline float anchorShift(float anchorX) {
    return (scaleX - minscale) * anchorX;
}
inline tc::Vec2 anchored(float shift, float x, float y) {
    return {x * minscale + shift, y * scaleY};
}
