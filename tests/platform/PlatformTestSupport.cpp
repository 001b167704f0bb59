// Platform test helpers; see PlatformTestSupport.h.
#include "PlatformTestSupport.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace tc::test {

// Makes the pictures, tones and text files that the platform tests load, and measures how far two
// pictures differ. The helpers work only on their arguments and share no state. Apart from them, a
// test environment registered before main runs shuts SDL down once the tests are over.
void writePicture(const std::string& path, int w, int h, SDL_Color c, Uint8 alpha) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint8* p = px + y * s->pitch + x * 4;
            bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // For a 64-pixel width the band is where x and y differ by less than 6; for 8 pixels
            // the minimum of 2 applies.
            bool band = std::abs(x - y) < std::max(2, w / 10);
            bool corner = x < w / 4 && y < h / 4;  // marks the top-left corner
            Uint8 r = c.r, g = c.g, b = c.b;
            if (band) r = g = b = 240;
            if (corner) r = 20, g = 20, b = 20;
            // Comes last so that it darkens whatever is there: a band pixel on the border goes
            // from 240 to 120, a corner one from 20 to 10.
            if (border) r /= 2, g /= 2, b /= 2;
            p[0] = r, p[1] = g, p[2] = b, p[3] = alpha;
        }
    }
    IMG_SavePNG(s.get(), path.c_str());
}

void writeTone(const std::string& path, double seconds) {
    const int rate = 22050;
    int frames = static_cast<int>(seconds * rate);
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(frames * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. A tone of 0.2 s has 4410 samples, so 8820 bytes and a size of
    // 8856.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

void writeText(const std::string& path, const std::string& text) {
    // Binary mode keeps zero bytes and line ends as given, and the temporary stream closes the
    // file before the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

PictureDiff comparePictures(SDL_Surface* a, SDL_Surface* b, int tolerance) {
    PictureDiff d;
    // Both are brought to one four-byte layout, so the loops can compare them whatever their own
    // formats are.
    sdl::SurfacePtr ca(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0));
    sdl::SurfacePtr cb(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0));
    if (!ca || !cb || ca->w != cb->w || ca->h != cb->h) {
        // Two pictures that can be compared never give 256 or -1, so these values mark a failed
        // conversion or unequal sizes.
        d.maxDelta = 256;
        d.pixelsOver = -1;
        return d;
    }
    for (int y = 0; y < ca->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(ca->pixels) + y * ca->pitch;
        const auto* pb = static_cast<const Uint8*>(cb->pixels) + y * cb->pitch;
        for (int x = 0; x < ca->w; ++x) {
            int worst = 0;
            for (int k = 0; k < 4; ++k)
                worst = std::max(worst, std::abs(pa[x * 4 + k] - pb[x * 4 + k]));
            d.maxDelta = std::max(d.maxDelta, worst);
            // A pixel counts once however many channels are over: differences of 9, 12, 0 and 0
            // with a tolerance of 8 add one.
            if (worst > tolerance) ++d.pixelsOver;
        }
    }
    return d;
}

std::string testFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace tc::test

namespace {
// SDL keeps some state (hints, subsystem bookkeeping) until SDL_Quit; release it at the end of
// the test run so that the leak checker sees only our own allocations.
class SdlQuitEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        IMG_Quit();
        SDL_Quit();
    }
};
// GoogleTest takes ownership of the environment, so it must not be deleted here. The variable
// exists only to have the registration run during static initialization.
const auto* const kSdlQuit = ::testing::AddGlobalTestEnvironment(new SdlQuitEnvironment);
}  // namespace
