// Fuzz target: the input-script parser takes any bytes without crashing, and a script it
// refuses always says which file and line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "testkit/script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    tc::script::ParseError error;
    auto script = tc::script::parseScript("fuzz.txt", text, error);
    if (!script && error.message.rfind("fuzz.txt:", 0) != 0) std::abort();
    return 0;
}
