// Picture decoding over SDL2_image; see SdlTextureLoader.h.
#include "platform/sdl/SdlTextureLoader.h"

#include <SDL_image.h>

namespace tc::sdl {

namespace {
SurfacePtr toRgba(SDL_Surface* decoded) {
    if (!decoded) return nullptr;
    SurfacePtr raw(decoded);
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::optional<LoadedTexture> wrap(SurfacePtr pixels) {
    if (!pixels) return std::nullopt;
    LoadedTexture t;
    t.size = Size(static_cast<float>(pixels->w), static_cast<float>(pixels->h));
    t.data = std::make_unique<SdlTextureData>(std::move(pixels));
    return t;
}
}  // namespace

SDL_Texture* SdlTextureData::textureFor(SDL_Renderer* renderer) {
    if (texture_ && owner_ == renderer) return texture_.get();
    if (!pixels_) return nullptr;
    texture_.reset(SDL_CreateTextureFromSurface(renderer, pixels_.get()));
    owner_ = renderer;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        // One renderer draws a picture for the whole run; the pixels are not needed again.
        pixels_.reset();
    }
    return texture_.get();
}

SurfacePtr decodePicture(const std::string& path) {
    return toRgba(IMG_Load(path.c_str()));
}

std::optional<LoadedTexture> SdlTextureLoader::load(const std::string& path) {
    return wrap(decodePicture(path));
}

std::optional<LoadedTexture> SdlTextureLoader::loadFromMemory(const std::string&,
                                                              const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    return wrap(toRgba(IMG_Load_RW(rw, 1)));
}

}  // namespace tc::sdl
