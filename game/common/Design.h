// Design units (the 1024 x 768 layout space) to pixels, with the launch's scale factors.
#pragma once

#include "engine/base/Geometry.h"
#include "game/app/Globals.h"

inline tc::Vec2 design(float x, float y) {
    return {x * scaleX, y * scaleY};
}
