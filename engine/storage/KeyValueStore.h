// The game's small persistent store of typed entries (bool, int, float, string).
//
// A key that was never written reads as false, 0, 0.0 or "" (or the default the caller gives).
// Writes mark the store dirty; the director flushes it at the end of every step, and flush()
// does it at once. A flush writes a temporary file beside the store, syncs it and renames it
// over the store, so a crash at any moment leaves either the old or the new file.
//
// File format (text, one entry a line, fields separated by a tab, tabs/newlines/backslashes in
// keys and strings escaped as \t \n \\):
//   tinycrew-store 1
//   b <key> 0|1        i <key> <int>        f <key> <float>        s <key> <text>
//   end <number of entries> <crc32 of everything before this line, 8 hex digits>
// A file that does not parse, or whose last line does not match, is damaged: it is moved aside
// to "<file>.damaged" (or "<file>.damaged.2", ".3" ... when earlier ones are there, so none is
// overwritten) and the store starts empty. Anything that is not a regular file of at most
// kMaxFileBytes in the store's place (a folder, a pipe, a device) is not read: the store starts
// empty and says so in one line.
//
// A write that fails (a read-only or full disk) keeps the entries in memory; it is reported in
// one line when it first fails, and the per-step flush retries it after 1, 2, 4 ... steps, at
// most kMaxRetrySteps apart, so a full disk is not hammered every step.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace tc {

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // An empty path keeps the store in memory only. Loads the file if there is one.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();

    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    float getFloatForKey(const std::string& key, float fallback = 0.0f) const;
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key) const { return entries_.count(key) != 0; }

    static constexpr size_t kMaxFileBytes = size_t(4) << 20;
    static constexpr int kMaxRetrySteps = 3600;

    // Writes the file now if anything changed; false when it could not be written.
    bool flush();
    // The director's flush at the end of a step: as flush(), but after a failed write it
    // waits out the back-off before trying again.
    void flushWhenDue();
    // Failed writes since the last one that worked (0 while writes work).
    int failedWrites() const { return failures_; }
    bool isDirty() const { return dirty_; }
    const std::string& path() const { return path_; }
    const std::map<std::string, Value>& entries() const { return entries_; }
    // True when the file found at start was damaged and set aside.
    bool wasReset() const { return reset_; }

    // Called with the key of every write (even one that stores the value already there), in
    // order; for logs and tests.
    void setWriteObserver(std::function<void(const std::string&)> observer) {
        observer_ = std::move(observer);
    }

    // The file's text for a set of entries, and the entries of a text (nothing when damaged).
    static std::string serialize(const std::map<std::string, Value>& entries);
    static std::optional<std::map<std::string, Value>> parse(const std::string& text);

private:
    void load();
    void setAside();
    bool write();
    void set(const std::string& key, Value v);

    std::string path_;
    std::map<std::string, Value> entries_;
    bool dirty_ = false;
    bool reset_ = false;
    int failures_ = 0;      // failed writes in a row
    int stepsToRetry_ = 0;  // per-step flushes to skip before the next try
    std::function<void(const std::string&)> observer_;
};

}  // namespace tc
