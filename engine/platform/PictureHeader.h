// A picture's size read from its header, before anything is decoded, and the one size budget
// every loader applies: a file of a few bytes may claim 30000 x 30000 pixels, and decoding it
// would take gigabytes. The window's loader checks the budget before it decodes, the headless
// loader takes its sizes from the same reader, and the content check judges with both.
//
// Formats read (by content, never by file name): PNG, JPEG, GIF, BMP, TIFF, WebP and QOI.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace tc {

struct PictureBudget {
    static constexpr uint32_t kMaxSidePixels = 8192;
    static constexpr uint64_t kMaxPixels = 64'000'000;
};

struct PictureHeader {
    const char* format = "";  // "png", "jpeg", ...; "" when the bytes are no picture we read
    uint32_t width = 0, height = 0;
};

// The format and size the bytes declare; nothing for bytes in no format we read or a header
// that is cut short or declares an empty picture.
std::optional<PictureHeader> readPictureHeader(const std::string& bytes);

// The size of a picture within the budget; otherwise nothing, with the reason in `problem`
// ("not a picture in a format the game reads", "30000 x 30000 px, over ...").
std::optional<Size> checkPicture(const std::string& bytes, std::string& problem);

// As checkPicture, for a loader: a refusal is logged in one line naming `name` (a picture over
// the budget always, one that is not a picture with verbose logging, as missing content is).
std::optional<Size> admitPicture(const std::string& name, const std::string& bytes);

}  // namespace tc
