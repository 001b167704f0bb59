// Durable key-value store; see KeyValueStore.h.
#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace tc {

namespace {

constexpr const char* kHeader = "tinycrew-store 1";

// Table-driven CRC-32 with one lookup per byte; the table is filled on the first call. Starting
// from all ones makes leading zero bytes count, and the final inversion turns the result for empty
// input into 0.
uint32_t crc32(const std::string& data) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : data) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Keeps the separators out of stored text: a raw tab would split a field and a raw newline would
// end the record. The backslash is escaped as well, so that a backslash followed by a t and a real
// tab stay distinct when read back.
std::string escape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '\\')
            out += "\\\\";
        else if (ch == '\t')
            out += "\\t";
        else if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else
            out += ch;
    }
    return out;
}

// Reverses escape. A lone backslash at the end, or a sequence that escape never writes, gives
// nothing, which makes parse reject the whole file.
std::optional<std::string> unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return std::nullopt;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Keeps empty fields: a line ending in a tab yields an empty last part, so a string entry with no
// text still splits into three.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return parts;
}

bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // strtol reports overflow through errno, hence the reset above; the explicit range test
    // matters where long is wider than int. `*end` refuses trailing text, so "12a" fails, and
    // `out` is left untouched on failure.
    if (errno || *end || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Range errors are not treated as failures, so the tiny and infinite values that serialize can
// write load again. `out` is overwritten even when the text is refused, so callers must go by the
// result.
bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return *end == '\0';
}

// One write may take only part of the data, so the loop carries on from `done`; an interrupted
// call is repeated. On failure errno is still that of the write, which flush reports.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    load();
}

KeyValueStore::~KeyValueStore() {
    flush();
}

void KeyValueStore::load() {
    if (path_.empty()) return;
    FileUtils::ReadProblem problem;
    auto text = FileUtils::readFile(path_, kMaxFileBytes, &problem);
    if (!text) {
        // No store yet is a first run; anything else in its place is left alone.
        if (problem != FileUtils::ReadProblem::Missing)
            logInfo("key-value store " + path_ + " is " + FileUtils::describe(problem) +
                    ": starting with defaults");
        return;
    }
    auto parsed = parse(*text);
    if (parsed) {
        entries_ = std::move(*parsed);
        return;
    }
    // Damaged or foreign: keep it for inspection, start with defaults.
    reset_ = true;
    // `entries_` is still empty and `dirty_` still false here, so no new file is written until
    // something is set.
    setAside();
}

// Moves the damaged file to the first free "<file>.damaged[.N]". A hard link never replaces an
// existing file, so an earlier damaged file survives even if two starts race; where links are
// not supported, a rename to a name that is free is the next best.
void KeyValueStore::setAside() {
    constexpr int kMaxKept = 100;
    int error = 0;
    for (int n = 1; n <= kMaxKept; ++n) {
        std::string aside = path_ + ".damaged" + (n == 1 ? "" : "." + std::to_string(n));
        bool moved = ::link(path_.c_str(), aside.c_str()) == 0 && ::unlink(path_.c_str()) == 0;
        if (!moved && errno == EEXIST) continue;
        if (!moved && (errno == EPERM || errno == ENOTSUP || errno == EXDEV) &&
            !FileUtils::exists(aside))
            moved = std::rename(path_.c_str(), aside.c_str()) == 0;
        if (moved) {
            logInfo("key-value store damaged, moved aside to " + aside);
            return;
        }
        // Only a taken name is worth another round. Other errors end the search, so an `error` of
        // 0 after the loop means that every name was in use.
        error = errno;
        break;
    }
    logInfo("key-value store " + path_ + " damaged and could not be moved aside (" +
            (error ? std::strerror(error) : "too many kept") + "): starting with defaults");
}

// The map is sorted by key, so equal entries give the same text. The checksum is taken last, over
// the header and all entry lines, which is the same stretch parse cuts off again.
std::string KeyValueStore::serialize(const std::map<std::string, Value>& entries) {
    std::string body = std::string(kHeader) + "\n";
    char number[64];
    for (const auto& [key, value] : entries) {
        if (const bool* b = std::get_if<bool>(&value)) {
            body += "b\t" + escape(key) + "\t" + (*b ? "1" : "0") + "\n";
        } else if (const int* i = std::get_if<int>(&value)) {
            std::snprintf(number, sizeof number, "%d", *i);
            body += "i\t" + escape(key) + "\t" + number + "\n";
        } else if (const float* f = std::get_if<float>(&value)) {
            // Nine significant digits are enough for a finite float to read back exactly; 0.1f is
            // written as 0.100000001.
            std::snprintf(number, sizeof number, "%.9g", static_cast<double>(*f));
            body += "f\t" + escape(key) + "\t" + number + "\n";
        } else {
            body += "s\t" + escape(key) + "\t" + escape(std::get<std::string>(value)) + "\n";
        }
    }
    char tail[64];
    std::snprintf(tail, sizeof tail, "end\t%zu\t%08" PRIx32 "\n", entries.size(), crc32(body));
    return body + tail;
}

std::optional<std::map<std::string, KeyValueStore::Value>> KeyValueStore::parse(
    const std::string& text) {
    // The end line is the last line; everything before it is what the checksum covers.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    // Starts the search before the final newline to find the one ahead of the end line. For
    // "H\nend\n", size 6, that is position 1: the body is "H\n" and the end line takes 6 - 1 - 2 =
    // 3 characters.
    size_t lastStart = text.rfind('\n', text.size() - 2);
    if (lastStart == std::string::npos) return std::nullopt;
    std::string body = text.substr(0, lastStart + 1);
    std::string endLine = text.substr(lastStart + 1, text.size() - lastStart - 2);
    auto endParts = splitTabs(endLine);
    if (endParts.size() != 3 || endParts[0] != "end") return std::nullopt;
    char crcText[16];
    std::snprintf(crcText, sizeof crcText, "%08" PRIx32, crc32(body));
    if (endParts[2] != crcText) return std::nullopt;

    std::istringstream in(body);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    std::map<std::string, Value> entries;
    while (std::getline(in, line)) {
        auto parts = splitTabs(line);
        if (parts.size() != 3 || parts[0].size() != 1) return std::nullopt;
        auto key = unescape(parts[1]);
        if (!key) return std::nullopt;
        switch (parts[0][0]) {
            case 'b':
                if (parts[2] != "0" && parts[2] != "1") return std::nullopt;
                entries[*key] = parts[2] == "1";
                break;
            case 'i': {
                int v;
                if (!parseInt(parts[2], v)) return std::nullopt;
                entries[*key] = v;
                break;
            }
            case 'f': {
                float v;
                if (!parseFloat(parts[2], v)) return std::nullopt;
                entries[*key] = v;
                break;
            }
            case 's': {
                auto v = unescape(parts[2]);
                if (!v) return std::nullopt;
                entries[*key] = *v;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    // Repeated keys overwrite one another in the map, so a text that counts three entries but has
    // one key twice holds two and is refused. A negative count becomes huge in the cast and fails
    // as well.
    int count;
    if (!parseInt(endParts[1], count) || static_cast<size_t>(count) != entries.size())
        return std::nullopt;
    return entries;
}

bool KeyValueStore::flush() {
    // A store without a path has nowhere to write, so its changes count as saved at once.
    if (!dirty_ || path_.empty()) {
        dirty_ = false;
        return true;
    }
    if (write()) {
        if (failures_ > 0) logInfo("key-value store " + path_ + " written again");
        failures_ = 0;
        stepsToRetry_ = 0;
        dirty_ = false;
        return true;
    }
    // Saved first, as the logging below may change errno.
    int error = errno;
    if (failures_ == 0)
        logInfo("key-value store " + path_ + " cannot be written (" + std::strerror(error) +
                "): settings are kept for this run and the write is retried");
    ++failures_;
    // `failures_` has already been raised, so the first failure skips 1 << 1 = 2 per-step flushes,
    // the third 8 and the eleventh 2048. From the twelfth on the limit applies, which also keeps
    // the shift small.
    stepsToRetry_ = failures_ >= 12 ? kMaxRetrySteps : std::min(kMaxRetrySteps, 1 << failures_);
    return false;
}

// Counts down one call at a time. A direct flush() ignores the countdown and clears it when its
// write succeeds.
void KeyValueStore::flushWhenDue() {
    if (stepsToRetry_ > 0) {
        --stepsToRetry_;
        return;
    }
    flush();
}

// Temporary file, sync, rename; false with errno set when any of it fails.
bool KeyValueStore::write() {
    std::string data = serialize(entries_);
    std::string temp = path_ + ".tmp";
    // O_TRUNC clears what an interrupted run may have left; O_NOFOLLOW fails on a symbolic link at
    // that name instead of writing through it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    // The data must reach the disk before the rename; otherwise a crash could leave the store's
    // name on an incomplete file.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Kept because the close and unlink below may change errno, which flush reports.
    int error = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    // Make the rename itself durable.
    std::string dir = FileUtils::directoryOf(path_);
    // A failure from here on is ignored, since the new file is already in place under its name.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// The observer runs before the entry changes, so reading the key from it still gives the old
// value. Equality includes the type: storing the int 1 over the bool true is a change and marks
// the store dirty.
void KeyValueStore::set(const std::string& key, Value v) {
    if (observer_) observer_(key);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second == v) return;
    entries_[key] = std::move(v);
    dirty_ = true;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    set(key, value);
}
void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    set(key, value);
}
void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    set(key, value);
}
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, value);
}

// Deleting an absent key does not mark the store dirty, and the observer is not told of deletions.
void KeyValueStore::deleteValueForKey(const std::string& key) {
    if (entries_.erase(key)) dirty_ = true;
}

// Reads convert between the number types, so a key read with another type than it was written
// with still gives its value (a bool reads as 0 or 1).
bool KeyValueStore::getBoolForKey(const std::string& key, bool fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    if (auto* f = std::get_if<float>(&v)) return *f != 0;
    // Among strings only the exact text "true" counts; "1" reads as false.
    return std::get<std::string>(v) == "true";
}

int KeyValueStore::getIntegerForKey(const std::string& key, int fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    int out = fallback;
    // Text converts only if all of it is a whole number: "12" reads as 12, "12a" gives the
    // fallback.
    return parseInt(std::get<std::string>(v), out) ? out : fallback;
}

float KeyValueStore::getFloatForKey(const std::string& key, float fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    const Value& v = it->second;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
    // Integers beyond 2^24 may be rounded: 16777217 reads as 16777216.
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&v)) return *f;
    float out = fallback;
    return parseFloat(std::get<std::string>(v), out) ? out : fallback;
}

std::string KeyValueStore::getStringForKey(const std::string& key,
                                           const std::string& fallback) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    // Numbers and bools are not turned into text; asking for a string there gives the fallback.
    return fallback;
}

}  // namespace tc
