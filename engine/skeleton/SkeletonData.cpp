// Look-ups and curve evaluation of skeleton data; see SkeletonData.h.
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace tc::skel {

namespace {

// Finds skeleton parts by name and evaluates keyed curves at a given time. Name look-ups scan in
// order and return the first match, as an index or as a pointer into the data's own storage, with
// -1 or null for no match. Curve reading picks the key at or before the time, then holds,
// interpolates or solves a bezier towards the next key.
template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

float cubic(float p0, float p1, float p2, float p3, float s) {
    float u = 1 - s;
    return u * u * u * p0 + 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s * p3;
}

}  // namespace

const RegionAttachment* Skin::find(int slot, const std::string& name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size()) return nullptr;
    auto it = attachments[slot].find(name);
    return it == attachments[slot].end() ? nullptr : &it->second;
}

// upper_bound passes keys equal to the time, so with keys at 0, 1 and 2 a time of 1 gives key 1. A
// time before the first key gives 0.
size_t CurveTimeline::keyBefore(float time) const {
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return it == times.begin() ? 0 : static_cast<size_t>(it - times.begin()) - 1;
}

float CurveTimeline::value(float time, int channel) const {
    size_t k = keyBefore(time);
    float v0 = values[k * channels + channel];
    // The last key has no segment after it, so its value holds from there on.
    if (k + 1 >= times.size() || curves[k] == CurveType::Stepped) return v0;
    float v1 = values[(k + 1) * channels + channel];
    float t0 = times[k], t1 = times[k + 1];
    // Keeps a zero-length segment from dividing by zero below.
    if (t1 <= t0) return v1;
    if (curves[k] == CurveType::Linear) return v0 + (v1 - v0) * (time - t0) / (t1 - t0);
    // Bezier: find the curve parameter whose time is `time`, then read the value there. The
    // handles' times are kept inside the segment so that time grows along the curve.
    const float* h = &bezier[(k * channels + channel) * 4];
    float cx1 = std::clamp(h[0], t0, t1), cx2 = std::clamp(h[2], t0, t1);
    float lo = 0, hi = 1;
    // Halving works because time never falls along the clamped curve. Twenty rounds narrow the
    // parameter to about a millionth.
    for (int i = 0; i < 20; ++i) {
        float mid = (lo + hi) / 2;
        if (cubic(t0, cx1, cx2, t1, mid) < time) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return cubic(v0, h[1], h[3], v1, (lo + hi) / 2);
}

int SkeletonData::findBone(const std::string& name) const {
    return indexByName(bones, name);
}

int SkeletonData::findSlot(const std::string& name) const {
    return indexByName(slots, name);
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    int i = indexByName(skins, name);
    return i < 0 ? nullptr : &skins[i];
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    int i = indexByName(animations, name);
    return i < 0 ? nullptr : &animations[i];
}

}  // namespace tc::skel
