// The two picture loaders agree: every format the window decodes has the same size headless
// (a TIFF, a JPEG named ".png"), and a picture whose header claims more than the budget is
// refused by both before any decoding, and by the content check with the reason.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <string>

#include "PlatformTestSupport.h"
#include "engine/base/FileUtils.h"
#include "platform/headless/PngHeaderTextureLoader.h"
#include "platform/sdl/SdlContentProbe.h"
#include "platform/sdl/SdlTextureLoader.h"

namespace tc::test {
namespace {

std::string le16(uint32_t v) {
    return {char(v), char(v >> 8)};
}
std::string le32(uint32_t v) {
    return le16(v & 0xffff) + le16(v >> 16);
}

// An uncompressed 8-bit grey TIFF, as a particle editor might embed one.
std::string greyTiff(uint32_t w, uint32_t h) {
    struct Tag {
        uint16_t tag, type;
        uint32_t value;
    };
    const Tag tags[] = {{256, 4, w}, {257, 4, h}, {258, 3, 8}, {259, 3, 1},    {262, 3, 1},
                        {273, 4, 0}, {277, 3, 1}, {278, 4, h}, {279, 4, w * h}};
    constexpr uint32_t kCount = sizeof tags / sizeof tags[0];
    uint32_t pixelsAt = 8 + 2 + 12 * kCount + 4;
    std::string out = "II*" + std::string(1, '\0') + le32(8) + le16(kCount);
    for (const Tag& t : tags) {
        uint32_t value = t.tag == 273 ? pixelsAt : t.value;
        out += le16(t.tag) + le16(t.type) + le32(1) +
               (t.type == 3 ? le16(value) + le16(0) : le32(value));
    }
    return out + le32(0) + std::string(w * h, '\x80');
}

std::string pngClaiming(uint32_t w, uint32_t h) {
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be32(w) + be32(h) +
           std::string("\x08\x06\0\0\0\0\0\0\0", 9) + std::string(1200, '\0');
}

TEST(PictureLoaders, HeadlessSizesMatchTheWindowsDecodeForEveryFormat) {
    TempDir dir;
    writePicture(dir.file("a.png"), 13, 7, {200, 100, 50, 255});
    sdl::SurfacePtr src = sdl::decodePicture(dir.file("a.png"));
    ASSERT_TRUE(src);
    ASSERT_EQ(IMG_SaveJPG(src.get(), dir.file("jpeg_named.png").c_str(), 90), 0);
    ASSERT_EQ(SDL_SaveBMP(src.get(), dir.file("b.bmp").c_str()), 0);
    writeText(dir.file("grey.tif"), greyTiff(21, 5));
    struct Case {
        const char* file;
        float w, h;
    };
    const Case cases[] = {
        {"a.png", 13, 7}, {"jpeg_named.png", 13, 7}, {"b.bmp", 13, 7}, {"grey.tif", 21, 5}};
    sdl::SdlTextureLoader window;
    PngHeaderTextureLoader headless;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto decoded = window.load(dir.file(c.file));
        auto sized = headless.load(dir.file(c.file));
        ASSERT_TRUE(decoded) << IMG_GetError();
        ASSERT_TRUE(sized);
        EXPECT_EQ(decoded->size.width, c.w);
        EXPECT_EQ(decoded->size.height, c.h);
        EXPECT_EQ(sized->size.width, decoded->size.width);
        EXPECT_EQ(sized->size.height, decoded->size.height);
    }
    // The same for pictures handed over in memory (embedded in a particle list).
    auto embedded = headless.loadFromMemory("spark.plist#", greyTiff(3, 4));
    ASSERT_TRUE(embedded);
    EXPECT_EQ(embedded->size.width, 3);
}

TEST(PictureLoaders, AHugeDeclaredSizeIsRefusedByBothLoadersAndTheCheck) {
    TempDir dir;
    writeText(dir.file("huge.png"), pngClaiming(30000, 30000));
    sdl::SdlTextureLoader window;
    PngHeaderTextureLoader headless;
    EXPECT_FALSE(window.load(dir.file("huge.png")));
    EXPECT_FALSE(headless.load(dir.file("huge.png")));
    EXPECT_FALSE(window.loadFromMemory("huge", pngClaiming(65535, 65535)));
    sdl::SdlContentProbe probe;
    auto why = probe.picture(dir.file("huge.png"));
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("30000 x 30000 px, over the budget"), std::string::npos) << *why;
}

}  // namespace
}  // namespace tc::test
