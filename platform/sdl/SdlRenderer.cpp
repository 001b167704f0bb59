// Drawing over SDL_Renderer; see SdlRenderer.h.
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/scene/Texture.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlTextureLoader.h"

namespace tc::sdl {

namespace {
// Text textures unused for this many frames are released.
constexpr uint64_t kTextIdleFrames = 120;
// Main-thread time a frame may spend moving scaled copies of pictures into textures.
constexpr double kScalingSecondsPerFrame = 0.004;
// A quad turned less than this is drawn upright (a hundredth of a degree moves a corner of a
// full-view picture by a fifth of a pixel at most).
constexpr double kUprightDegrees = 0.01;

bool nearInteger(float v) {
    return std::fabs(v - std::round(v)) < 0.01f;
}

// The smallest upright rectangle holding four corners, in pixels.
struct Bounds {
    float left, top, right, bottom;
};
Bounds boundsOf(const SDL_FPoint* p) {
    Bounds b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < 4; ++i) {
        b.left = std::fmin(b.left, p[i].x), b.right = std::fmax(b.right, p[i].x);
        b.top = std::fmin(b.top, p[i].y), b.bottom = std::fmax(b.bottom, p[i].y);
    }
    return b;
}

bool sameColor(const Color4B& a, const Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Two triangles fanned from the first corner: the engine's quad.
const int kQuad[6] = {0, 1, 2, 0, 2, 3};

bool isQuad(const int* idx, int count) {
    if (count != 6) return false;
    for (int i = 0; i < 6; ++i)
        if (idx[i] != kQuad[i]) return false;
    return true;
}

// A run of quads, each on its own four vertices in order (a skeleton's slots, a particle
// emitter): `quads` of them.
bool isQuadRun(const int* idx, int count, int vertexCount, int* quads) {
    if (vertexCount % 4 || count != vertexCount / 4 * 6) return false;
    *quads = vertexCount / 4;
    for (int q = 0; q < *quads; ++q)
        for (int i = 0; i < 6; ++i)
            if (idx[q * 6 + i] != q * 4 + kQuad[i]) return false;
    return true;
}

SDL_BlendMode screenBlend() {
    static SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

SDL_BlendMode sdlBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Normal:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::Screen:
            return screenBlend();
    }
    return SDL_BLENDMODE_BLEND;
}
}  // namespace

void orderFromTopLeft(SDL_Vertex* quad) {
    int first = 0;
    for (int i = 1; i < 4; ++i) {
        const SDL_FPoint &p = quad[i].position, &best = quad[first].position;
        if (p.y < best.y - 0.5f || (std::fabs(p.y - best.y) <= 0.5f && p.x < best.x)) first = i;
    }
    if (first) std::rotate(quad, quad + first, quad + 4);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontCache* fonts)
    : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    quadFastPath_ = software_;
    batchVertices_.reserve(4096);
    batchIndices_.reserve(6144);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::beginFrame(Size viewSize, Color4B clear) {
    ++frame_;
    scalingSecondsThisFrame_ = 0;
    stats_.geometryCalls = stats_.copyCalls = stats_.fillCalls = 0;
    viewWidth_ = viewSize.width;
    viewHeight_ = viewSize.height;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    flush();
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > kTextIdleFrames)
            it = texts_.erase(it);
        else
            ++it;
    }
    if (present_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::applyBlend(SDL_Texture* texture, BlendMode blend) {
    SDL_BlendMode mode = sdlBlend(blend);
    if (texture) {
        if (SDL_SetTextureBlendMode(texture, mode) != 0)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    } else if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    }
}

void SdlRenderer::flush() {
    if (batchIndices_.empty()) return;
    applyBlend(batchTexture_, batchBlend_);
    if (batchTexture_) {
        // The quad path tints through the texture; geometry tints through its vertices.
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    ++stats_.geometryCalls;
    batchVertices_.clear();
    batchIndices_.clear();
}

SDL_Texture* SdlRenderer::prescaled(SdlTextureData* picture, int& width, int& height) {
    auto start = std::chrono::steady_clock::now();
    bool made = false;
    SDL_Texture* t = picture->scaledFor(renderer_, width, height, frame_,
                                        kScalingSecondsPerFrame - scalingSecondsThisFrame_, &made);
    if (made) ++stats_.scaledCopies;
    scalingSecondsThisFrame_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return t;
}

bool SdlRenderer::tryFillQuad(const Vertex* v, const int* idx, int count, BlendMode blend) {
    if (!quadFastPath_ || !isQuad(idx, count)) return false;
    for (int i = 1; i < 4; ++i)
        if (!sameColor(v[i].color, v[0].color)) return false;
    SDL_FPoint p[4] = {toPixels(v[0].position), toPixels(v[1].position), toPixels(v[2].position),
                       toPixels(v[3].position)};
    // Upright: each side runs along an axis.
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint &a = p[i], &b = p[(i + 1) % 4];
        if (std::fabs(a.x - b.x) > 0.01f && std::fabs(a.y - b.y) > 0.01f) return false;
    }
    Bounds b = boundsOf(p);
    SDL_Rect rect{static_cast<int>(std::lround(b.left)), static_cast<int>(std::lround(b.top)), 0,
                  0};
    rect.w = static_cast<int>(std::lround(b.right)) - rect.x;
    rect.h = static_cast<int>(std::lround(b.bottom)) - rect.y;
    flush();
    if (rect.w > 0 && rect.h > 0) {
        const Color4B& c = v[0].color;
        // At full opacity over normal blending the colour simply replaces what is under it.
        if (blend == BlendMode::Normal && c.a == 255)
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        else
            applyBlend(nullptr, blend);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &rect);
        ++stats_.fillCalls;
    }
    return true;
}

bool SdlRenderer::tryCopyQuad(SDL_Texture* texture, const Vertex* v, const int* idx, int count,
                              BlendMode blend, SdlTextureData* picture) {
    if (!quadFastPath_ || !texture || count != 6) return false;
    if (!isQuad(idx, count)) return false;
    for (int i = 1; i < 4; ++i)
        if (!sameColor(v[i].color, v[0].color)) return false;
    SDL_FPoint p0 = toPixels(v[0].position), p1 = toPixels(v[1].position);
    SDL_FPoint p2 = toPixels(v[2].position), p3 = toPixels(v[3].position);
    float e1x = p1.x - p0.x, e1y = p1.y - p0.y, e2x = p3.x - p0.x, e2y = p3.y - p0.y;
    float w = std::hypot(e1x, e1y), h = std::hypot(e2x, e2y);
    if (w < 0.5f || h < 0.5f) return false;
    // A rectangle, not mirrored, whose fourth corner closes it (no shear, no perspective).
    if (std::fabs(e1x * e2x + e1y * e2y) > 1e-3f * w * h) return false;
    if (e1x * e2y - e1y * e2x >= 0) return false;
    if (std::fabs(p0.x + e1x + e2x - p2.x) > 0.01f || std::fabs(p0.y + e1y + e2y - p2.y) > 0.01f)
        return false;
    // Wholly off the target: nothing to draw (a software renderer would still turn it first).
    const SDL_FPoint corners[4] = {p0, p1, p2, p3};
    Bounds b = boundsOf(corners);
    if (b.right <= 0 || b.bottom <= 0 || b.left >= viewWidth_ || b.top >= viewHeight_) return true;
    // Texture coordinates along the picture's axes, on whole texels.
    if (v[1].uv.y != v[0].uv.y || v[3].uv.x != v[0].uv.x) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float ux0 = std::fmin(v[0].uv.x, v[1].uv.x) * tw, ux1 = std::fmax(v[0].uv.x, v[1].uv.x) * tw;
    float vy0 = std::fmin(v[0].uv.y, v[3].uv.y) * th, vy1 = std::fmax(v[0].uv.y, v[3].uv.y) * th;
    if (!nearInteger(ux0) || !nearInteger(ux1) || !nearInteger(vy0) || !nearInteger(vy1))
        return false;
    SDL_Rect src{static_cast<int>(std::lround(ux0)), static_cast<int>(std::lround(vy0)),
                 static_cast<int>(std::lround(ux1 - ux0)),
                 static_cast<int>(std::lround(vy1 - vy0))};
    if (src.w <= 0 || src.h <= 0) return false;
    int flip = SDL_FLIP_NONE;
    if (v[1].uv.x < v[0].uv.x) flip |= SDL_FLIP_HORIZONTAL;
    if (v[0].uv.y < v[3].uv.y) flip |= SDL_FLIP_VERTICAL;

    // Upright quads are plain copies, the blitter's fastest path; turned ones rotated copies,
    // which the software renderer draws two to four times faster than the same quad as
    // triangles at every size (from pictures in its layout, see makeTexture), and which never
    // meet its triangle code's crashes on quads reaching past the target's edges.
    double angle = std::atan2(e1y, e1x) * 180.0 / M_PI;
    bool upright = std::fabs(angle) <= kUprightDegrees;

    float cx = (p0.x + p2.x) * 0.5f, cy = (p0.y + p2.y) * 0.5f;
    // The whole picture shown at another size: from a copy at that size, when there is one
    // (turned too: the renderer then turns it without scaling it first, in half the time).
    int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
    if (prescale_ && picture && src.x == 0 && src.y == 0 && src.w == tw && src.h == th &&
        (iw != tw || ih != th)) {
        if (SDL_Texture* copy = prescaled(picture, iw, ih)) {
            texture = copy;
            src = {0, 0, iw, ih};
            w = static_cast<float>(iw), h = static_cast<float>(ih);
        }
    }

    if (rehearsing_) return true;
    flush();
    const Color4B& c = v[0].color;
    // An opaque picture upright at full opacity over normal blending covers its rectangle
    // exactly: copied without blending, the same pixels for a fraction of the work. (Not a
    // turned one: its rectangle's corners around it are not the picture's.)
    if (upright && blend == BlendMode::Normal && c.a == 255 && picture && picture->opaque())
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    else
        applyBlend(texture, blend);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // On whole pixels, rounded: the software renderer would cut the fractions off, drawing
    // small sprites up to a pixel smaller and off centre.
    SDL_Rect dst{0, 0, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    dst.x = static_cast<int>(std::lround(cx - dst.w * 0.5f));
    dst.y = static_cast<int>(std::lround(cy - dst.h * 0.5f));
    if (upright && flip == SDL_FLIP_NONE)
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    else
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, upright ? 0 : angle, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    ++stats_.copyCalls;
    return true;
}

void SdlRenderer::append(SDL_Texture* texture, const Vertex* v, int vertexCount, const int* indices,
                         int indexCount, BlendMode blend) {
    if (texture != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
    size_t base = batchVertices_.size();
    batchVertices_.resize(base + static_cast<size_t>(vertexCount));
    SDL_Vertex* out = batchVertices_.data() + base;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& in = v[i];
        out[i].position = toPixels(in.position);
        out[i].color = SDL_Color{in.color.r, in.color.g, in.color.b, in.color.a};
        out[i].tex_coord = SDL_FPoint{in.uv.x, in.uv.y};
    }
    if (vertexCount == 4 && isQuad(indices, indexCount)) orderFromTopLeft(out);
    size_t first = batchIndices_.size();
    batchIndices_.resize(first + static_cast<size_t>(indexCount));
    int* idx = batchIndices_.data() + first;
    int kept = 0;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] >= 0 && indices[i] < vertexCount)
            idx[kept++] = static_cast<int>(base) + indices[i];
    batchIndices_.resize(first + static_cast<size_t>(kept));
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    SdlTextureData* data = nullptr;
    if (texture) {
        data = dynamic_cast<SdlTextureData*>(texture->data());
        // A picture without pixels (a size-only headless texture) draws nothing.
        if (!data) return;
        sdlTexture = rehearsing_ ? data->uploadedFor(renderer_) : data->textureFor(renderer_);
        if (!sdlTexture) return;
    } else if (rehearsing_ || tryFillQuad(vertices, indices, indexCount, blend)) {
        return;
    }
    // A run of quads goes quad by quad where copies are the faster path: the upright ones are
    // copied, the rest batched as triangles, in their order.
    int quads = 0;
    if (quadFastPath_ && vertexCount > 4 && isQuadRun(indices, indexCount, vertexCount, &quads)) {
        for (int q = 0; q < quads; ++q) {
            const Vertex* quad = vertices + q * 4;
            if (!tryCopyQuad(sdlTexture, quad, kQuad, 6, blend, data) && !rehearsing_)
                append(sdlTexture, quad, 4, kQuad, 6, blend);
        }
        return;
    }
    if (tryCopyQuad(sdlTexture, vertices, indices, indexCount, blend, data) || rehearsing_) return;
    append(sdlTexture, vertices, vertexCount, indices, indexCount, blend);
}

bool SdlRenderer::beginRehearsal() {
    rehearsing_ = prescale_ && quadFastPath_;
    return rehearsing_;
}

SdlRenderer::TextEntry* SdlRenderer::textFor(const TextRun& run) {
    TextEntry& e = texts_[run.text];
    e.lastFrame = frame_;
    if (e.texture && e.text == *run.text && e.font == *run.fontFile && e.size == run.fontSize &&
        e.alignment == run.horizontalAlignment)
        return &e;
    e.text = *run.text;
    e.font = *run.fontFile;
    e.size = run.fontSize;
    e.alignment = run.horizontalAlignment;
    e.texture.reset();
    TTF_Font* font = fonts_ ? fonts_->get(e.font, e.size) : nullptr;
    SurfacePtr pixels = renderText(font, e.text, e.alignment);
    if (!pixels) return nullptr;
    e.texture = makeTexture(renderer_, pixels.get());
    e.width = pixels->w;
    e.height = pixels->h;
    ++stats_.textRenders;
    return e.texture ? &e : nullptr;
}

void SdlRenderer::drawText(const TextRun& run, const AffineTransform& world, Color4B color) {
    if (!run.text || !run.fontFile || run.text->empty() || rehearsing_) return;
    TextEntry* e = textFor(run);
    if (!e) return;
    // The text sits at the top of its box, placed across it by its alignment.
    float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    float x0 = run.horizontalAlignment < 0   ? 0
               : run.horizontalAlignment > 0 ? run.box.width - w
                                             : (run.box.width - w) * 0.5f;
    float y1 = run.box.height, y0 = y1 - h;
    Vertex v[4] = {{world.apply({x0, y0}), {0, 1}, color},
                   {world.apply({x0 + w, y0}), {1, 1}, color},
                   {world.apply({x0 + w, y1}), {1, 0}, color},
                   {world.apply({x0, y1}), {0, 0}, color}};
    if (tryCopyQuad(e->texture.get(), v, kQuad, 6, BlendMode::Normal)) return;
    append(e->texture.get(), v, 4, kQuad, 6, BlendMode::Normal);
}

SurfacePtr SdlRenderer::readPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) !=
        0)
        return nullptr;
    return out;
}

}  // namespace tc::sdl
