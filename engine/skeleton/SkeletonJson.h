// Loading the JSON skeleton export format (the subset a 2D game draws: bones, slots, skins of
// region attachments, bone and slot timelines). Both the 3.x and the 4.x spellings are read;
// the dialect comes from the version string in the `skeleton` header, or from the shape of the
// data when there is none. Constraints, events, draw-order and deform timelines are parsed only
// far enough to count towards an animation's duration.
#pragma once

#include <string>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace tc::skel {

// Builds skeleton data from JSON text and an atlas whose page sizes are known (a page of size 0
// gives texture coordinates of 0). `scale` multiplies every length and position. Unknown keys
// are ignored. Damaged input (not JSON, a value of the wrong type, a reference to a bone, slot
// or parent that is not defined before it, a region missing from the atlas, keys out of time
// order) gives null with `error` saying what and where.
[[nodiscard]] SkeletonDataPtr loadSkeletonJson(const std::string& json, const Atlas& atlas,
                                               float scale, std::string& error);

}  // namespace tc::skel
