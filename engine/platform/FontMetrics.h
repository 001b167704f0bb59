// Text measurement for labels. A label's content size comes from here: the SDL backend measures
// with the real TrueType font, tests with the fixed metrics of platform/headless.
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

}  // namespace tc
