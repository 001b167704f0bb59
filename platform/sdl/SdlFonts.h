// TrueType text over SDL2_ttf: one open font per file and point size, shared by the metrics
// (label sizes) and the renderer (label pictures), so that a label's box and its drawn text
// always agree. Font files are content names found through FileUtils, or full paths.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/platform/FontMetrics.h"
#include "platform/sdl/SdlHandles.h"

namespace tc::sdl {

class FontCache {
public:
    // Initialises SDL2_ttf (needs no window); fonts are closed with the cache.
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at that size; the fallback font (kFallbackFontFile) at that size when the file is
    // missing or not a font; null when neither loads (logged once with verbose logging).
    TTF_Font* get(const std::string& fontFile, float fontSize);
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
    std::map<std::pair<std::string, int>, FontPtr> fonts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fallbacks_;  // owned by fonts_
};

class TtfFontMetrics : public FontMetrics {
public:
    explicit TtfFontMetrics(FontCache& fonts) : fonts_(fonts) {}
    Size measure(const std::string& fontFile, float fontSize, const std::string& text) override;

private:
    FontCache& fonts_;
};

// Renders text, white on transparent, lines split at '\n' and aligned (-1 left, 0 centre,
// 1 right); null for empty text or a missing font.
SurfacePtr renderText(TTF_Font* font, const std::string& text, int alignment);

}  // namespace tc::sdl
