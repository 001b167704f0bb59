// Pictures decoded with SDL2_image. The loader needs no window: it decodes into a straight-alpha
// RGBA surface, and the renderer that first draws the picture turns it into its own texture.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/TextureLoader.h"
#include "platform/sdl/SdlHandles.h"

namespace tc::sdl {

// The payload of an engine Texture: the decoded pixels until a renderer uploads them, then that
// renderer's texture (destroyed with the engine texture, so it must die before the renderer).
class SdlTextureData : public TextureData {
public:
    explicit SdlTextureData(SurfacePtr pixels) : pixels_(std::move(pixels)) {}
    // The texture for `renderer`, made on first use; null when it cannot be made.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    SDL_Surface* pixels() const { return pixels_.get(); }

private:
    SurfacePtr pixels_;
    SdlTexturePtr texture_;
    SDL_Renderer* owner_ = nullptr;
};

class SdlTextureLoader : public TextureLoader {
public:
    std::optional<LoadedTexture> load(const std::string& path) override;
    std::optional<LoadedTexture> loadFromMemory(const std::string& key,
                                                const std::string& bytes) override;
};

// Decodes a picture file into an RGBA32 surface; null (with the reason in IMG_GetError) when it
// cannot be read or decoded, or its header is refused (PictureHeader.h).
SurfacePtr decodePicture(const std::string& path);
// The same for encoded bytes; `name` names them in the refusal line.
SurfacePtr decodePicture(const std::string& name, const std::string& bytes);

}  // namespace tc::sdl
