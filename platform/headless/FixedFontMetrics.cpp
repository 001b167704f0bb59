// Fixed text metrics; see FixedFontMetrics.h.
#include "platform/headless/FixedFontMetrics.h"

#include <algorithm>

namespace tc {

Size FixedFontMetrics::measure(const std::string&, float fontSize, const std::string& text) {
    if (text.empty()) return {};
    size_t longest = 0, current = 0, lines = 1;
    for (char ch : text) {
        if (ch == '\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {  // count code points
            ++current;
        }
    }
    longest = std::max(longest, current);
    // Multiply before dividing so that round sizes give exact widths.
    return {static_cast<float>(longest) * fontSize * 3 / 5,
            static_cast<float>(lines) * fontSize * 5 / 4};
}

}  // namespace tc
