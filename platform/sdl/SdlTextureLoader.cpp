// Picture decoding over SDL2_image; see SdlTextureLoader.h.
#include "platform/sdl/SdlTextureLoader.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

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

// The layout a software renderer in a window draws from fastest: the window's, with alpha in the
// spare byte; 0 when the pixels are best left as they are (accelerated renderers upload any
// layout; a software renderer drawing into a picture draws into RGBA32, the decoded layout).
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Uint32 preferredLayout(SDL_Renderer* renderer) {
    if (!isSoftware(renderer)) return 0;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window) return 0;
    switch (SDL_GetWindowPixelFormat(window)) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return 0;
    }
}

std::optional<LoadedTexture> wrap(SurfacePtr pixels, bool keepPixels,
                                  std::weak_ptr<PictureDecoder> workers) {
    if (!pixels) return std::nullopt;
    LoadedTexture t;
    t.size = Size(static_cast<float>(pixels->w), static_cast<float>(pixels->h));
    auto data = std::make_unique<SdlTextureData>(std::move(pixels), std::move(workers));
    if (keepPixels) data->keepPixels();
    t.data = std::move(data);
    return t;
}

}  // namespace

// `pixels` in the layout `renderer` draws fastest from (the same surface when it is in it).
std::shared_ptr<SDL_Surface> inLayout(SDL_Renderer* renderer, std::shared_ptr<SDL_Surface> pixels) {
    Uint32 layout = preferredLayout(renderer);
    if (!layout || pixels->format->format == layout) return pixels;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels.get(), layout, 0);
    if (!converted) return pixels;
    return std::shared_ptr<SDL_Surface>(converted, SDL_FreeSurface);
}

SdlTexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
    if (!renderer || !pixels) return nullptr;
    std::shared_ptr<SDL_Surface> drawn = inLayout(renderer, {pixels, [](SDL_Surface*) {}});
    return SdlTexturePtr(SDL_CreateTextureFromSurface(renderer, drawn.get()));
}

SdlTextureData::SdlTextureData(SurfacePtr pixels, std::weak_ptr<PictureDecoder> workers)
    : picture_(std::make_shared<Picture>()) {
    picture_->pixels = std::move(pixels);
    picture_->workers = std::move(workers);
}

SdlTextureData::SdlTextureData(std::shared_ptr<DecodeSlot> pending,
                               std::weak_ptr<PictureDecoder> workers)
    : picture_(std::make_shared<Picture>()) {
    picture_->pending = std::move(pending);
    picture_->workers = std::move(workers);
}

SDL_Texture* SdlTextureData::Picture::textureFor(SDL_Renderer* renderer) {
    if (texture && owner == renderer) return texture.get();
    if (pending) {
        pixels = pending->take();
        pending.reset();
    }
    if (!pixels) return nullptr;
    // Only a software renderer copies opaque pictures differently; others skip the look.
    opaque = isSoftware(renderer) && everyPixelOpaque(*pixels);
    // Kept in the texture's layout, so that scaled copies come out in it too.
    pixels = inLayout(renderer, std::move(pixels));
    texture.reset(SDL_CreateTextureFromSurface(renderer, pixels.get()));
    owner = renderer;
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // One renderer draws a picture for the whole run; the pixels are not needed again
        // unless scaled copies are to be made from them.
        if (!keepPixels) pixels.reset();
    }
    return texture.get();
}

bool everyPixelOpaque(const SDL_Surface& rgba) {
    if (rgba.format->format != SDL_PIXELFORMAT_RGBA32 || rgba.w <= 0 || rgba.h <= 0) return false;
    const auto* row = static_cast<const uint8_t*>(rgba.pixels);
    for (int y = 0; y < rgba.h; ++y, row += rgba.pitch) {
        // Alpha is the fourth byte of each pixel in RGBA32, whatever the machine's byte order.
        uint8_t all = 255;
        for (int x = 0; x < rgba.w; ++x) all &= row[x * 4 + 3];
        if (all != 255) return false;
    }
    return true;
}

namespace {
// `source` stretched to `width` x `height` with linear filtering, in its layout.
SurfacePtr stretched(SDL_Surface* source, int width, int height) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format));
    if (!out || SDL_SoftStretchLinear(source, nullptr, out.get(), nullptr) != 0) return nullptr;
    return out;
}

// Moves a finished copy into its texture, a band of rows at a time, until `budgetSeconds` are
// spent; true once all of it is there. (A full-view copy made into a texture at once held the
// frame up to 15 ms.)
bool uploadSome(SDL_Renderer* renderer, SdlTextureData::Picture::Scaling& s, double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    SDL_Surface& copy = *s.copy;
    if (!s.texture) {
        s.texture.reset(SDL_CreateTexture(renderer, copy.format->format, SDL_TEXTUREACCESS_STATIC,
                                          copy.w, copy.h));
        if (!s.texture) return false;
        SDL_SetTextureBlendMode(s.texture.get(), SDL_BLENDMODE_BLEND);
    }
    constexpr int kBandRows = 32;
    while (s.rowsDone < copy.h && Clock::now() < end) {
        SDL_Rect band{0, s.rowsDone, copy.w, std::min(kBandRows, copy.h - s.rowsDone)};
        SDL_UpdateTexture(s.texture.get(), &band,
                          static_cast<const Uint8*>(copy.pixels) + s.rowsDone * copy.pitch,
                          copy.pitch);
        s.rowsDone += band.h;
    }
    return s.rowsDone == copy.h;
}
}  // namespace

SDL_Texture* SdlTextureData::scaledFor(SDL_Renderer* renderer, int& width, int& height,
                                       uint64_t frame, double budgetSeconds, bool* made) {
    Picture& p = *picture_;
    if (p.owner != renderer) return nullptr;
    auto near = [&](int w, int h) { return std::abs(w - width) <= 1 && std::abs(h - height) <= 1; };
    for (const Picture::Scaled& s : p.scaled)
        if (near(s.width, s.height)) {
            width = s.width, height = s.height;
            return s.texture.get();
        }
    if (!p.scaling || !near(p.scaling->width, p.scaling->height)) {
        bool steady = near(p.askedWidth, p.askedHeight) && p.askedFrame + 1 == frame;
        p.askedWidth = width, p.askedHeight = height, p.askedFrame = frame;
        if (!steady || !p.pixels) return nullptr;
        // A copy wanted at another size is dropped (its worker's result with it).
        if (std::shared_ptr<PictureDecoder> workers = p.workers.lock()) {
            p.scaling = Picture::Scaling{width,
                                         height,
                                         workers->run([source = p.pixels, width, height] {
                                             return stretched(source.get(), width, height);
                                         }),
                                         nullptr,
                                         nullptr,
                                         0};
            return nullptr;
        }
        // No workers: made here, when the frame has time for it (asked again next frame).
        if (budgetSeconds <= 0) return nullptr;
        p.scaling = Picture::Scaling{
            width, height, nullptr, stretched(p.pixels.get(), width, height), nullptr, 0};
    }
    Picture::Scaling& s = *p.scaling;
    if (budgetSeconds <= 0) return nullptr;
    if (!s.copy) {
        if (!s.slot || !s.slot->isDone()) return nullptr;
        s.copy = s.slot->take();
        s.slot.reset();
    }
    if (!s.copy) {
        p.scaling.reset();
        return nullptr;
    }
    if (!uploadSome(renderer, s, budgetSeconds)) {
        if (!s.texture) p.scaling.reset();  // the texture could not be made
        return nullptr;
    }
    width = s.width, height = s.height;
    SdlTexturePtr texture = std::move(s.texture);
    p.scaling.reset();
    // Two sizes are plenty (a sprite and its pressed state); the oldest makes way.
    constexpr size_t kMaxScaledCopies = 2;
    if (p.scaled.size() >= kMaxScaledCopies) p.scaled.erase(p.scaled.begin());
    p.scaled.push_back({width, height, std::move(texture)});
    *made = true;
    return p.scaled.back().texture.get();
}

bool SdlTextureData::Picture::uploadIfDecoded(SDL_Renderer* renderer) {
    if (pending && !pending->isDone()) return false;
    textureFor(renderer);
    return true;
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
    // Read and judged by its header here (the size budget, the sprite's size); decoded on the
    // workers.
    auto bytes = FileUtils::readFile(path);
    if (!bytes || bytes->size() > size_t(INT32_MAX)) return std::nullopt;
    std::optional<Size> size = admitPicture(path, *bytes);
    if (!size) return std::nullopt;
    auto data =
        std::make_unique<SdlTextureData>(decoder().decode(path, std::move(*bytes)), decoder_);
    if (keepPixels_) data->keepPixels();
    waiting_.push_back(data->picture());
    LoadedTexture t;
    t.size = *size;
    t.data = std::move(data);
    return t;
}

std::optional<LoadedTexture> SdlTextureLoader::loadFromMemory(const std::string& key,
                                                              const std::string& bytes) {
    if (bytes.size() > size_t(INT32_MAX)) return std::nullopt;
    // Scaled copies of it are made on the workers too (started for it if need be).
    std::weak_ptr<PictureDecoder> workers;
    if (keepPixels_) {
        decoder();
        workers = decoder_;
    }
    return wrap(decodePicture(key, bytes), keepPixels_, std::move(workers));
}

PictureDecoder& SdlTextureLoader::decoder() {
    if (!decoder_) decoder_ = std::make_shared<PictureDecoder>();
    return *decoder_;
}

void SdlTextureLoader::uploadReady(SDL_Renderer* renderer, double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    auto done = [&](const std::weak_ptr<SdlTextureData::Picture>& weak) {
        std::shared_ptr<SdlTextureData::Picture> picture = weak.lock();
        if (!picture) return true;  // its texture is gone already
        if (Clock::now() >= end) return false;
        return picture->uploadIfDecoded(renderer);
    };
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), done), waiting_.end());
}

}  // namespace tc::sdl
