// Skeleton posing; see Skeleton.h.
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace tc::skel {

namespace {

// Holds a skeleton's pose and turns it into world positions. For a frame, setToSetupPose resets
// the local values, applyAnimation writes over them, and updateWorldTransform then computes the
// bone matrices that regionCorners and bounds read. Changes to local values do not show in the
// corners until that last step, whereas a changed attachment does at once. Attachments are looked
// up in the chosen skin first and then in the default one, both when the setup pose is resolved
// and when an animation swaps them.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// The part of the parent's 2x2 that a child keeps under its inheritance mode.
void inheritedMatrix(Inherit mode, const Bone& p, float m[4]) {
    // The matrix is stored by rows: x' = a * x + b * y and y' = c * x + d * y, so (a, c) is the
    // bone's x axis and (b, d) its y axis.
    m[0] = p.a, m[1] = p.b, m[2] = p.c, m[3] = p.d;
    if (mode == Inherit::Normal) return;
    if (mode == Inherit::OnlyTranslation) {
        m[0] = 1, m[1] = 0, m[2] = 0, m[3] = 1;
        return;
    }
    float det = p.a * p.d - p.b * p.c;
    // Length of the parent's x axis. When it is nearly zero it has no usable direction, so the
    // scale and the angle below are taken from the y axis instead.
    float sx = std::sqrt(p.a * p.a + p.c * p.c);
    if (mode == Inherit::NoRotationOrReflection) {
        // The parent's scale along its axes, turned back to the skeleton's axes.
        float sy = sx > 1e-5f ? std::fabs(det) / sx : std::sqrt(p.b * p.b + p.d * p.d);
        m[0] = sx, m[1] = 0, m[2] = 0, m[3] = sy;
        return;
    }
    // NoScale / NoScaleOrReflection: the parent's rotation alone.
    float angle = sx > 1e-5f ? std::atan2(p.c, p.a) : std::atan2(-p.b, p.d);
    float cs = std::cos(angle), sn = std::sin(angle);
    // Keeps a parent's mirroring, which an angle alone cannot carry. For a parent with a = -1 and
    // d = 1 the angle is 180 degrees; the flip gives m[0] = -1 and m[3] = 1, a mirror, where
    // without it both would be -1, a half turn.
    float flip = (mode == Inherit::NoScale && det < 0) ? -1.0f : 1.0f;
    m[0] = cs, m[1] = -sn * flip, m[2] = sn, m[3] = cs * flip;
}

}  // namespace

// The order matters: setSkin sizes setupAttachments_ by the slots, and setToSetupPose reads that
// list. Null data is replaced by an empty skeleton, so data_ can be used without checks
// afterwards.
Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    if (!data_) data_ = std::make_shared<SkeletonData>();
    bones.resize(data_->bones.size());
    slots.resize(data_->slots.size());
    setSkin("");
    setToSetupPose();
    updateWorldTransform();
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = name.empty() ? nullptr : data_->findSkin(name);
    // An unknown name returns before anything is changed, so the current skin stays.
    if (!name.empty() && !skin) return false;
    skin_ = skin;
    defaultSkin_ = data_->findSkin("default");
    // A file whose only skin has another name still shows it.
    if (!defaultSkin_ && data_->skins.size() == 1) defaultSkin_ = &data_->skins[0];
    setupAttachments_.assign(slots.size(), nullptr);
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string& setup = data_->slots[i].attachment;
        if (setup.empty()) continue;
        const RegionAttachment* a = skin_ ? skin_->find(int(i), setup) : nullptr;
        if (!a && defaultSkin_) a = defaultSkin_->find(int(i), setup);
        // Null when neither skin has the attachment. The slots themselves keep what they show
        // until setToSetupPose copies this list.
        setupAttachments_[i] = a;
    }
    return true;
}

void Skeleton::setToSetupPose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& d = data_->bones[i];
        Bone& b = bones[i];
        b.x = d.x, b.y = d.y, b.rotation = d.rotation;
        b.scaleX = d.scaleX, b.scaleY = d.scaleY, b.shearX = d.shearX, b.shearY = d.shearY;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].color = data_->slots[i].color;
        slots[i].attachment = setupAttachments_[i];
    }
}

void Skeleton::setAttachment(int slot, const std::string& name) {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return;
    // A name found in neither skin empties the slot, just as an empty name does.
    const RegionAttachment* a = nullptr;
    if (!name.empty()) {
        if (skin_) a = skin_->find(slot, name);
        if (!a && defaultSkin_) a = defaultSkin_->find(slot, name);
    }
    slots[slot].attachment = a;
}

void Skeleton::updateBone(size_t i) {
    Bone& b = bones[i];
    const BoneData& d = data_->bones[i];
    float rx = (b.rotation + b.shearX) * kDegToRad;
    // The two axes are turned separately so that shear can push them out of square. Rotation 90
    // with scale 1 and no shear gives an x axis of (0, 1) and a y axis of (-1, 0).
    float ry = (b.rotation + 90 + b.shearY) * kDegToRad;
    float la = std::cos(rx) * b.scaleX, lb = std::cos(ry) * b.scaleY;
    float lc = std::sin(rx) * b.scaleX, ld = std::sin(ry) * b.scaleY;
    if (d.parent < 0) {
        b.a = la, b.b = lb, b.c = lc, b.d = ld;
        b.worldX = b.x, b.worldY = b.y;
        return;
    }
    const Bone& p = bones[d.parent];
    // The position goes through the parent's full matrix in every inheritance mode; the mode
    // changes only the axes computed below.
    b.worldX = p.a * b.x + p.b * b.y + p.worldX;
    b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    float m[4];
    inheritedMatrix(d.inherit, p, m);
    b.a = m[0] * la + m[1] * lc;
    b.b = m[0] * lb + m[1] * ld;
    b.c = m[2] * la + m[3] * lc;
    b.d = m[2] * lb + m[3] * ld;
}

void Skeleton::updateWorldTransform() {
    // Index order requires each parent to stand before its children in the data; a child reached
    // first would use its parent's world values from the previous update.
    for (size_t i = 0; i < bones.size(); ++i) updateBone(i);
}

bool Skeleton::regionCorners(int slot, Vec2 out[4]) const {
    // The slot must be in range, as it is not checked here. On false, out is left untouched.
    const RegionAttachment* r = slots[slot].attachment;
    if (!r) return false;
    const Bone& b = bones[data_->slots[slot].bone];
    for (int i = 0; i < 4; ++i) {
        Vec2 o = r->offsets[i];
        out[i] = {b.a * o.x + b.b * o.y + b.worldX, b.c * o.x + b.d * o.y + b.worldY};
    }
    return true;
}

Rect Skeleton::bounds() const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    Vec2 v[4];
    for (size_t s = 0; s < slots.size(); ++s) {
        if (!regionCorners(int(s), v)) continue;
        for (const Vec2& p : v) {
            // The first corner seeds the box; starting from the zeros would stretch it to the
            // origin. With no attachment shown the result is an empty rectangle at the origin.
            if (!any) {
                x0 = x1 = p.x, y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// Keys are relative to the setup pose: a setup rotation of 30 with a key of 15 gives 45, and a
// setup scale of 2 with a key of 0.5 gives 1. The sum starts from setup and not from the bone's
// current value, so a second animation on the same property replaces the first instead of adding
// to it.
void applyBone(const BoneTimeline& tl, float time, const BoneData& setup, Bone& b) {
    const CurveTimeline& c = tl.curve;
    switch (tl.property) {
        case BoneProperty::Rotate:
            b.rotation = setup.rotation + c.value(time, 0);
            break;
        case BoneProperty::Translate:
            b.x = setup.x + c.value(time, 0);
            b.y = setup.y + c.value(time, 1);
            break;
        case BoneProperty::TranslateX:
            b.x = setup.x + c.value(time, 0);
            break;
        case BoneProperty::TranslateY:
            b.y = setup.y + c.value(time, 0);
            break;
        case BoneProperty::Scale:
            b.scaleX = setup.scaleX * c.value(time, 0);
            b.scaleY = setup.scaleY * c.value(time, 1);
            break;
        case BoneProperty::ScaleX:
            b.scaleX = setup.scaleX * c.value(time, 0);
            break;
        case BoneProperty::ScaleY:
            b.scaleY = setup.scaleY * c.value(time, 0);
            break;
        case BoneProperty::Shear:
            b.shearX = setup.shearX + c.value(time, 0);
            b.shearY = setup.shearY + c.value(time, 1);
            break;
        case BoneProperty::ShearX:
            b.shearX = setup.shearX + c.value(time, 0);
            break;
        case BoneProperty::ShearY:
            b.shearY = setup.shearY + c.value(time, 0);
            break;
    }
}

// Colour keys are absolute and ignore the setup colour. The channels a timeline does not cover
// keep their current value.
void applyColor(const ColorTimeline& tl, float time, Color4F& color) {
    const CurveTimeline& c = tl.curve;
    switch (tl.channels) {
        case ColorChannels::Rgba:
            color = {c.value(time, 0), c.value(time, 1), c.value(time, 2), c.value(time, 3)};
            break;
        case ColorChannels::Rgb:
            color.r = c.value(time, 0), color.g = c.value(time, 1), color.b = c.value(time, 2);
            break;
        case ColorChannels::Alpha:
            color.a = c.value(time, 0);
            break;
    }
    // Bezier handles may overshoot; a colour may not.
    color.r = std::clamp(color.r, 0.0f, 1.0f), color.g = std::clamp(color.g, 0.0f, 1.0f);
    color.b = std::clamp(color.b, 0.0f, 1.0f), color.a = std::clamp(color.a, 0.0f, 1.0f);
}

}  // namespace

void applyAnimation(const Animation& animation, float time, Skeleton& skeleton) {
    const SkeletonData& data = skeleton.data();
    for (const BoneTimeline& tl : animation.bones) {
        // Before its first key a timeline leaves the bone alone, so the setup value or that of an
        // animation applied earlier stays.
        if (tl.curve.times.empty() || time < tl.curve.times.front()) continue;
        applyBone(tl, time, data.bones[tl.bone], skeleton.bones[tl.bone]);
    }
    for (const ColorTimeline& tl : animation.colors) {
        if (tl.curve.times.empty() || time < tl.curve.times.front()) continue;
        applyColor(tl, time, skeleton.slots[tl.slot].color);
    }
    for (const AttachmentTimeline& tl : animation.attachments) {
        if (tl.times.empty() || time < tl.times.front()) continue;
        // Finds the first key after time, so the one before it is in force. With keys at 0, 0.5
        // and 1, time 0.5 finds index 2 and uses name 1. The check above ensures at least one key
        // has passed, so the subtraction cannot go below zero.
        auto it = std::upper_bound(tl.times.begin(), tl.times.end(), time);
        skeleton.setAttachment(tl.slot, tl.names[size_t(it - tl.times.begin()) - 1]);
    }
}

}  // namespace tc::skel
