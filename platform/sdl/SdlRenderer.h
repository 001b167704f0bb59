// The engine's Canvas over an SDL_Renderer: a window's (accelerated when there is a GPU driver,
// else software) or a software renderer drawing into a surface (headless screenshots, golden
// images). Geometry arrives in view points, origin bottom left; SDL wants pixels, origin top
// left, so y is flipped here and nowhere else.
//
// Batching: consecutive triangles with the same texture and blend mode go to the GPU in one
// SDL_RenderGeometry call. With the software renderer a sprite quad (no shear, one colour,
// whole texels) is drawn with SDL_RenderCopy instead, or SDL_RenderCopyEx when it is turned or
// mirrored: its fastest paths there, and clear of its triangle code's crashes. A run of quads in
// one call (a skeleton's slots, particles) is taken quad by quad, so that only the quads that
// cannot be copies go as triangles; an upright rectangle of one colour (a colour layer, a
// fade) is a filled rectangle. Quads wholly off the target are not drawn at all. In a
// software window, pictures shown scaled are drawn from copies at that size, made on the
// decoder's workers; the scene coming in behind a fade is rehearsed so that they are ready
// when it shows. Labels
// are rendered once per text into a cached texture (re-rendered only when a label's text, font or
// alignment changes) and drawn as a textured quad like any picture.
//
// Straight alpha everywhere: Normal is src-alpha / one-minus-src-alpha, Additive src-alpha /
// one, Multiply dst-colour / one-minus-src-alpha, Screen one / one-minus-src-colour (additive
// where the renderer cannot compose custom modes, as the software one cannot).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Renderer.h"
#include "platform/sdl/SdlHandles.h"

namespace tc::sdl {

class FontCache;
class SdlTextureData;

// Turns a quad's corners (the fan 0-1-2, 0-2-3) so that the top-left one comes first, keeping
// their order round the quad. SDL 2.26's software renderer crashes on a textured upright quad
// that covers the whole height of its target when the first corner is the bottom-left one.
void orderFromTopLeft(SDL_Vertex* quad);

class SdlRenderer : public Renderer {
public:
    struct Stats {
        uint64_t geometryCalls = 0;  // SDL_RenderGeometry calls this frame
        uint64_t copyCalls = 0;      // SDL_RenderCopyEx calls this frame
        uint64_t fillCalls = 0;      // SDL_RenderFillRect calls this frame
        uint64_t textRenders = 0;    // texts rendered into textures since start
        uint64_t scaledCopies = 0;   // pictures copied at their drawn size since start
    };

    // Draws through `renderer` (not owned); `fonts` may be null (then labels draw nothing).
    SdlRenderer(SDL_Renderer* renderer, FontCache* fonts);
    ~SdlRenderer() override;

    void beginFrame(Size viewSize, Color4B clear) override;
    void endFrame() override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode blend) override;
    void drawText(const TextRun& run, const AffineTransform& world, Color4B color) override;
    // Taken when pictures are drawn from scaled copies: a rehearsed quad has its copy asked for
    // (as if drawn) and draws nothing; pictures not uploaded yet are left to uploadReady.
    bool beginRehearsal() override;
    void endRehearsal() override { rehearsing_ = false; }

    // Whether endFrame() presents (a window) or leaves the picture in place (a surface, or a
    // frame about to be read back).
    void setPresentOnEnd(bool on) { present_ = on; }
    // Uses SDL_RenderCopyEx for plain rotated and scaled quads (on by default for the software
    // renderer, off for accelerated ones, where one batch is cheaper).
    void setQuadFastPath(bool on) { quadFastPath_ = on; }
    // Draws upright pictures that are shown scaled from copies made at the size they are shown
    // (software renderer in a window: the blitter then copies instead of scaling). Off for
    // screenshots, whose pixels must not depend on how many frames came before.
    void setPrescale(bool on) { prescale_ = on; }
    // The pixels of the last frame drawn (call before presenting a window frame).
    SurfacePtr readPixels() const;
    const Stats& stats() const { return stats_; }
    bool isSoftware() const { return software_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    struct TextEntry {
        std::string font, text;
        float size = 0;
        int alignment = 0;
        SdlTexturePtr texture;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };

    void append(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                int indexCount, BlendMode blend);
    bool tryFillQuad(const Vertex* v, const int* indices, int indexCount, BlendMode blend);
    bool tryCopyQuad(SDL_Texture* texture, const Vertex* v, const int* indices, int indexCount,
                     BlendMode blend, SdlTextureData* picture = nullptr);
    SDL_Texture* prescaled(SdlTextureData* picture, int& width, int& height);
    void flush();
    void applyBlend(SDL_Texture* texture, BlendMode blend);
    TextEntry* textFor(const TextRun& run);
    SDL_FPoint toPixels(Vec2 p) const { return {p.x, viewHeight_ - p.y}; }

    SDL_Renderer* renderer_;
    FontCache* fonts_;
    bool software_ = false;
    bool present_ = true;
    bool quadFastPath_ = false;
    bool rehearsing_ = false;
    bool prescale_ = false;
    double scalingSecondsThisFrame_ = 0;
    float viewWidth_ = 0, viewHeight_ = 0;
    uint64_t frame_ = 0;
    Stats stats_;

    SDL_Texture* batchTexture_ = nullptr;
    BlendMode batchBlend_ = BlendMode::Normal;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::unordered_map<const void*, TextEntry> texts_;
};

}  // namespace tc::sdl
