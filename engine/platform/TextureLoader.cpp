// PNG header reading; see TextureLoader.h.
#include "engine/platform/TextureLoader.h"

namespace tc {

namespace {
uint32_t bigEndian32(const unsigned char* p) {
    // Each byte is widened first; shifted as a plain int, a top byte of 0x80 or more would
    // overflow into the sign.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
}  // namespace

std::optional<Size> pngSize(const std::string& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover signature (8), chunk length (4), IHDR (4), width (4) and height (4), so every
    // read below stays in bounds.
    if (bytes.size() < 24) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (int i = 0; i < 8; ++i)
        if (p[i] != kSignature[i]) return std::nullopt;
    if (bytes.compare(12, 4, "IHDR") != 0) return std::nullopt;
    uint32_t w = bigEndian32(p + 16);
    uint32_t h = bigEndian32(p + 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}
}  // namespace tc
