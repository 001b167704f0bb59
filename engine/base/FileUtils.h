// Finding content files by the plain names the game uses ("play.png", "bg.mp3"): an ordered list
// of folders is searched and the first folder holding the file wins. A name starting with '/'
// is a full path and is used as given.
#pragma once

#include <cstddef>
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

    // Why a read gave nothing: no such file, not a regular file (a folder, a pipe, a device),
    // larger than the caller allows, or an error while reading.
    enum class ReadProblem { None, Missing, NotRegular, TooLarge, Unreadable };
    static constexpr size_t kDefaultReadCap = size_t(64) << 20;

    // Whole-file read of a regular file of at most `maxBytes`; nothing otherwise, with the
    // reason in `problem` when given. The file is opened without blocking, so a pipe or a
    // device in a file's place is refused instead of hanging or reading without end.
    static std::optional<std::string> readFile(const std::string& path,
                                               size_t maxBytes = kDefaultReadCap,
                                               ReadProblem* problem = nullptr);
    static const char* describe(ReadProblem problem);

    // Opens an output file for writing (created 0644 or truncated), never through a symbolic
    // link in its place: a link planted in an output folder cannot redirect what a run writes.
    // A file descriptor, or -1 with errno set.
    static int openOutput(const std::string& path);
    // Writes a whole output file through openOutput; false when any of it fails.
    static bool writeOutput(const std::string& path, const std::string& data);

    // The folder part of a path ("a/b/c.json" gives "a/b"; "c.json" gives "").
    static std::string directoryOf(const std::string& path);
};

}  // namespace tc
