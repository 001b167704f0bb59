// Content folder and font table; see Content.h.
#include "testkit/Content.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"

#ifndef TINYCREW_CONTENT_DIR
// Used only when the build defines no folder; being relative, it depends on the working directory.
#define TINYCREW_CONTENT_DIR "assets"
#endif

namespace tc::app {

// The environment is read on every call, and a variable set to nothing counts as unset.
std::string contentDir() {
    const char* over = std::getenv("TINYCREW_CONTENT_DIR");
    if (over && *over) return over;
    return TINYCREW_CONTENT_DIR;
}

std::vector<std::pair<std::string, std::string>> parseFontTable(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Without this, a CRLF table would give file names ending in a carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        // Needs text on both sides of the first tab: "Title", tab, "t.ttf" passes with the tab at
        // 5 of 11 characters.
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) continue;
        out.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return out;
}

// A missing table also returns 0; a name listed twice is counted twice.
int registerFontTable(const std::string& dir) {
    auto text = FileUtils::readFile(dir + "/fonts.txt");
    if (!text) return 0;
    int n = 0;
    for (const auto& [name, file] : parseFontTable(*text)) {
        Label::setFontAlias(name, file);
        ++n;
    }
    return n;
}

std::vector<std::string> fontTableProblems(const std::string& dir) {
    auto text = FileUtils::readFile(dir + "/fonts.txt");
    if (!text) return {"missing font table fonts.txt"};
    std::vector<std::string> out;
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Feeds the single line back through parseFontTable, so a line is reported exactly when
        // registration would skip it.
        if (line.empty() || line[0] == '#' || parseFontTable(line).size() == 1) continue;
        out.push_back("font table fonts.txt line " + std::to_string(number) + " cannot be read");
    }
    return out;
}

}  // namespace tc::app
