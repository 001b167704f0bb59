// The tinycrew command line. Parsing never exits: it returns the options or a one-line reason,
// and the caller prints it and exits with code 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tc::app {

struct Options {
    int width = 1024, height = 768;
    bool sizeGiven = false;
    bool fullscreen = false;
    std::string dataDir;  // "" = the default for the mode
    std::optional<uint32_t> seed;
    bool headless = false;
    std::string shotsDir;
    bool verbose = false;
    std::string scriptFile;
    std::string recordFile;
    std::string replayFile;
    std::string autoplay;
    bool checkAssets = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult parseOptions(const std::vector<std::string>& args);
// The text --help prints.
std::string usageText();

}  // namespace tc::app
