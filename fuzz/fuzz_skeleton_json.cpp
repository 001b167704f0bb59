// Fuzz target: the skeleton JSON loader takes any bytes without crashing, and whatever it
// accepts can be posed at any time of any animation on any track.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/skeleton/AnimationTracks.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {
// The regions the seed files use, so that inputs get past the region look-up.
const char kAtlas[] =
    "crane.png\nsize: 64, 64\nbox\nbounds: 0, 0, 40, 20\ndot\nbounds: 40, 0, 10, 6\n"
    "rotate: 90\nstrip\nbounds: 0, 20, 10, 12\noffsets: 2, 4, 20, 20\n";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tc::skel::Atlas atlas = [] {
        tc::skel::Atlas a;
        std::string error;
        (void)tc::skel::parseAtlas(kAtlas, a, error);
        return a;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    tc::skel::SkeletonDataPtr skeletonData = tc::skel::loadSkeletonJson(text, atlas, 1, error);
    if (!skeletonData) return 0;
    tc::skel::Skeleton skeleton(skeletonData);
    tc::skel::AnimationTracks tracks;
    int track = 0;
    for (const tc::skel::Animation& a : skeletonData->animations) {
        tracks.set(track % 3, &a, track % 2 == 0);
        tracks.add(track % 3, &a, false, -0.1f);
        ++track;
    }
    for (float dt : {0.0f, 0.016f, 0.5f, 3.0f}) {
        tracks.update(dt);
        tracks.apply(skeleton);
        skeleton.updateWorldTransform();
        (void)skeleton.bounds();
    }
    for (const tc::skel::Skin& s : skeletonData->skins) (void)skeleton.setSkin(s.name);
    return 0;
}
