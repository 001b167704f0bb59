// Pictures decoded with SDL2_image. The loader needs no window: it decodes into a straight-alpha
// RGBA surface, and the renderer that first draws the picture turns it into its own texture.
//
// A picture file is decoded on the decoder's worker threads: load() reads the file, takes its
// size from the header (refusing one over the size budget) and returns at once, so that a scene is
// built without waiting for its pixels. The pixels are made into a texture on the main thread,
// ahead of time by uploadReady() (between frames, as decodes finish) or at the latest when the
// picture is first drawn, which waits for its decode: a frame is never drawn without its pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/TextureLoader.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SdlHandles.h"

namespace tc::sdl {

// The payload of an engine Texture: the decoded pixels (or the decode on its way) until a
// renderer uploads them, then that renderer's texture (destroyed with the engine texture, so it
// must die before the renderer). Used on the main thread only.
class SdlTextureData : public TextureData {
public:
    // What the texture and the loader's upload list share.
    struct Picture {
        std::shared_ptr<DecodeSlot> pending;
        // Shared with a worker making a scaled copy (which only reads them).
        std::shared_ptr<SDL_Surface> pixels;
        SdlTexturePtr texture;
        SDL_Renderer* owner = nullptr;
        // Copies scaled to the size a software renderer draws them at (newest last), and the
        // one a worker is making.
        struct Scaled {
            int width, height;
            SdlTexturePtr texture;
        };
        std::vector<Scaled> scaled;
        // Made on a worker, then moved into its texture a band of rows at a time.
        struct Scaling {
            int width, height;
            std::shared_ptr<DecodeSlot> slot;
            SurfacePtr copy;
            SdlTexturePtr texture;
            int rowsDone = 0;
        };
        std::optional<Scaling> scaling;
        std::weak_ptr<PictureDecoder> workers;
        int askedWidth = 0, askedHeight = 0;
        uint64_t askedFrame = 0;
        bool keepPixels = false;
        // Every pixel fully covers what is under it: drawn at full opacity with normal
        // blending, the picture may be copied without blending (the same pixels, far cheaper
        // for a software renderer).
        bool opaque = false;

        SDL_Texture* textureFor(SDL_Renderer* renderer);
        // Makes the texture now if the decode has finished; true when nothing is left to do.
        bool uploadIfDecoded(SDL_Renderer* renderer);
    };

    // `workers` make its scaled copies (made on the spot when there are none).
    SdlTextureData(SurfacePtr pixels, std::weak_ptr<PictureDecoder> workers);
    SdlTextureData(std::shared_ptr<DecodeSlot> pending, std::weak_ptr<PictureDecoder> workers);
    // The texture for `renderer`, made on first use (waiting for the decode); null when it
    // cannot be made.
    SDL_Texture* textureFor(SDL_Renderer* renderer) { return picture_->textureFor(renderer); }
    // The texture for `renderer` if it has been made already (null otherwise; never waits).
    SDL_Texture* uploadedFor(SDL_Renderer* renderer) const {
        return picture_->owner == renderer ? picture_->texture.get() : nullptr;
    }
    // Keeps the decoded pixels after the upload, for scaledFor (a software renderer's).
    void keepPixels() { picture_->keepPixels = true; }
    // The picture scaled (with linear filtering) to `width` x `height` for `renderer`; null
    // when there is none yet. Asked for at one size in two frames running (a size that changes
    // every frame is a zoom, not worth a copy), the copy is made on a worker, then moved into a
    // texture by the calls after it is done, each spending at most about `budgetSeconds` of the
    // main thread; `made` is set by the call that finishes it. A size within a pixel of another
    // counts as that size (a sprite turning or drifting rounds its drawn size either way from
    // frame to frame); `width` and `height` come back as the size of the copy returned, which
    // is drawn at its own size.
    SDL_Texture* scaledFor(SDL_Renderer* renderer, int& width, int& height, uint64_t frame,
                           double budgetSeconds, bool* made);
    std::weak_ptr<Picture> picture() const { return picture_; }
    // Known once the texture is made (false before).
    bool opaque() const { return picture_->opaque; }

private:
    std::shared_ptr<Picture> picture_;
};

class SdlTextureLoader : public TextureLoader {
public:
    std::optional<LoadedTexture> load(const std::string& path) override;
    std::optional<LoadedTexture> loadFromMemory(const std::string& key,
                                                const std::string& bytes) override;
    // Main thread, between frames: makes textures for `renderer` from the decodes that have
    // finished, until `budgetSeconds` have been spent.
    void uploadReady(SDL_Renderer* renderer, double budgetSeconds);
    // Pictures loaded from now on keep their pixels after the upload (a software renderer
    // that makes scaled copies of them).
    void setKeepPixels(bool on) { keepPixels_ = on; }

private:
    bool keepPixels_ = false;
    // Created on the first picture: a loader that decodes nothing starts no threads. Shared
    // with the pictures, which have their scaled copies made there while it lasts.
    std::shared_ptr<PictureDecoder> decoder_;
    PictureDecoder& decoder();
    // The pictures whose decode was queued and that no renderer has uploaded yet.
    std::vector<std::weak_ptr<SdlTextureData::Picture>> waiting_;
};

// A texture for `renderer` from `pixels`, in the layout that renderer draws fastest. A software
// renderer's blitter and triangle filler take their quick paths only from pictures in the layout
// of what they draw into (for a window, its surface's, with alpha); others take the pixels as
// they are. Null when it cannot be made.
SdlTexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* pixels);

// Whether every pixel of an RGBA32 surface has full alpha.
bool everyPixelOpaque(const SDL_Surface& rgba);

// Decodes a picture file into an RGBA32 surface; null (with the reason in IMG_GetError) when it
// cannot be read or decoded, or its header is refused (PictureHeader.h). Safe on any thread.
SurfacePtr decodePicture(const std::string& path);
// The same for encoded bytes; `name` names them in the refusal line.
SurfacePtr decodePicture(const std::string& name, const std::string& bytes);

}  // namespace tc::sdl
