// A posable instance of skeleton data: the current local values of every bone and slot, the
// world transforms computed from them, and the corners of the regions they show. Animations
// are applied on top of the setup pose (see applyAnimation); the node in SkeletonAnimation.h
// drives this once per engine step.
//
// World space here is the skeleton's own space (y up); the node maps it to the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace tc::skel {

struct Bone {
    // Local values of the current pose.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    // World transform: world = (a·x + b·y + worldX, c·x + d·y + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

struct Slot {
    Color4F color;
    const RegionAttachment* attachment = nullptr;  // null draws nothing
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& data() const { return *data_; }
    const SkeletonDataPtr& dataPtr() const { return data_; }

    // Bones and slots back to the setup pose (world transforms are not recomputed).
    void setToSetupPose();
    // The skin looked up first ("" for only the default skin); false when there is no such skin.
    bool setSkin(const std::string& name);
    // Shows the named attachment of the active or the default skin in a slot ("" clears it).
    void setAttachment(int slot, const std::string& name);
    // World transforms of every bone, parents first.
    void updateWorldTransform();

    // The four world corners (BL, TL, TR, BR) of the region a slot shows; false for none.
    bool regionCorners(int slot, Vec2 out[4]) const;
    // The box around every region shown, in skeleton space; an empty box at the origin when
    // nothing is shown.
    Rect bounds() const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;

private:
    void updateBone(size_t i);

    SkeletonDataPtr data_;
    const Skin* skin_ = nullptr;
    const Skin* defaultSkin_ = nullptr;
    std::vector<const RegionAttachment*> setupAttachments_;
};

// Poses `skeleton` with `animation` at `time` seconds (0..duration): every keyed bone and slot
// value replaces the setup value; before a timeline's first key the setup value stays.
void applyAnimation(const Animation& animation, float time, Skeleton& skeleton);

}  // namespace tc::skel
