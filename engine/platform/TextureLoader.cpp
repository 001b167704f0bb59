// PNG header reading for the headless texture loader; see TextureLoader.h.
#include "engine/platform/TextureLoader.h"

#include <fstream>

namespace tc {

namespace {
uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
}  // namespace

std::optional<Size> pngSize(const std::string& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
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

std::optional<LoadedTexture> PngHeaderTextureLoader::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(24, '\0');
    in.read(&head[0], 24);
    head.resize(static_cast<size_t>(in.gcount()));
    return loadFromMemory(path, head);
}

std::optional<LoadedTexture> PngHeaderTextureLoader::loadFromMemory(const std::string&,
                                                                    const std::string& bytes) {
    auto size = pngSize(bytes);
    if (!size) return std::nullopt;
    LoadedTexture t;
    t.size = *size;
    return t;
}

}  // namespace tc
