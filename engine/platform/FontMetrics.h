// Text measurement for labels. A label's content size comes from here: the SDL backend measures
// with the real TrueType font, engine tests with FixedFontMetrics.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace tc {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The size of the text's box; lines are split at '\n'. An unreadable font gives (0, 0).
    virtual Size measure(const std::string& fontFile, float fontSize, const std::string& text) = 0;
};

// Every character is 0.6 of the font size wide and every line 1.25 of it high.
class FixedFontMetrics : public FontMetrics {
public:
    Size measure(const std::string& fontFile, float fontSize, const std::string& text) override;
};

}  // namespace tc
