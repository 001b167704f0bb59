// tinycrew-imgdiff: compares two pictures pixel by pixel, for golden screenshots.
//   tinycrew-imgdiff EXPECTED ACTUAL [TOLERANCE [MAX_SHARE]]
// A pixel differs when any channel differs by more than TOLERANCE (default 8 of 255); the
// pictures match when they have the same size and at most MAX_SHARE (default 0.002) of the
// pixels differ. Prints one line; exit 0 on a match, 1 on a mismatch, 2 when a file cannot be
// read.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SurfacePtr loadRgba(const char* path) {
    SurfacePtr raw(IMG_Load(path));
    if (!raw) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tinycrew-imgdiff EXPECTED ACTUAL [TOLERANCE [MAX_SHARE]]\n");
        return 2;
    }
    int tolerance = argc > 3 ? std::atoi(argv[3]) : 8;
    double maxShare = argc > 4 ? std::atof(argv[4]) : 0.002;
    SurfacePtr a = loadRgba(argv[1]);
    SurfacePtr b = loadRgba(argv[2]);
    if (!a || !b) {
        std::printf("cannot read %s\n", a ? argv[2] : argv[1]);
        return 2;
    }
    if (a->w != b->w || a->h != b->h) {
        std::printf("%s: size %dx%d, expected %dx%d\n", argv[2], b->w, b->h, a->w, a->h);
        return 1;
    }
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(pa[x + c] - pb[x + c]));
            worst = std::max(worst, d);
            if (d > tolerance) ++differing;
        }
    }
    double share = static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
    bool match = share <= maxShare;
    std::printf("%s: %ld pixels differ by more than %d (%.4f %%, allowed %.4f %%), largest %d\n",
                argv[2], differing, tolerance, share * 100, maxShare * 100, worst);
    return match ? 0 : 1;
}
