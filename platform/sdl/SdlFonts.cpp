// TrueType fonts and text; see SdlFonts.h.
#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace tc::sdl {

// SDL_ttf counts its initialisations, so each cache takes one and gives it back: a cache that
// went on an earlier one would end the font engine under another cache's open fonts.
FontCache::FontCache() {
    ready_ = TTF_Init() == 0;
}

FontCache::~FontCache() {
    fallbacks_.clear();
    fonts_.clear();
    if (ready_) TTF_Quit();
}

TTF_Font* FontCache::get(const std::string& fontFile, float fontSize) {
    if (!ready_ || fontFile.empty()) return nullptr;
    int points = std::max(1, static_cast<int>(std::lround(fontSize)));
    auto key = std::make_pair(fontFile, points);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    auto redirected = fallbacks_.find(key);
    if (redirected != fallbacks_.end()) return redirected->second;
    TTF_Font* font = nullptr;
    if (auto path = FileUtils::fullPath(fontFile)) font = TTF_OpenFont(path->c_str(), points);
    if (!font && fontFile != kFallbackFontFile) {
        logVerbose("unreadable font: " + fontFile + ", using " + kFallbackFontFile);
        // The fallback's own entry owns it; this name only remembers where it went.
        TTF_Font* fallback = get(kFallbackFontFile, fontSize);
        fallbacks_[key] = fallback;
        return fallback;
    }
    if (!font) logVerbose("unreadable font: " + fontFile);
    // A null entry remembers the failure, so a missing font is looked for only once.
    return fonts_.emplace(key, FontPtr(font)).first->second.get();
}

Size TtfFontMetrics::measure(const std::string& fontFile, float fontSize, const std::string& text) {
    TTF_Font* font = fonts_.get(fontFile, fontSize);
    if (!font || text.empty()) return {};
    int widest = 0, lines = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
            widest = std::max(widest, w);
        ++lines;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return Size(static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font)));
}

SurfacePtr renderText(TTF_Font* font, const std::string& text, int alignment) {
    if (!font || text.empty()) return nullptr;
    TTF_SetFontWrappedAlign(font, alignment < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignment > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Color white{255, 255, 255, 255};
    // Wrap length 0 breaks lines only at '\n'.
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0));
}

}  // namespace tc::sdl
