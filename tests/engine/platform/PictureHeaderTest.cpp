// Picture headers: the size of every format the loaders take, read from hand-made headers, and
// the one size budget, checked before anything is decoded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/PictureHeader.h"

namespace tc {
namespace {

// Builds the first bytes of each picture format by hand and checks the size read from them, then
// the limits on that size. The helpers write numbers in either byte order, and the head builders
// join them into just enough of a file to hold its dimensions, with no real pixels. The last test
// sends PNG heads through both the check and the admission, and collects the log lines through a
// sink.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
std::string le16(uint32_t v) {
    return {char(v), char(v >> 8)};
}
std::string le32(uint32_t v) {
    return le16(v & 0xffff) + le16(v >> 16);
}

std::string pngHead(uint32_t w, uint32_t h) {
    // The explicit length 16 is needed because the literal contains zero bytes, at which a plain C
    // string would end. Width then starts at byte 16 and height at byte 20.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be32(w) + be32(h) +
           std::string("\x08\x06\0\0\0", 5);
}

// A JPEG whose frame header comes after an APP0 and a comment segment.
std::string jpegHead(uint32_t w, uint32_t h) {
    std::string app0 = std::string("\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
    std::string comment = std::string("\xff\xfe\0\x05hi!", 7);
    // The frame header stores height before width: 300 x 200 is written 00 C8 01 2C.
    std::string sof = std::string("\xff\xc0\0\x11\x08", 5) + char(h >> 8) + char(h) + char(w >> 8) +
                      char(w) + std::string(12, '\x01');
    return std::string("\xff\xd8", 2) + app0 + comment + sof;
}

// A big-endian TIFF with ImageLength as SHORT and ImageWidth as LONG, its directory after
// some made-up pixel data.
std::string tiffHead(uint32_t w, uint32_t h) {
    // The directory offset is 16: 8 bytes of header plus 8 of filler.
    std::string out = std::string("MM\0*", 4) + be32(16) + std::string(8, '\x7f');
    out += std::string("\0\x02", 2);
    out += std::string("\x01\x00\0\x04\0\0\0\x01", 8) + be32(w);
    // A SHORT sits in the first two bytes of its four-byte field. Read as a LONG, a height of 34
    // would become 2228224.
    out += std::string("\x01\x01\0\x03\0\0\0\x01", 8) + char(h >> 8) + char(h) + '\0' + '\0';
    return out + be32(0);
}

TEST(PictureHeader, ReadsTheSizeOfEveryFormatTheLoadersTake) {
    struct Case {
        const char* format;
        std::string bytes;
        uint32_t w, h;
    };
    // Some sizes are stored indirectly: the negative BMP height means rows from the top down, and
    // WebP stores each side less one, so 49 and 99 mean 50 x 100, and 0x13f means 320.
    const Case cases[] = {
        {"png", pngHead(640, 480), 640, 480},
        {"jpeg", jpegHead(300, 200), 300, 200},
        {"gif", "GIF89a" + le16(33) + le16(44) + std::string(4, '\0'), 33, 44},
        {"bmp", "BM" + std::string(12, '\0') + le32(40) + le32(17) + le32(uint32_t(-9)), 17, 9},
        {"tiff", tiffHead(1200, 34), 1200, 34},
        {"webp",
         "RIFF" + le32(30) + "WEBPVP8L" + le32(10) + "\x2f" + le32((99 << 14) | 49) +
             std::string(4, '\0'),
         50, 100},
        {"webp",
         "RIFF" + le32(30) + "WEBPVP8X" + le32(10) + le32(0) +
             std::string("\x3f\x01\0\x0f\0\0", 6) + std::string(4, '\0'),
         320, 16},
        {"qoi", "qoif" + be32(7) + be32(8) + "\x04\x00", 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        auto header = readPictureHeader(c.bytes);
        ASSERT_TRUE(header);
        EXPECT_STREQ(header->format, c.format);
        EXPECT_EQ(header->width, c.w);
        EXPECT_EQ(header->height, c.h);
    }
}

TEST(PictureHeader, CutShortOrForeignBytesGiveNothing) {
    std::string jpeg = jpegHead(300, 200);
    // The PNG cut at 20 bytes has its width but no height; the JPEG ends after the first byte of
    // its height.
    for (const std::string& bytes :
         {std::string(), std::string("not a picture"), pngHead(8, 8).substr(0, 20),
          jpeg.substr(0, jpeg.size() - 15), pngHead(0, 8), tiffHead(5, 5).substr(0, 20),
          std::string("<svg width=\"10\" height=\"10\"/>")})
        EXPECT_FALSE(readPictureHeader(bytes)) << bytes.size();
}

TEST(PictureHeader, OneBudgetRefusesHugeDeclaredSizesWithALineNamingThePicture) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    struct Case {
        uint32_t w, h;
        bool admitted;
    };
    // Two limits are at work: 8193 x 1 fails on its side alone, while 8192 x 8192 has allowed
    // sides but too many pixels, twice those of the admitted 8192 x 4096.
    const Case cases[] = {
        {8192, 4096, true},  {1, 8192, true},       {8193, 1, false},
        {8192, 8192, false}, {30000, 30000, false}, {65535, 65535, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        lines.clear();
        std::string problem;
        EXPECT_EQ(checkPicture(pngHead(c.w, c.h), problem).has_value(), c.admitted);
        EXPECT_EQ(admitPicture("huge.png", pngHead(c.w, c.h)).has_value(), c.admitted);
        if (c.admitted) continue;
        EXPECT_NE(problem.find("over the budget"), std::string::npos) << problem;
        // Two calls but one line: checkPicture reports through problem, and admitPicture, which
        // knows the name, writes the log.
        ASSERT_EQ(lines.size(), 1u);  // even without verbose logging
        EXPECT_NE(lines[0].find("huge.png"), std::string::npos) << lines[0];
    }
    // The sink refers to the local lines, so it must not outlive this test.
    setLogSink({});
}

}  // namespace
}  // namespace tc
