// Finding content files by the plain names the game uses ("play.png", "bg.mp3"): an ordered list
// of folders is searched and the first folder holding the file wins. A name starting with '/'
// is a full path and is used as given.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tc {

class FileUtils {
public:
    // Replaces the folders searched, first match wins.
    static void setSearchPaths(std::vector<std::string> folders);
    static const std::vector<std::string>& searchPaths();

    // The full path of an existing file, or nothing when no folder holds it.
    static std::optional<std::string> fullPath(const std::string& name);
    static bool exists(const std::string& path);

    // Whole-file read; nothing when the file cannot be read.
    static std::optional<std::string> readFile(const std::string& path);

    // The folder part of a path ("a/b/c.json" gives "a/b"; "c.json" gives "").
    static std::string directoryOf(const std::string& path);
};

}  // namespace tc
