// MP3 frame walking; see SoundCheck.h.
#include "testkit/SoundCheck.h"

#include <cstdint>

namespace tc::app {

namespace {

struct Frame {
    size_t length = 0;
    size_t xingAt = 0;  // where a Xing/Info header would sit in this frame
};

uint32_t be32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint8_t(b[at + 3]);
}

// Bit rates in kbit/s by [MPEG-1?][layer 1..3 as 0..2][index].
constexpr int kBitRates[2][3][16] = {
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
};
// Sample rates by [version bits][index]: MPEG-2.5, reserved, MPEG-2, MPEG-1.
constexpr int kSampleRates[4][3] = {
    {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

// The frame whose header starts at `at`; nothing when there is no valid header there.
std::optional<Frame> frameAt(const std::string& b, size_t at) {
    if (b.size() - at < 4) return std::nullopt;
    uint32_t h = be32(b, at);
    if ((h & 0xffe00000u) != 0xffe00000u) return std::nullopt;
    uint32_t version = (h >> 19) & 3, layerBits = (h >> 17) & 3;
    uint32_t rateIndex = (h >> 12) & 15, srIndex = (h >> 10) & 3, padding = (h >> 9) & 1;
    if (version == 1 || layerBits == 0 || srIndex == 3) return std::nullopt;
    int layer = 4 - int(layerBits);  // 1, 2 or 3
    bool mpeg1 = version == 3;
    int kbps = kBitRates[mpeg1][layer - 1][rateIndex];
    int rate = kSampleRates[version][srIndex];
    if (kbps == 0 || rate == 0) return std::nullopt;  // free-format or a bad index
    Frame f;
    if (layer == 1) {
        f.length = size_t((12 * kbps * 1000 / rate + int(padding)) * 4);
    } else {
        int perFrame = (layer == 3 && !mpeg1) ? 72 : 144;
        f.length = size_t(perFrame * kbps * 1000 / rate + int(padding));
    }
    bool mono = ((h >> 6) & 3) == 3;
    f.xingAt = at + 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
    return f;
}

size_t skipId3v2(const std::string& b) {
    if (b.size() < 10 || b.compare(0, 3, "ID3") != 0) return 0;
    size_t size = 0;
    for (int i = 6; i < 10; ++i) size = size << 7 | (uint8_t(b[size_t(i)]) & 0x7f);
    bool footer = (uint8_t(b[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// The frame count a Xing/Info header in the first frame declares (not counting itself).
std::optional<uint32_t> declaredFrames(const std::string& b, const Frame& first) {
    size_t at = first.xingAt;
    if (b.size() < at + 12) return std::nullopt;
    if (b.compare(at, 4, "Xing") != 0 && b.compare(at, 4, "Info") != 0) return std::nullopt;
    if ((be32(b, at + 4) & 1) == 0) return std::nullopt;
    return be32(b, at + 8);
}

}  // namespace

std::optional<std::string> mp3Problem(const std::string& bytes) {
    size_t at = skipId3v2(bytes);
    if (at > bytes.size()) return "its ID3 tag runs past the end of the file";
    // An ID3v1 tag is the last 128 bytes, not part of the stream.
    size_t end = bytes.size();
    if (end >= at + 128 && bytes.compare(end - 128, 3, "TAG") == 0) end -= 128;
    std::string stream = bytes.substr(0, end);
    auto first = frameAt(stream, at);
    if (!first) return std::nullopt;
    auto declared = declaredFrames(stream, *first);
    uint32_t frames = 0;
    while (at < stream.size()) {
        auto frame = frameAt(stream, at);
        if (!frame) break;  // trailing bytes that are no frame: left to the decoder
        ++frames;
        if (frame->length > stream.size() - at)
            return "cut short in frame " + std::to_string(frames) +
                   (declared ? " of " + std::to_string(*declared + 1) : std::string());
        at += frame->length;
    }
    if (declared && frames != *declared + 1)
        return "cut short: " + std::to_string(frames) + " of " + std::to_string(*declared + 1) +
               " frames";
    return std::nullopt;
}

}  // namespace tc::app
