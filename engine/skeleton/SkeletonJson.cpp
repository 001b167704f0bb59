// Skeleton JSON loading: header, bones, slots and skins. Animations are read in
// SkeletonJsonAnimations.cpp.
#include "engine/skeleton/SkeletonJson.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/skeleton/JsonReading.h"

namespace tc::skel {

using namespace json_read;

namespace {

// Turns skeleton JSON into shared, read-only data, resolving names to indices and placing each
// region attachment on its atlas region while it reads. The entry point parses the text, copies
// the atlas in, then runs the section readers, which all fill the same data object. Their order
// matters: slots look up bones, and skins look up slots and atlas regions. Readers report bad
// content by throwing, and the entry point turns that into an error text and a null result, so no
// half-filled skeleton gets out.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// The version string of the header: the first string member that reads "<major>.<minor>...".
std::string versionOf(const Json& header) {
    if (!header.is_object()) return {};
    for (auto it = header.begin(); it != header.end(); ++it) {
        // The hash is skipped because its text could happen to look like a version.
        if (it.key() == "hash" || !it->is_string()) continue;
        const std::string& s = it->get_ref<const std::string&>();
        size_t dot = s.find('.');
        // A digit is needed on both sides of the first dot, with nothing but digits before it:
        // "3.8.99" passes, while ".5", "4." and "v4.1" do not.
        if (dot == 0 || dot == std::string::npos || dot + 1 >= s.size()) continue;
        bool digits = true;
        for (size_t i = 0; i < dot; ++i) digits = digits && std::isdigit((unsigned char)s[i]);
        if (digits && std::isdigit((unsigned char)s[dot + 1])) return s;
    }
    return {};
}

// Accepts three spellings: "inherit" wins over "transform", and the two boolean flags count only
// when neither is given. With inheritRotation false and inheritScale left at true, the result is
// NoRotationOrReflection.
Inherit inheritFrom(const Json& bone, const std::string& what) {
    std::string mode = string(bone, "inherit", string(bone, "transform", ""));
    if (mode.empty()) {
        bool rotation = boolean(bone, "inheritRotation", true);
        bool scale = boolean(bone, "inheritScale", true);
        if (rotation && scale) return Inherit::Normal;
        if (!rotation && !scale) return Inherit::OnlyTranslation;
        return rotation ? Inherit::NoScale : Inherit::NoRotationOrReflection;
    }
    if (mode == "normal") return Inherit::Normal;
    if (mode == "onlyTranslation") return Inherit::OnlyTranslation;
    if (mode == "noRotationOrReflection") return Inherit::NoRotationOrReflection;
    if (mode == "noScale") return Inherit::NoScale;
    if (mode == "noScaleOrReflection") return Inherit::NoScaleOrReflection;
    throw Damaged(what + ": unknown inheritance '" + mode + "'");
}

// Bones are appended in file order and a parent is searched only among those already added, so a
// parent's index is always lower than its child's. Updating world transforms in index order
// therefore meets parents first.
void readBones(const Json& root, SkeletonData& data, float scale) {
    const Json* bones = member(root, "bones");
    if (!bones) return;
    for (const Json& b : array(*bones, "bones")) {
        object(b, "a bone");
        BoneData bone;
        bone.name = string(b, "name", "");
        std::string what = "bone '" + bone.name + "'";
        if (bone.name.empty()) throw Damaged("a bone has no name");
        if (data.findBone(bone.name) >= 0) throw Damaged(what + " is defined twice");
        std::string parent = string(b, "parent", "");
        if (!parent.empty()) {
            bone.parent = data.findBone(parent);
            // Parents come first, so an unknown parent is also how a cycle shows.
            if (bone.parent < 0) throw Damaged(what + ": unknown parent '" + parent + "'");
        }
        // Lengths and positions take the load scale; angles and scale factors are independent of
        // size and do not.
        bone.length = number(b, "length", 0) * scale;
        bone.x = number(b, "x", 0) * scale;
        bone.y = number(b, "y", 0) * scale;
        bone.rotation = number(b, "rotation", 0);
        bone.scaleX = number(b, "scaleX", 1);
        bone.scaleY = number(b, "scaleY", 1);
        bone.shearX = number(b, "shearX", 0);
        bone.shearY = number(b, "shearY", 0);
        bone.inherit = inheritFrom(b, what);
        data.bones.push_back(std::move(bone));
    }
}

BlendMode blendFrom(const std::string& name, const std::string& what) {
    if (name == "normal") return BlendMode::Normal;
    if (name == "additive") return BlendMode::Additive;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    throw Damaged(what + ": unknown blend '" + name + "'");
}

// Needs the bones to be read already. The order of the list is kept because slot indices serve as
// draw order and as the index into each skin's attachments.
void readSlots(const Json& root, SkeletonData& data) {
    const Json* slots = member(root, "slots");
    if (!slots) return;
    for (const Json& s : array(*slots, "slots")) {
        object(s, "a slot");
        SlotData slot;
        slot.name = string(s, "name", "");
        std::string what = "slot '" + slot.name + "'";
        if (slot.name.empty()) throw Damaged("a slot has no name");
        if (data.findSlot(slot.name) >= 0) throw Damaged(what + " is defined twice");
        std::string bone = string(s, "bone", "");
        // A slot without a bone member fails here as well, since no bone can have an empty name.
        slot.bone = data.findBone(bone);
        if (slot.bone < 0) throw Damaged(what + ": unknown bone '" + bone + "'");
        slot.color = colorMember(s, "color", what);
        slot.attachment = string(s, "attachment", "");
        slot.blend = blendFrom(string(s, "blend", "normal"), what);
        data.slots.push_back(std::move(slot));
    }
}

// Corners and texture coordinates of a region attachment on its atlas region.
void placeRegion(RegionAttachment& r, const AtlasRegion& region, const AtlasPage& page) {
    // Sizes refer to the untrimmed picture, so the trimmed part is placed inside it. With
    // attachment width 100, original width 50, offset 5 and region width 40, sx is 2, left is -50
    // + 10 = -40 and right is -40 + 80 = 40. A missing original size becomes 1 to avoid dividing
    // by zero.
    float ow = region.originalWidth > 0 ? float(region.originalWidth) : 1.0f;
    float oh = region.originalHeight > 0 ? float(region.originalHeight) : 1.0f;
    float sx = r.width / ow, sy = r.height / oh;
    float left = -r.width / 2 + region.offsetX * sx;
    float bottom = -r.height / 2 + region.offsetY * sy;
    float right = left + region.width * sx;
    float top = bottom + region.height * sy;
    const Vec2 corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    float cosR = std::cos(r.rotation * kDegToRad), sinR = std::sin(r.rotation * kDegToRad);
    for (int i = 0; i < 4; ++i) {
        // Scale, then rotation, then translation: the attachment's own position must be neither
        // scaled nor turned by its other values.
        float lx = corners[i].x * r.scaleX, ly = corners[i].y * r.scaleY;
        r.offsets[i] = {lx * cosR - ly * sinR + r.x, lx * sinR + ly * cosR + r.y};
    }
    float pw = page.width > 0 ? float(page.width) : 1.0f;
    float ph = page.height > 0 ? float(page.height) : 1.0f;
    float u = region.x / pw, v = region.y / ph;
    // A rotated region lies on its side in the page, so its height runs along u and its width
    // along v. One of 40 x 20 covers 20 across and 40 down, and the corners shift round by one:
    // bottom left reads from the page rectangle's bottom right.
    if (region.rotated()) {
        float u2 = (region.x + region.height) / pw, v2 = (region.y + region.width) / ph;
        r.uvs[0] = {u2, v2}, r.uvs[1] = {u, v2}, r.uvs[2] = {u, v}, r.uvs[3] = {u2, v};
    } else {
        float u2 = (region.x + region.width) / pw, v2 = (region.y + region.height) / ph;
        // v grows downwards on the page while y grows upwards in the skeleton, so the bottom
        // corners take the larger v2.
        r.uvs[0] = {u, v2}, r.uvs[1] = {u, v}, r.uvs[2] = {u2, v}, r.uvs[3] = {u2, v2};
    }
    r.page = region.page;
}

// Separates the types known to be left out from those not recognised; the caller counts the latter
// under an "unknown:" prefix. Neither kind makes loading fail.
bool skippedType(const std::string& type) {
    static const char* const kSkipped[] = {"mesh",  "linkedmesh", "boundingbox", "path",
                                           "point", "clipping",   "skinnedmesh", "weightedmesh"};
    for (const char* t : kSkipped)
        if (type == t) return true;
    return false;
}

// Expects slot names as the outer keys and attachment names as the inner ones. The slots must be
// loaded and the skin's list sized to them, because the slot index is used on it directly.
void readSkinAttachments(const Json& slots, Skin& skin, SkeletonData& data, float scale) {
    for (auto s = object(slots, "skin '" + skin.name + "'").begin(); s != slots.end(); ++s) {
        int slot = data.findSlot(s.key());
        if (slot < 0) throw Damaged("skin '" + skin.name + "': unknown slot '" + s.key() + "'");
        for (auto a = object(*s, "skin slot '" + s.key() + "'").begin(); a != s->end(); ++a) {
            const Json& att = object(*a, "attachment '" + a.key() + "'");
            std::string type = string(att, "type", "region");
            if (type != "region") {
                // Meshes, paths and the like are not drawn by this player.
                if (!skippedType(type)) type = "unknown:" + type;
                ++data.skippedAttachments[type];
                continue;
            }
            RegionAttachment r;
            // Each name falls back to the one before it. Key "head" alone uses atlas region
            // "head"; adding name "face" makes it look for region "face".
            r.name = string(att, "name", a.key());
            r.path = string(att, "path", r.name);
            std::string what = "attachment '" + r.name + "'";
            r.x = number(att, "x", 0) * scale;
            r.y = number(att, "y", 0) * scale;
            r.rotation = number(att, "rotation", 0);
            r.scaleX = number(att, "scaleX", 1);
            r.scaleY = number(att, "scaleY", 1);
            r.width = number(att, "width", 32) * scale;
            r.height = number(att, "height", 32) * scale;
            r.color = colorMember(att, "color", what);
            const AtlasRegion* region = data.atlas.findRegion(r.path);
            if (!region) throw Damaged(what + ": atlas region '" + r.path + "' is missing");
            placeRegion(r, *region, data.atlas.pages[region->page]);
            // Stored under the key, not under the name member, so Skin::find must be given the
            // key. The atlas region may be called something else again.
            skin.attachments[slot][a.key()] = std::move(r);
        }
    }
}

void readSkins(const Json& root, SkeletonData& data, float scale) {
    const Json* skins = member(root, "skins");
    if (!skins) return;
    // Shared by both file layouts: an array of skins with a name and an "attachments" member, or
    // an object whose keys are the skin names. A skin with no attachments is still added, so it
    // can be selected.
    auto add = [&](const std::string& name, const Json* slots) {
        Skin skin;
        skin.name = name;
        // One map per slot, even if empty, before any attachment is stored by slot index.
        skin.attachments.resize(data.slots.size());
        if (slots) readSkinAttachments(*slots, skin, data, scale);
        data.skins.push_back(std::move(skin));
    };
    if (skins->is_array()) {
        for (const Json& s : *skins) {
            object(s, "a skin");
            add(string(s, "name", ""), member(s, "attachments"));
        }
    } else {
        for (auto it = object(*skins, "skins").begin(); it != skins->end(); ++it)
            add(it.key(), &*it);
    }
}

void readHeader(const Json& root, SkeletonData& data) {
    const Json* header = member(root, "skeleton");
    if (!header) return;
    object(*header, "skeleton");
    data.version = versionOf(*header);
    data.x = number(*header, "x", 0);
    data.y = number(*header, "y", 0);
    data.width = number(*header, "width", 0);
    data.height = number(*header, "height", 0);
}

}  // namespace

SkeletonDataPtr loadSkeletonJson(const std::string& text, const Atlas& atlas, float scale,
                                 std::string& error) {
    error.clear();
    // With exceptions turned off, a syntax error gives a discarded value, tested next, and nothing
    // is thrown.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    if (!root.is_object()) {
        error = "the top level is not an object";
        return nullptr;
    }
    // A zero, negative or non-finite scale falls back to 1.
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    auto data = std::make_shared<SkeletonData>();
    // The copy must be in place before the skins are read, since they look up their regions in it.
    data->atlas = atlas;
    try {
        readHeader(root, *data);
        // Only the major number counts: "4.1.23" gives 4 and "3.8.99" gives 3. Without a version
        // the content itself decides, and the answer is passed on to the animation reader.
        bool v4 = data->version.empty() ? looksLikeV4(root) : std::atoi(data->version.c_str()) >= 4;
        readBones(root, *data, scale);
        readSlots(root, *data);
        readSkins(root, *data, scale);
        readAnimations(root, *data, v4, scale);
    } catch (const Damaged& e) {
        error = e.what();
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
    return data;
}

}  // namespace tc::skel
