// Text measurement for labels. A label's content size comes from here: the SDL backend measures
// with the real TrueType font, tests with the fixed metrics of platform/headless.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace tc {

// The font used for a label whose own font cannot be loaded (missing, broken, or a name the font
// table lost), so that timers and counts never vanish: a plain file of the content folder,
// found without the font table.
constexpr const char* kFallbackFontFile = "fallback.ttf";

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The size of the text's box; lines are split at '\n'. An unreadable font is measured in
    // the fallback font; with no fallback either, (0, 0).
    virtual Size measure(const std::string& fontFile, float fontSize, const std::string& text) = 0;
};

}  // namespace tc
