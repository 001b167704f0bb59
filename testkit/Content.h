// Where the game's content lives and the font table that comes with it. The content folder is
// the build's assets folder (fixed when the executable is built); the environment variable
// TINYCREW_CONTENT_DIR points elsewhere. "fonts.txt" in it maps the font names the game asks
// for to the font files that ship: `<name><TAB><file>` a line, `#` comments.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tc::app {

std::string contentDir();

// The lines of a font table; lines without a tab are skipped.
std::vector<std::pair<std::string, std::string>> parseFontTable(const std::string& text);
// Reads "fonts.txt" from the content folder and registers every alias; the number registered.
int registerFontTable(const std::string& dir);
// What is wrong with the font table in `dir`, one line each (a missing table, a line that
// cannot be read), for the content check; empty for a good table.
std::vector<std::string> fontTableProblems(const std::string& dir);

}  // namespace tc::app
