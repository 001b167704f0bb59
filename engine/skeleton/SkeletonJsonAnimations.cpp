// Skeleton JSON loading: animations (bone and slot timelines with their curves) and the guess
// of the dialect for files that carry no version string.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/skeleton/JsonReading.h"

namespace tc::skel::json_read {

namespace {

using ReadValues = std::function<void(const Json& key, float* out)>;

// How a timeline of the file is read: its channels, values and whether rotations between keys
// take the short way (3.x files do; 4.x files store the unwrapped angles).
struct TimelineFormat {
    // Floats stored per key: the stride of `values`, and with four handle floats to a channel, a
    // quarter of the stride of `bezier`.
    int channels = 1;
    ReadValues read;
    bool shortestRotation = false;
    float valueScale = 1;
};

// Brings an angle into the range from -180 to 180. fmod keeps the sign of its input, so a negative
// remainder is lifted by a full turn first: for -340 the steps are -160, then 200, then 20.
float wrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

// Reads a key's curve into the timeline; marks it when it is in the normalised (3.x) form.
void readCurve(const Json& key, size_t k, CurveTimeline& tl, bool v4, std::vector<char>& normal,
               const std::string& what) {
    const Json* c = member(key, "curve");
    tl.curves[k] = CurveType::Linear;
    if (!c) return;
    // Handles lie by key, then by channel, four floats each: time and value of the first handle,
    // time and value of the second. With two channels, key 2 starts at 2 * 2 * 4 = 16.
    float* h = &tl.bezier[k * tl.channels * 4];
    // Gives every channel the same normalised curve. The handles cannot be made absolute here
    // because the next key has not been read yet, so `normal` marks the key for absoluteHandles.
    auto setAll = [&](float a, float b, float c2, float d) {
        for (int ch = 0; ch < tl.channels; ++ch) {
            h[ch * 4 + 0] = a, h[ch * 4 + 1] = b, h[ch * 4 + 2] = c2, h[ch * 4 + 3] = d;
        }
        normal[k] = 1;
        tl.curves[k] = CurveType::Bezier;
    };
    if (c->is_string()) {
        if (c->get_ref<const std::string&>() == "stepped") tl.curves[k] = CurveType::Stepped;
    } else if (c->is_number()) {
        setAll(number(key, "curve", 0), number(key, "c2", 0), number(key, "c3", 1),
               number(key, "c4", 1));
    } else if (c->is_array()) {
        std::vector<float> n;
        for (const Json& v : *c) {
            if (!v.is_number() || !std::isfinite(v.get<double>()))
                throw Damaged(what + ": bad curve");
            n.push_back(v.get<float>());
        }
        // The 4.x form carries absolute handles for each channel, so two channels need eight
        // numbers and further ones are ignored. Four numbers on a two-channel key fall through to
        // the shared normalised form, while on a one-channel 4.x key they are taken as absolute.
        if (v4 && n.size() >= size_t(tl.channels) * 4) {
            std::copy(n.begin(), n.begin() + tl.channels * 4, h);
            tl.curves[k] = CurveType::Bezier;
        } else if (n.size() == 4) {
            setAll(n[0], n[1], n[2], n[3]);
        } else {
            throw Damaged(what + ": bad curve");
        }
    } else {
        throw Damaged(what + ": bad curve");
    }
}

// Normalised handles (fractions of the segment's time and value change) to absolute units.
void absoluteHandles(CurveTimeline& tl, size_t k) {
    // The segment runs from key k to k + 1, so k must not be the last key. Times 1 and 3 with a
    // handle at 0.25 give 1 + 0.25 * 2 = 1.5; values 10 and 20 with a handle at 0.5 give 15.
    float t0 = tl.times[k], t1 = tl.times[k + 1];
    for (int ch = 0; ch < tl.channels; ++ch) {
        float v0 = tl.values[k * tl.channels + ch], v1 = tl.values[(k + 1) * tl.channels + ch];
        float* h = &tl.bezier[(k * tl.channels + ch) * 4];
        h[0] = t0 + h[0] * (t1 - t0);
        h[1] = v0 + h[1] * (v1 - v0);
        h[2] = t0 + h[2] * (t1 - t0);
        h[3] = v0 + h[3] * (v1 - v0);
    }
}

// Reads the keys in one pass, then reworks the whole timeline in a fixed order: unwrap rotations,
// make normalised handles absolute, scale. Handles are built from the difference between
// neighbouring values, so unwrapping has to come first. An empty array gives an empty timeline.
CurveTimeline readTimeline(const Json& keys, const TimelineFormat& format, bool v4,
                           const std::string& what) {
    array(keys, what);
    CurveTimeline tl;
    tl.channels = format.channels;
    size_t n = keys.size();
    tl.times.resize(n);
    tl.values.resize(n * format.channels);
    tl.curves.resize(n, CurveType::Linear);
    tl.bezier.resize(n * format.channels * 4);
    std::vector<char> normal(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const Json& key = object(keys[k], what + " key");
        tl.times[k] = number(key, "time", 0);
        // Equal times pass, so two keys may share a moment; only a step backwards is refused.
        if (k > 0 && tl.times[k] < tl.times[k - 1]) throw Damaged(what + ": keys out of order");
        format.read(key, &tl.values[k * format.channels]);
        readCurve(key, k, tl, v4, normal, what);
    }
    // No segment follows the last key, so its curve is dropped, and its handles are never made
    // absolute either.
    if (n > 0) tl.curves[n - 1] = CurveType::Linear;
    // Each angle is placed next to the already corrected one before it, so turns add up: 170,
    // -170, -150 becomes 170, 190, 210. The loop indexes by key alone and so relies on a single
    // channel.
    if (format.shortestRotation) {
        for (size_t k = 1; k < n; ++k)
            tl.values[k] = tl.values[k - 1] + wrapDegrees(tl.values[k] - tl.values[k - 1]);
    }
    for (size_t k = 0; k + 1 < n; ++k)
        if (normal[k]) absoluteHandles(tl, k);
    if (format.valueScale != 1) {
        for (float& v : tl.values) v *= format.valueScale;
        // Handles alternate time and value, so only the odd positions are scaled. They must be
        // absolute by now: a normalised handle scaled before the conversion would have the scale
        // applied twice.
        for (size_t i = 0; i < tl.bezier.size(); i += 2) tl.bezier[i + 1] *= format.valueScale;
    }
    return tl;
}

// The returned reader keeps the two name pointers, not copies of the text, so callers must pass
// strings that outlive it, as string literals do.
ReadValues pair(const char* a, const char* b, float fallback) {
    return [=](const Json& key, float* out) {
        out[0] = number(key, a, fallback);
        out[1] = number(key, b, fallback);
    };
}

ReadValues single(const char* field, float fallback) {
    return [=](const Json& key, float* out) { out[0] = number(key, field, fallback); };
}

struct BoneType {
    const char* name;
    BoneProperty property;
    int channels;
    float fallback;
};

// A bone timeline is read only if its name has a row here. Scale rows fall back to 1 and the
// others to 0, so a scale key giving only x leaves y at 1.
constexpr BoneType kBoneTypes[] = {
    {"rotate", BoneProperty::Rotate, 1, 0},         {"translate", BoneProperty::Translate, 2, 0},
    {"translatex", BoneProperty::TranslateX, 1, 0}, {"translatey", BoneProperty::TranslateY, 1, 0},
    {"scale", BoneProperty::Scale, 2, 1},           {"scalex", BoneProperty::ScaleX, 1, 1},
    {"scaley", BoneProperty::ScaleY, 1, 1},         {"shear", BoneProperty::Shear, 2, 0},
    {"shearx", BoneProperty::ShearX, 1, 0},         {"sheary", BoneProperty::ShearY, 1, 0},
};

// Appends one timeline for each known type under each bone. Bones are looked up by name in `data`,
// which must therefore hold them already; an unknown bone is an error, while an unknown timeline
// type is passed over.
void readBoneTimelines(const Json& bones, Animation& anim, const SkeletonData& data, bool v4,
                       float scale) {
    for (auto b = object(bones, "animation bones").begin(); b != bones.end(); ++b) {
        int bone = data.findBone(b.key());
        std::string what = "animation '" + anim.name + "' bone '" + b.key() + "'";
        if (bone < 0) throw Damaged(what + ": unknown bone");
        for (auto t = object(*b, what).begin(); t != b->end(); ++t) {
            const BoneType* type = nullptr;
            for (const BoneType& bt : kBoneTypes)
                if (t.key() == bt.name) type = &bt;
            if (!type) continue;  // constraint-driven and newer timelines are not applied
            TimelineFormat format;
            format.channels = type->channels;
            bool translate = type->property == BoneProperty::Translate ||
                             type->property == BoneProperty::TranslateX ||
                             type->property == BoneProperty::TranslateY;
            if (type->property == BoneProperty::Rotate) {
                format.read = [](const Json& key, float* out) {
                    // Takes the 4.x "value" first and falls back to the 3.x "angle", so one reader
                    // serves both dialects.
                    out[0] = number(key, "value", number(key, "angle", 0));
                };
                format.shortestRotation = !v4;
            } else if (type->channels == 2) {
                format.read = pair("x", "y", type->fallback);
            } else {
                format.read = single("value", type->fallback);
            }
            // Only translations are lengths; angles, scale factors and shear must not change with
            // the skeleton's scale.
            if (translate) format.valueScale = scale;
            anim.bones.push_back({bone, type->property, readTimeline(*t, format, v4, what)});
        }
    }
}

// Parses the whole colour and copies its first `channels` parts, so 3 takes red, green and blue
// and drops alpha.
ReadValues colorValues(const char* field, int channels) {
    return [=](const Json& key, float* out) {
        Color4F c = colorMember(key, field, "colour key");
        const float all[4] = {c.r, c.g, c.b, c.a};
        std::copy(all, all + channels, out);
    };
}

// Attachment keys carry names instead of numbers and have no curve, so they bypass readTimeline
// and repeat its time-order check here.
void readAttachmentTimeline(const Json& keys, int slot, Animation& anim, const std::string& what) {
    AttachmentTimeline tl;
    tl.slot = slot;
    for (const Json& key : array(keys, what)) {
        object(key, what + " key");
        float time = number(key, "time", 0);
        if (!tl.times.empty() && time < tl.times.back())
            throw Damaged(what + ": keys out of order");
        tl.times.push_back(time);
        tl.names.push_back(string(key, "name", ""));
    }
    anim.attachments.push_back(std::move(tl));
}

void readSlotTimelines(const Json& slots, Animation& anim, const SkeletonData& data, bool v4) {
    for (auto s = object(slots, "animation slots").begin(); s != slots.end(); ++s) {
        int slot = data.findSlot(s.key());
        std::string what = "animation '" + anim.name + "' slot '" + s.key() + "'";
        if (slot < 0) throw Damaged(what + ": unknown slot");
        for (auto t = object(*s, what).begin(); t != s->end(); ++t) {
            const std::string& type = t.key();
            if (type == "attachment") {
                readAttachmentTimeline(*t, slot, anim, what);
                continue;
            }
            TimelineFormat format;
            ColorChannels channels = ColorChannels::Rgba;
            // Two-colour timelines tint with their light colour; the dark one is not drawn.
            if (type == "color" || type == "rgba") {
                format.channels = 4, format.read = colorValues("color", 4);
            } else if (type == "twoColor" || type == "rgba2") {
                format.channels = 4, format.read = colorValues("light", 4);
            } else if (type == "rgb") {
                format.channels = 3, format.read = colorValues("color", 3);
                channels = ColorChannels::Rgb;
            } else if (type == "rgb2") {
                format.channels = 3, format.read = colorValues("light", 3);
                channels = ColorChannels::Rgb;
            } else if (type == "alpha") {
                format.channels = 1, format.read = single("value", 1);
                channels = ColorChannels::Alpha;
            } else {
                // A type not listed adds no timeline, but its keys still count towards the
                // duration through lastKeyTime.
                continue;
            }
            anim.colors.push_back({slot, channels, readTimeline(*t, format, v4, what)});
        }
    }
}

// The latest key time anywhere below `v`: every array of key objects is a timeline, whatever
// it animates (bones, slots, events, draw order, deform, constraints).
float lastKeyTime(const Json& v, int depth) {
    // Bounds the recursion on deeply nested input; whatever lies deeper adds nothing to the
    // duration.
    if (depth > 16) return 0;
    float last = 0;
    if (v.is_array()) {
        for (const Json& key : v) {
            const Json* t = member(key, "time");
            if (t && t->is_number() && std::isfinite(t->get<double>()))
                last = std::max(last, t->get<float>());
        }
    } else if (v.is_object()) {
        for (const Json& child : v) last = std::max(last, lastKeyTime(child, depth + 1));
    }
    return last;
}

bool anyKeyHas(const Json& keys, const char* field) {
    if (!keys.is_array()) return false;
    for (const Json& k : keys)
        if (member(k, field)) return true;
    return false;
}

}  // namespace

// Needs the bones and slots in `data` first, since timelines refer to them by name. An animation
// is appended only once it has been read completely, so an error never leaves a half-read one in
// the list.
void readAnimations(const Json& root, SkeletonData& data, bool v4, float scale) {
    const Json* anims = member(root, "animations");
    if (!anims) return;
    for (auto it = object(*anims, "animations").begin(); it != anims->end(); ++it) {
        Animation anim;
        anim.name = it.key();
        const Json& body = object(*it, "animation '" + anim.name + "'");
        if (const Json* bones = member(body, "bones"))
            readBoneTimelines(*bones, anim, data, v4, scale);
        if (const Json* slots = member(body, "slots")) readSlotTimelines(*slots, anim, data, v4);
        // Taken from the whole body, not from the timelines read above, so an animation made only
        // of events or constraints has a length too.
        anim.duration = lastKeyTime(body, 0);
        data.animations.push_back(std::move(anim));
    }
}

// Looks for spellings that mark 4.x data and stops at the first one; with none found the answer is
// 3.x. Values of an unexpected type are stepped over here, because this is only a guess and the
// actual reading does the checking.
bool looksLikeV4(const Json& root) {
    if (const Json* bones = member(root, "bones"); bones && bones->is_array()) {
        for (const Json& b : *bones)
            if (member(b, "inherit")) return true;
    }
    const Json* anims = member(root, "animations");
    if (!anims || !anims->is_object()) return false;
    for (const Json& anim : *anims) {
        if (const Json* bones = member(anim, "bones"); bones && bones->is_object()) {
            for (const Json& timelines : *bones) {
                if (!timelines.is_object()) continue;
                for (auto t = timelines.begin(); t != timelines.end(); ++t) {
                    if (t.key() == "rotate" && anyKeyHas(*t, "value")) return true;
                    // The length test lets six-letter names such as scalex and sheary through
                    // while ruling out shorter ones.
                    if (t.key().size() > 5 && (t.key().back() == 'x' || t.key().back() == 'y'))
                        return true;  // translatex, scaley, ...: one-axis timelines are 4.x
                }
            }
        }
        if (const Json* slots = member(anim, "slots"); slots && slots->is_object()) {
            for (const Json& timelines : *slots) {
                for (const char* name : {"rgba", "rgb", "alpha", "rgba2", "rgb2"})
                    if (member(timelines, name)) return true;
            }
        }
    }
    return false;
}

}  // namespace tc::skel::json_read
