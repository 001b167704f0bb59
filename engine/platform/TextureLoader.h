// Loading pictures for sprites. The engine keeps one Texture per file name (TextureCache) and
// asks the loader only for the pixel size and a backend payload. Both loaders first read the
// picture's header and refuse a picture over the size budget (PictureHeader.h); the headless
// loader (platform/headless) stops there, the SDL loader then decodes the pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace tc {

// Backend data attached to a texture (decoded pixels, a GPU texture); owned by the Texture.
class TextureData {
public:
    virtual ~TextureData() = default;
};

struct LoadedTexture {
    Size size;
    std::unique_ptr<TextureData> data;
};

class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    // Loads the picture at a full path; nothing when it cannot be read or decoded.
    virtual std::optional<LoadedTexture> load(const std::string& path) = 0;
    // Loads a picture from encoded bytes (any format PictureHeader.h reads); `key` names it for
    // logs.
    virtual std::optional<LoadedTexture> loadFromMemory(const std::string& key,
                                                        const std::string& bytes) = 0;
};

// Reads width and height from a PNG signature and IHDR chunk; nothing for anything else.
std::optional<Size> pngSize(const std::string& bytes);

}  // namespace tc
