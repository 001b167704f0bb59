// Content lookup; see FileUtils.h.
#include "engine/base/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tc {

namespace {
// Turns content names into paths through one process-wide list of folders, and reads and writes
// whole files with POSIX calls. The list lives in a function-local static, so it exists from its
// first use; setSearchPaths() replaces it and fullPath() walks it in order. Reading and writing
// take a path as it is and do not consult the list, so a caller resolves a plain name with
// fullPath() first.
std::vector<std::string>& folders() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void FileUtils::setSearchPaths(std::vector<std::string> list) {
    folders() = std::move(list);
}

const std::vector<std::string>& FileUtils::searchPaths() {
    return folders();
}

// Uses stat, which follows symbolic links: a link to a regular file counts, a folder does not.
bool FileUtils::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> FileUtils::fullPath(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name[0] == '/') return exists(name) ? std::optional<std::string>(name) : std::nullopt;
    for (const std::string& folder : folders()) {
        // An empty folder entry stands for the working directory; "res" and "a.png" give
        // "res/a.png".
        std::string candidate = folder.empty() ? name : folder + "/" + name;
        if (exists(candidate)) return candidate;
    }
    // The working directory is a fallback only while no folders are set. Once the list has
    // entries, a name found in none of them is missing.
    if (folders().empty() && exists(name)) return name;
    return std::nullopt;
}

namespace {
// Records the reason and gives the empty result in one step, so a caller can return it directly;
// `problem` may be null.
std::optional<std::string> fail(FileUtils::ReadProblem why, FileUtils::ReadProblem* problem) {
    if (problem) *problem = why;
    return std::nullopt;
}

// Reads up to one byte past the cap, so that a file that grew after fstat is still refused.
bool readAll(int fd, size_t maxBytes, std::string& out) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<size_t>(n));
        // Tested after each chunk, so `out` can pass the cap by up to one buffer before reading
        // stops. This still returns true: the caller tells "too large" from a read error by
        // looking at the size.
        if (out.size() > maxBytes) return true;
    }
}
}  // namespace

std::optional<std::string> FileUtils::readFile(const std::string& path, size_t maxBytes,
                                               ReadProblem* problem) {
    using P = ReadProblem;
    if (problem) *problem = P::None;
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before its type could
    // be checked.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? P::Missing : P::Unreadable, problem);
    struct stat st {};
    P why = P::None;
    std::string out;
    // The checks use the open descriptor, not the path, so they describe the very file that is
    // read. Every outcome falls through to the close below, which is why the reason is collected
    // in `why` instead of returned at once.
    if (::fstat(fd, &st) != 0)
        why = P::Unreadable;
    else if (!S_ISREG(st.st_mode))
        why = P::NotRegular;
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        why = P::TooLarge;
    else if (!readAll(fd, maxBytes, out))
        why = P::Unreadable;
    else if (out.size() > maxBytes)
        why = P::TooLarge;
    ::close(fd);
    if (why != P::None) return fail(why, problem);
    return out;
}

const char* FileUtils::describe(ReadProblem problem) {
    switch (problem) {
        case ReadProblem::None:
            return "read";
        case ReadProblem::Missing:
            return "missing";
        case ReadProblem::NotRegular:
            return "not a regular file";
        case ReadProblem::TooLarge:
            return "too large";
        case ReadProblem::Unreadable:
            return "unreadable";
    }
    // Reached only for a value outside the enumerators.
    return "unreadable";
}

int FileUtils::openOutput(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool FileUtils::writeOutput(const std::string& path, const std::string& data) {
    int fd = openOutput(path);
    if (fd < 0) return false;
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from `done`; an interrupted call
    // is repeated.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        done += static_cast<size_t>(n);
    }
    // close can report a write error that came late, so its result counts too. On failure the
    // partly written file stays, and the old content is already gone.
    return ::close(fd) == 0 && done == data.size();
}

std::string FileUtils::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace tc
