// Content lookup; see FileUtils.h.
#include "engine/base/FileUtils.h"

#include <sys/stat.h>
#include <fstream>
#include <sstream>

namespace tc {

namespace {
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

bool FileUtils::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> FileUtils::fullPath(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name[0] == '/') return exists(name) ? std::optional<std::string>(name) : std::nullopt;
    for (const std::string& folder : folders()) {
        std::string candidate = folder.empty() ? name : folder + "/" + name;
        if (exists(candidate)) return candidate;
    }
    if (folders().empty() && exists(name)) return name;
    return std::nullopt;
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

std::string FileUtils::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace tc
