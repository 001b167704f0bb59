// Pictures without pixels, for tests and headless runs.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/TextureLoader.h"

namespace tc {

// The loader for headless runs: sizes from the picture's header (every format the window's
// loader takes, under the same size budget), no pixels.
class PngHeaderTextureLoader : public TextureLoader {
public:
    std::optional<LoadedTexture> load(const std::string& path) override;
    std::optional<LoadedTexture> loadFromMemory(const std::string& key,
                                                const std::string& bytes) override;
};

}  // namespace tc
