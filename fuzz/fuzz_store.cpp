// Fuzz target: the key-value store's file parser takes any bytes without crashing, and what it
// accepts writes back to a file that parses to the same entries (compared as text, since a
// stored NaN never equals itself).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/storage/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto entries = tc::KeyValueStore::parse(text);
    if (!entries) return 0;
    std::string written = tc::KeyValueStore::serialize(*entries);
    auto again = tc::KeyValueStore::parse(written);
    if (!again || tc::KeyValueStore::serialize(*again) != written) std::abort();
    return 0;
}
