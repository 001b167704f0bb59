// What a skeleton file describes, after loading: the setup pose (bones, slots), the skins with
// their region attachments already placed on their atlas regions, and the animations as
// timelines. Shared, read-only, by every pose made from it (see Skeleton.h).
//
// Units: skeleton units scaled by the load scale, y up, degrees counter-clockwise.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Renderer.h"
#include "engine/skeleton/Atlas.h"

namespace tc::skel {

enum class Inherit {
    Normal,
    OnlyTranslation,
    NoRotationOrReflection,
    NoScale,
    NoScaleOrReflection
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float length = 0;
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;
    Inherit inherit = Inherit::Normal;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;
    std::string attachment;  // setup attachment; "" draws nothing
    BlendMode blend = BlendMode::Normal;
};

// A picture on a bone. `offsets` are the four corners (BL, TL, TR, BR) in bone space and `uvs`
// the matching texture coordinates (top left of the page is (0, 0)).
struct RegionAttachment {
    std::string name;
    std::string path;  // atlas region name
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color4F color;
    int page = 0;
    Vec2 offsets[4];
    Vec2 uvs[4];
};

struct Skin {
    std::string name;
    // Per slot index: attachment name to attachment.
    std::vector<std::map<std::string, RegionAttachment>> attachments;
    const RegionAttachment* find(int slot, const std::string& name) const;
};

// How a key's segment to the next key is shaped.
enum class CurveType { Linear, Stepped, Bezier };

// Keys with one or more float channels (rotate: 1, translate: 2, rgba: 4). For a bezier segment
// the handles are stored per channel in absolute units (handle-1 time, value, handle-2 time,
// value), whatever form the file used.
struct CurveTimeline {
    int channels = 1;
    std::vector<float> times;
    std::vector<float> values;  // times.size() * channels
    std::vector<CurveType> curves;
    std::vector<float> bezier;  // times.size() * channels * 4

    // The channel's value at `time`, which lies at or after the first key.
    float value(float time, int channel) const;
    size_t keyBefore(float time) const;  // the last key at or before `time`
};

enum class BoneProperty {
    Rotate,
    Translate,
    TranslateX,
    TranslateY,
    Scale,
    ScaleX,
    ScaleY,
    Shear,
    ShearX,
    ShearY
};

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    CurveTimeline curve;
};

// Which colour channels a slot colour timeline sets: rgba, rgb (alpha kept) or alpha alone.
enum class ColorChannels { Rgba, Rgb, Alpha };

struct ColorTimeline {
    int slot = 0;
    ColorChannels channels = ColorChannels::Rgba;
    CurveTimeline curve;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::string> names;  // "" clears the slot
};

struct Animation {
    std::string name;
    float duration = 0;  // the last key time over every timeline of the animation
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
};

struct SkeletonData {
    std::string version;  // as written in the file; "" when absent
    float x = 0, y = 0, width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // the skin named "default" (when present) is found by name
    std::vector<Animation> animations;
    Atlas atlas;
    // Attachments of types we do not draw (meshes, paths, ...), by type, for inspection.
    std::map<std::string, int> skippedAttachments;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace tc::skel
