// Text metrics without fonts, for tests and the headless driver.
#pragma once

#include <string>

#include "engine/platform/FontMetrics.h"

namespace tc {

// Every character is 0.6 of the font size wide and every line 1.25 of it high.
class FixedFontMetrics : public FontMetrics {
public:
    Size measure(const std::string& fontFile, float fontSize, const std::string& text) override;
};

}  // namespace tc
