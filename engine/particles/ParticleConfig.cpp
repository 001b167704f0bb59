// Particle property-list parsing and embedded picture decoding; see ParticleConfig.h.
#include "engine/particles/ParticleConfig.h"

#include <zlib.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <pugixml.hpp>
#include <vector>

#include "engine/base/FileUtils.h"

namespace tc {

namespace {

// Bounds the memory a small compressed picture can grow to. inflateBytes tests it after each 16
// KiB chunk, so its buffer passes the limit by at most one chunk before it gives up.
constexpr size_t kMaxInflatedBytes = 32u << 20;

// The text is kept beside the number so that Reader can quote a value it had to reject. For
// <true/> and <false/> the text stays empty.
struct Value {
    std::optional<double> number;  // nothing when the text is not a finite number
    std::string text;
};

// Small enough to fit an int and to be held exactly by a float, which is what keeps the casts in
// readCommon defined.
constexpr double kMaxMagnitude = 1e7;

// A number as written; nothing for text that is not a finite number.
std::optional<double> toNumber(const char* s) {
    // strtod leaves `end` at `s` when it converts nothing, which catches empty text and plain
    // words. The isfinite test then rejects "nan", "inf" and numbers too large for a double.
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Six significant digits at most, for the notes in `adjusted`: 20000 stays "20000" and 1e9 becomes
// "1e+09".
std::string shortNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The root dictionary's keys with their values (numbers for <real>, <integer>, <true/> and
// <false/>; text for <string>).
// Numbers are the ones written in the file (as text for <real> and <integer>).
std::map<std::string, Value> readDictionary(const pugi::xml_node& dict) {
    std::map<std::string, Value> out;
    std::string key;
    // Keys and values are siblings in a plist dictionary, so a value is paired with the key
    // element read just before it.
    bool haveKey = false;
    for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
        // Comments and other non-element nodes may stand between a key and its value. Without this
        // skip they would use up the pending key and the value would be lost.
        if (n.type() != pugi::node_element) continue;
        std::string tag = n.name();
        if (tag == "key") {
            key = n.child_value();
            haveKey = true;
            continue;
        }
        if (!haveKey) continue;
        // The key is spent before the value's type is known. A nested array or dictionary
        // therefore drops its own key and cannot pass it on to the next value.
        haveKey = false;
        Value v;
        if (tag == "real" || tag == "integer") {
            v.text = n.child_value();
            v.number = toNumber(v.text.c_str());
        } else if (tag == "true" || tag == "false") {
            v.number = tag == "true" ? 1 : 0;
        } else if (tag == "string") {
            v.text = n.child_value();
            // Numbers are also accepted from <string> elements; `text` is kept as well because
            // picture names and data are read from it.
            v.number = toNumber(v.text.c_str());
        } else {
            continue;
        }
        // A key that appears twice keeps its last value.
        out[key] = v;
    }
    return out;
}

// Reads values the way the emitter can run them, noting in `adjusted` every value it had to
// change: a value that is not a number is taken as missing (the key's default, never a silent
// 0), and one beyond any meaningful setting is clamped so that later arithmetic and int
// conversions stay defined.
struct Reader {
    // Both members are references: the map must outlive the reader, and notes go straight into the
    // config being built, even from const methods.
    const std::map<std::string, Value>& values;
    std::vector<std::string>& adjusted;
    bool has(const char* key) const { return values.count(key) != 0; }
    float num(const char* key, float fallback = 0) const {
        return range(key, -kMaxMagnitude, kMaxMagnitude, fallback);
    }
    // The value within [lo, hi].
    float range(const char* key, double lo, double hi, float fallback = 0) const {
        auto it = values.find(key);
        // An absent key is normal and leaves no note; only a value that is present but unusable is
        // reported.
        if (it == values.end()) return fallback;
        const Value& v = it->second;
        if (!v.number) {
            adjusted.push_back(std::string(key) + " \"" + v.text +
                               "\" is not a number: " + shortNumber(fallback) + " used");
            return fallback;
        }
        // Clamping happens in double, before the narrowing to float. A maxParticles of 1e9 comes
        // out as 20000 with the note "maxParticles 1e+09 clamped to 20000".
        double clamped = std::clamp(*v.number, lo, hi);
        if (clamped != *v.number)
            adjusted.push_back(std::string(key) + " " + shortNumber(*v.number) + " clamped to " +
                               shortNumber(clamped));
        return static_cast<float>(clamped);
    }
    std::string text(const char* key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second.text;
    }
    // Builds keys such as "startColorRed" from the prefix. Channels are not limited to 0..1 here;
    // the emitter clamps them once the variance has been added.
    Color4F color(const char* prefix) const {
        std::string p = prefix;
        return {num((p + "Red").c_str()), num((p + "Green").c_str()), num((p + "Blue").c_str()),
                num((p + "Alpha").c_str())};
    }
};

void readCommon(const Reader& r, ParticleConfig& c) {
    // Only exactly 1 selects Radius; a missing or different type runs as Gravity.
    c.mode = r.num("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    // The cap also bounds the memory the emitter reserves up front. A fraction is cut off, so 12.9
    // gives 12.
    c.maxParticles = static_cast<int>(r.range("maxParticles", 0, ParticleConfig::kMaxParticlesCap));
    c.duration = r.num("duration", -1);
    // Negative lifespans become 0 here, which the emission rate below treats as a burst.
    c.life = r.range("particleLifespan", 0, kMaxMagnitude);
    c.lifeVar = r.num("particleLifespanVariance");
    c.angle = r.num("angle"), c.angleVar = r.num("angleVariance");
    c.sourcePosition = {r.num("sourcePositionx"), r.num("sourcePositiony")};
    c.sourcePositionVar = {r.num("sourcePositionVariancex"), r.num("sourcePositionVariancey")};
    c.startSize = r.num("startParticleSize"), c.startSizeVar = r.num("startParticleSizeVariance");
    c.endSize = r.num("finishParticleSize"), c.endSizeVar = r.num("finishParticleSizeVariance");
    c.startSpin = r.num("rotationStart"), c.startSpinVar = r.num("rotationStartVariance");
    c.endSpin = r.num("rotationEnd"), c.endSpinVar = r.num("rotationEndVariance");
    c.startColor = r.color("startColor"), c.startColorVar = r.color("startColorVariance");
    c.endColor = r.color("finishColor"), c.endColorVar = r.color("finishColorVariance");
    // Missing blend keys mean the usual alpha blend, not zero factors.
    c.blendSource = static_cast<int>(r.num("blendFuncSource", 770));
    c.blendDestination = static_cast<int>(r.num("blendFuncDestination", 771));
    int position = static_cast<int>(r.num("positionType", 0));
    c.positionType = position == 1   ? PositionType::Relative
                     : position == 2 ? PositionType::Grouped
                                     : PositionType::Free;
    // Only the sign of the value counts; a missing key or 0 means not flipped.
    c.yCoordFlipped = r.num("yCoordFlipped", 1) < 0 ? -1.0f : 1.0f;
    // A positive rate in the file wins. Otherwise the rate is the one that just keeps the pool
    // full: 100 particles living 2 seconds give 50 per second.
    float rate = r.num("emissionRate");
    if (r.has("emissionRate") && rate > 0) {
        c.emissionRate = rate;
    } else if (c.life > 0) {
        c.emissionRate = float(c.maxParticles) / c.life;
    } else {
        // A life of 0 means the whole pool at once (a burst).
        c.emissionRate = std::numeric_limits<float>::infinity();
    }
    c.textureFileName = r.text("textureFileName");
    c.textureImageData = r.text("textureImageData");
}

// Reads the settings of both modes whatever `mode` says; the emitter picks the ones it needs when
// it creates and moves particles.
void readModes(const Reader& r, ParticleConfig& c) {
    c.gravity = {r.num("gravityx"), r.num("gravityy")};
    c.speed = r.num("speed"), c.speedVar = r.num("speedVariance");
    c.radialAccel = r.num("radialAcceleration"), c.radialAccelVar = r.num("radialAccelVariance");
    c.tangentialAccel = r.num("tangentialAcceleration");
    c.tangentialAccelVar = r.num("tangentialAccelVariance");
    c.rotationIsDir = r.num("rotationIsDir") != 0;
    // Particles travel from the maximum radius to the minimum one, so "maxRadius" is the start and
    // "minRadius" the end.
    c.startRadius = r.num("maxRadius"), c.startRadiusVar = r.num("maxRadiusVariance");
    c.endRadius = r.num("minRadius"), c.endRadiusVar = r.num("minRadiusVariance");
    c.rotatePerSecond = r.num("rotatePerSecond");
    c.rotatePerSecondVar = r.num("rotatePerSecondVariance");
}

// Takes both the standard alphabet and the URL-safe one, where '-' and '_' replace '+' and '/'.
// Returns -1 for other characters.
int base64Digit(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

// Gathers four 6-bit digits into 24 bits and writes them as three bytes: "TWFu" gives "Man". One
// foreign character fails the whole text.
std::optional<std::string> base64Decode(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (unsigned char c : text) {
        if (std::isspace(c)) continue;
        // Padding ends the data and anything after it is ignored. Text without padding decodes
        // too, because the leftover count alone decides the tail.
        if (c == '=') break;
        int d = base64Digit(c);
        if (d < 0) return std::nullopt;
        bits = (bits << 6) | uint32_t(d);
        if (++count == 4) {
            out.push_back(char((bits >> 16) & 0xff));
            out.push_back(char((bits >> 8) & 0xff));
            out.push_back(char(bits & 0xff));
            bits = 0;
            count = 0;
        }
    }
    // One leftover digit holds only 6 bits, less than a byte, so the text must be cut short.
    if (count == 1) return std::nullopt;
    // Two digits hold 12 bits: the top 8 are the byte and the low 4 are filler. "TQ==" gives "M".
    if (count == 2) out.push_back(char((bits >> 4) & 0xff));
    // Three digits hold 18 bits: two bytes and 2 bits of filler. "TWE=" gives "Ma".
    if (count == 3) {
        out.push_back(char((bits >> 10) & 0xff));
        out.push_back(char((bits >> 2) & 0xff));
    }
    return out;
}

bool looksCompressed(const std::string& b) {
    if (b.size() < 2) return false;
    auto b0 = static_cast<unsigned char>(b[0]), b1 = static_cast<unsigned char>(b[1]);
    if (b0 == 0x1f && b1 == 0x8b) return true;             // gzip
    // A zlib header has 8 (deflate) in its low four bits, and its first two bytes, read as one
    // big-endian number, divide by 31: 0x789C is 30876, or 31 * 996. PNG and JPEG data start with
    // 0x89 and 0xFF, so they fail the first test.
    return (b0 & 0x0f) == 8 && (b0 * 256 + b1) % 31 == 0;  // zlib
}

std::optional<std::string> inflateBytes(const std::string& in) {
    z_stream z{};
    // 15 window bits + 32: accept both gzip and zlib headers.
    if (inflateInit2(&z, 15 + 32) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    std::string out;
    char buffer[16384];
    int rc = Z_OK;
    // Runs until the stream ends or something sets `rc` to an error; only Z_STREAM_END counts as
    // success afterwards.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buffer, sizeof buffer - z.avail_out);
        // Overrides Z_STREAM_END as well, so a stream that finishes just past the limit is still
        // refused.
        if (out.size() > kMaxInflatedBytes) rc = Z_MEM_ERROR;
        // All input used with room left in the buffer means the stream was cut short. With a full
        // buffer, zlib may still hold output, so the loop goes round again.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_BUF_ERROR;
    }
    // Reached on success and failure alike, so zlib's state is freed before either return.
    inflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace

BlendMode ParticleConfig::blendMode() const {
    // Tested first, so destination 1 is additive whatever the source. Pairs not matched below fall
    // back to Normal.
    if (blendDestination == 1) return BlendMode::Additive;  // 770/1 and 1/1
    if (blendSource == 774 && blendDestination == 771) return BlendMode::Multiply;
    if (blendSource == 1 && blendDestination == 769) return BlendMode::Screen;
    // 770/771, and 1/771 (premultiplied factors; our pictures are straight alpha).
    return BlendMode::Normal;
}

ParticleConfig parseParticleConfig(const std::string& text) {
    ParticleConfig config;
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return config;
    pugi::xml_node dict = doc.child("plist").child("dict");
    // Also accepts a bare <dict> root without the <plist> wrapper.
    if (!dict) dict = doc.child("dict");
    if (!dict) return config;
    std::map<std::string, Value> values = readDictionary(dict);
    Reader r{values, config.adjusted};
    // Either key is enough to count as a particle list. The early returns leave `valid` false and
    // the defaults in place.
    if (!r.has("maxParticles") && !r.has("emitterType")) return config;
    readCommon(r, config);
    readModes(r, config);
    config.valid = true;
    return config;
}

std::optional<std::string> decodeEmbeddedImage(const std::string& base64Text) {
    auto bytes = base64Decode(base64Text);
    if (!bytes || bytes->empty()) return std::nullopt;
    // Picture bytes that are not compressed are passed on as they are.
    if (!looksCompressed(*bytes)) return bytes;
    return inflateBytes(*bytes);
}

std::vector<std::string> particlePictureCandidates(const std::string& plistFile,
                                                   const std::string& name) {
    std::vector<std::string> out;
    if (name.empty()) return out;
    std::string folder = FileUtils::directoryOf(plistFile);
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string base = name.substr(name.find_last_of('/') + 1);
    bool unsafe = name[0] == '/' || name.find("..") != std::string::npos;
    // With the list in folder "fx", "img/a.png" gives "fx/img/a.png" and then "fx/a.png". An
    // unsafe name leaves the first entry empty, and the loop skips it.
    for (const std::string& n : {unsafe ? std::string() : name, base}) {
        std::string c = folder.empty() ? n : folder + "/" + n;
        // The joined path is tested again, so ".." in the bare name or in the list's own folder
        // rules the candidate out too.
        if (n.empty() || c.find("..") != std::string::npos) continue;
        // A name without folders yields the same path twice; it is listed once.
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

}  // namespace tc
