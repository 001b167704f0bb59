// The header-only texture loader; see PngHeaderTextureLoader.h.
#include "platform/headless/PngHeaderTextureLoader.h"

#include <fstream>

namespace tc {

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
