// The header-only texture loader; see PngHeaderTextureLoader.h.
#include "platform/headless/PngHeaderTextureLoader.h"

#include "engine/base/FileUtils.h"
#include "engine/platform/PictureHeader.h"

namespace tc {

std::optional<LoadedTexture> PngHeaderTextureLoader::load(const std::string& path) {
    // The whole file: a TIFF may keep its sizes at the end.
    auto bytes = FileUtils::readFile(path);
    if (!bytes) return std::nullopt;
    return loadFromMemory(path, *bytes);
}

std::optional<LoadedTexture> PngHeaderTextureLoader::loadFromMemory(const std::string& key,
                                                                    const std::string& bytes) {
    auto size = admitPicture(key, bytes);
    if (!size) return std::nullopt;
    LoadedTexture t;
    t.size = *size;
    return t;
}

}  // namespace tc
