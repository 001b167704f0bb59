// Picture headers and the size budget; see PictureHeader.h.
#include "engine/platform/PictureHeader.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"

namespace tc {

namespace {

// Bounds-checked reads of little- and big-endian numbers; 0 past the end.
struct Bytes {
    const std::string& s;
    // Compares n with the bytes left rather than testing at + n, which could wrap around for a
    // huge offset and pass.
    bool has(size_t at, size_t n) const { return at <= s.size() && n <= s.size() - at; }
    // The cast to uint8_t keeps a byte such as 0xff at 255; a signed char would widen to
    // 0xffffffff and spoil the shifts.
    uint32_t byte(size_t at) const { return has(at, 1) ? uint8_t(s[at]) : 0; }
    uint32_t be16(size_t at) const { return byte(at) << 8 | byte(at + 1); }
    uint32_t le16(size_t at) const { return byte(at + 1) << 8 | byte(at); }
    uint32_t be32(size_t at) const { return be16(at) << 16 | be16(at + 2); }
    uint32_t le32(size_t at) const { return le16(at + 2) << 16 | le16(at); }
    bool starts(size_t at, const char* magic, size_t n) const {
        return has(at, n) && std::memcmp(s.data() + at, magic, n) == 0;
    }
};

using Reader = std::optional<PictureHeader> (*)(const Bytes&);

std::optional<PictureHeader> sized(const char* format, uint32_t w, uint32_t h) {
    if (w == 0 || h == 0) return std::nullopt;
    return PictureHeader{format, w, h};
}

std::optional<PictureHeader> png(const Bytes& b) {
    // Eight signature bytes and the chunk's four length bytes put IHDR at 12, so width is at 16
    // and height at 20.
    if (!b.starts(0, "\x89PNG\r\n\x1a\n", 8) || !b.starts(12, "IHDR", 4) || !b.has(16, 8))
        return std::nullopt;
    return sized("png", b.be32(16), b.be32(20));
}

// Walks the marker segments up to the first frame header (SOF0..SOF15 but DHT, JPG, DAC).
std::optional<PictureHeader> jpeg(const Bytes& b) {
    if (!b.starts(0, "\xff\xd8", 2)) return std::nullopt;
    size_t at = 2;
    while (b.has(at, 4)) {
        if (b.byte(at) != 0xff) return std::nullopt;
        uint32_t marker = b.byte(at + 1);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xda || marker == 0xd9) return std::nullopt;  // data before any frame
        bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // After marker (2), length (2) and precision (1) the height comes at 5, before the width
        // at 7, hence the swapped arguments.
        if (frame)
            return b.has(at, 9) ? sized("jpeg", b.be16(at + 7), b.be16(at + 5)) : std::nullopt;
        uint32_t length = b.be16(at + 2);
        // The length counts its own two bytes: 16 moves on 18 bytes with the marker, and less than
        // 2 is malformed.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureHeader> gif(const Bytes& b) {
    if (!(b.starts(0, "GIF87a", 6) || b.starts(0, "GIF89a", 6)) || !b.has(6, 4))
        return std::nullopt;
    return sized("gif", b.le16(6), b.le16(8));
}

std::optional<PictureHeader> bmp(const Bytes& b) {
    if (!b.starts(0, "BM", 2) || !b.has(14, 12)) return std::nullopt;
    // A 12-byte info header stores 16-bit sizes; the longer ones store 32-bit sizes from the same
    // offset 18.
    if (b.le32(14) == 12) return sized("bmp", b.le16(18), b.le16(20));
    // Width and height are signed; a negative height means rows from the top.
    auto w = static_cast<int32_t>(b.le32(18)), h = static_cast<int32_t>(b.le32(22));
    // INT32_MIN has no positive counterpart, so std::abs below would overflow; -480 simply becomes
    // 480.
    if (w <= 0 || h == INT32_MIN) return std::nullopt;
    return sized("bmp", uint32_t(w), uint32_t(std::abs(h)));
}

// The first directory's ImageWidth (256) and ImageLength (257), SHORT or LONG.
std::optional<PictureHeader> tiff(const Bytes& b) {
    bool little = b.starts(0, "II*\0", 4);
    if (!little && !b.starts(0, "MM\0*", 4)) return std::nullopt;
    auto u16 = [&](size_t at) { return little ? b.le16(at) : b.be16(at); };
    auto u32 = [&](size_t at) { return little ? b.le32(at) : b.be32(at); };
    size_t dir = u32(4);
    if (!b.has(dir, 2)) return std::nullopt;
    uint32_t count = u16(dir), w = 0, h = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // Entries of 12 bytes follow the two-byte count: with the directory at 8, entry 1 starts
        // at 22.
        size_t e = dir + 2 + 12 * size_t(i);
        if (!b.has(e, 12)) return std::nullopt;
        uint32_t tag = u16(e), type = u16(e + 2);
        // A SHORT fills only the first two bytes of the value field; read as 32 bits, a big-endian
        // 640 would come out as 640 << 16. Other types give 0, which sized() refuses.
        uint32_t value = type == 3 ? u16(e + 8) : type == 4 ? u32(e + 8) : 0;
        if (tag == 256) w = value;
        if (tag == 257) h = value;
    }
    return sized("tiff", w, h);
}

std::optional<PictureHeader> webp(const Bytes& b) {
    if (!b.starts(0, "RIFF", 4) || !b.starts(8, "WEBP", 4)) return std::nullopt;
    // The lower 14 bits hold the size; the top two are a scaling hint and are masked off.
    if (b.starts(12, "VP8 ", 4) && b.starts(23, "\x9d\x01\x2a", 3) && b.has(26, 4))
        return sized("webp", b.le16(26) & 0x3fff, b.le16(28) & 0x3fff);
    if (b.starts(12, "VP8L", 4) && b.byte(20) == 0x2f && b.has(21, 4)) {
        // Both sizes are stored less one in 14 bits each, width lowest: 639 | 479 << 14 means 640
        // x 480.
        uint32_t bits = b.le32(21);
        return sized("webp", (bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1);
    }
    if (b.starts(12, "VP8X", 4) && b.has(24, 6)) {
        uint32_t w = b.byte(24) | b.byte(25) << 8 | b.byte(26) << 16;
        uint32_t h = b.byte(27) | b.byte(28) << 8 | b.byte(29) << 16;
        return sized("webp", w + 1, h + 1);
    }
    return std::nullopt;
}

std::optional<PictureHeader> qoi(const Bytes& b) {
    if (!b.starts(0, "qoif", 4) || !b.has(4, 8)) return std::nullopt;
    return sized("qoi", b.be32(4), b.be32(8));
}

constexpr Reader kReaders[] = {png, jpeg, gif, bmp, tiff, webp, qoi};

}  // namespace

// Each reader tests its own distinct signature first, so at most one can match and the table's
// order does not matter.
std::optional<PictureHeader> readPictureHeader(const std::string& bytes) {
    Bytes b{bytes};
    for (Reader read : kReaders)
        if (auto header = read(b)) return header;
    return std::nullopt;
}

std::optional<Size> checkPicture(const std::string& bytes, std::string& problem) {
    auto header = readPictureHeader(bytes);
    if (!header) {
        problem = "not a picture in a format the game reads (PNG, JPEG, GIF, BMP, TIFF, WebP, QOI)";
        return std::nullopt;
    }
    // Widened before multiplying, since 65536 x 65536 would wrap to 0 in 32 bits. The total is a
    // separate limit: 8192 x 8192 fits on each side, but its 67,108,864 pixels are too many.
    uint64_t pixels = uint64_t(header->width) * header->height;
    if (header->width > PictureBudget::kMaxSidePixels ||
        header->height > PictureBudget::kMaxSidePixels || pixels > PictureBudget::kMaxPixels) {
        problem = std::to_string(header->width) + " x " + std::to_string(header->height) +
                  " px, over the budget of " + std::to_string(PictureBudget::kMaxSidePixels) +
                  " px a side and " + std::to_string(PictureBudget::kMaxPixels) + " px";
        return std::nullopt;
    }
    return Size(static_cast<float>(header->width), static_cast<float>(header->height));
}

std::optional<Size> admitPicture(const std::string& name, const std::string& bytes) {
    std::string problem;
    auto size = checkPicture(bytes, problem);
    if (size) return size;
    std::string line = "picture " + name + " refused: " + problem;
    // Reading the header again tells the two refusals apart: a readable header means the budget
    // was exceeded.
    if (readPictureHeader(bytes))
        logInfo(line);
    else
        logVerbose(line);
    return std::nullopt;
}

}  // namespace tc
