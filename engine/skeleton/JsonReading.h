// Private helpers of the skeleton loader: typed reads from JSON values that throw Damaged on a
// value of the wrong type, so that the loader can stop at the first fault and report it.
#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/skeleton/SkeletonData.h"

namespace tc::skel::json_read {

using Json = nlohmann::json;

struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline const Json* member(const Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

inline float number(const Json& obj, const char* key, float fallback) {
    const Json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) throw Damaged(std::string("'") + key + "' is not a number");
    double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9)
        throw Damaged(std::string("'") + key + "' is out of range");
    return static_cast<float>(d);
}

inline std::string string(const Json& obj, const char* key, const std::string& fallback) {
    const Json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_string()) throw Damaged(std::string("'") + key + "' is not a string");
    return v->get<std::string>();
}

inline bool boolean(const Json& obj, const char* key, bool fallback) {
    const Json* v = member(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw Damaged(std::string("'") + key + "' is not true or false");
    return v->get<bool>();
}

inline const Json& object(const Json& v, const std::string& what) {
    if (!v.is_object()) throw Damaged(what + " is not an object");
    return v;
}

inline const Json& array(const Json& v, const std::string& what) {
    if (!v.is_array()) throw Damaged(what + " is not an array");
    return v;
}

// "RRGGBBAA" or "RRGGBB" (alpha then 1) as 0..1 channels.
inline Color4F color(const std::string& hex, const std::string& what) {
    if (hex.size() != 8 && hex.size() != 6) throw Damaged(what + ": bad colour '" + hex + "'");
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int v = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = hex[i * 2 + k];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) throw Damaged(what + ": bad colour '" + hex + "'");
            v = v * 16 + d;
        }
        ch[i] = static_cast<float>(v) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}

inline Color4F colorMember(const Json& obj, const char* key, const std::string& what) {
    const Json* v = member(obj, key);
    if (!v) return {};
    if (!v->is_string()) throw Damaged(what + ": '" + key + "' is not a string");
    return color(v->get<std::string>(), what);
}

// The animations of the file into `data` (bones and slots already read). `v4` picks the 4.x
// spelling of keys and curves; `scale` multiplies translations.
void readAnimations(const Json& root, SkeletonData& data, bool v4, float scale);

// Whether a file without a version string is written in the 4.x spelling, from its shape.
bool looksLikeV4(const Json& root);

}  // namespace tc::skel::json_read
