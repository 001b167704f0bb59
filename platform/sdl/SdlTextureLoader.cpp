// Picture decoding over SDL2_image; see SdlTextureLoader.h.
#include "platform/sdl/SdlTextureLoader.h"

#include <SDL_image.h>

#include <cstdint>

#include "engine/base/FileUtils.h"
#include "engine/platform/PictureHeader.h"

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

SurfacePtr decodePicture(const std::string& name, const std::string& bytes) {
    // The size budget is checked from the header before SDL_image allocates anything.
    auto size = admitPicture(name, bytes);
    if (!size) {
        IMG_SetError("refused by its header");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // Decoded by content: SDL_image looks at the bytes, not at a file name.
    SurfacePtr pixels = toRgba(IMG_Load_RW(rw, 1));
    // A decoder may take its size from elsewhere than the header read above (a GIF's frame
    // rather than its screen); what it made still keeps to the budget.
    if (pixels && (uint32_t(pixels->w) > PictureBudget::kMaxSidePixels ||
                   uint32_t(pixels->h) > PictureBudget::kMaxSidePixels)) {
        IMG_SetError("decoded past the size budget");
        return nullptr;
    }
    return pixels;
}

SurfacePtr decodePicture(const std::string& path) {
    auto bytes = FileUtils::readFile(path);
    if (!bytes) {
        IMG_SetError("cannot be read");
        return nullptr;
    }
    return decodePicture(path, *bytes);
}

std::optional<LoadedTexture> SdlTextureLoader::load(const std::string& path) {
    return wrap(decodePicture(path));
}

std::optional<LoadedTexture> SdlTextureLoader::loadFromMemory(const std::string& key,
                                                              const std::string& bytes) {
    if (bytes.size() > size_t(INT32_MAX)) return std::nullopt;
    return wrap(decodePicture(key, bytes));
}

}  // namespace tc::sdl
