// Fuzz target: the text atlas parser takes any bytes without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/skeleton/Atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    tc::skel::Atlas atlas;
    std::string error;
    if (tc::skel::parseAtlas(text, atlas, error)) {
        for (const tc::skel::AtlasRegion& r : atlas.regions) {
            // A successful parse must give each region a page that is a valid index into `pages`;
            // the trap turns a breach into a crash the fuzzer reports.
            if (r.page < 0 || size_t(r.page) >= atlas.pages.size()) __builtin_trap();
            (void)atlas.findRegion(r.name);
        }
    }
    return 0;
}
