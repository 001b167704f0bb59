// Temporary folders; see TempDir.h.
//
// Removal on a signal: the handler may only make async-signal-safe calls, so the folders it
// removes are kept in a fixed table of plain character arrays, and it walks them with openat,
// getdents64 and unlinkat instead of the standard library.
#include "engine/base/TempDir.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tc {

namespace {

// Creates uniquely named folders and removes them in the destructor or, when asked, in a signal
// handler. The two ways meet in gSlots: the constructor enters its path there, the destructor
// frees the entry, and the handler removes whatever is still marked used. removeOnTermination()
// must run before a folder is made, because registration happens only in the constructor.
constexpr int kSlots = 8;
constexpr int kMaxDepth = 8;
constexpr size_t kPathBytes = 4096;

// The path may be read only while `used` is true.
struct Slot {
    std::atomic<bool> used{false};
    char path[kPathBytes];
};
Slot gSlots[kSlots];
std::atomic<bool> gRemoveOnTermination{false};

// The kernel's directory entry layout for getdents64.
struct DirEntry64 {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    // First byte of a null-terminated name that runs on past the struct; reclen, not sizeof, gives
    // the step to the next entry.
    char name[1];
};

// Empties a folder through its descriptor, then removes it. Depth starts at 0 and is followed to
// kMaxDepth, so anything more than 8 folder levels below the top stays, as do the folders above
// it, since they are not empty.
void removeTree(int parent, const char* name, int depth) {
    int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        alignas(8) char buffer[4096];
        for (;;) {
            long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (n <= 0) break;
            for (long at = 0; at < n;) {
                const auto* e = reinterpret_cast<const DirEntry64*>(buffer + at);
                at += e->reclen;
                if (std::strcmp(e->name, ".") == 0 || std::strcmp(e->name, "..") == 0) continue;
                // A plain unlink removes files and links but fails on a folder, and that failure
                // is what leads to the recursion.
                if (::unlinkat(fd, e->name, 0) != 0 && depth < kMaxDepth)
                    removeTree(fd, e->name, depth + 1);
            }
        }
        ::close(fd);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

extern "C" void removeAndEnd(int signal) {
    for (Slot& slot : gSlots)
        if (slot.used.load()) removeTree(AT_FDCWD, slot.path, 0);
    // With the default action back, the raised signal ends the process as if no handler had been
    // set. It is blocked while the handler runs and so takes effect on return.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int registerFolder(const std::string& path) {
    // A path of exactly kPathBytes is refused too, as the terminating null needs a byte.
    if (!gRemoveOnTermination.load() || path.size() >= kPathBytes) return -1;
    static bool handlersSet = false;
    if (!handlersSet) {
        struct sigaction action {};
        action.sa_handler = removeAndEnd;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGINT, &action, nullptr);
        handlersSet = true;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (gSlots[i].used.load()) continue;
        std::memcpy(gSlots[i].path, path.c_str(), path.size() + 1);
        // Set only after the copy, so the handler cannot find a used slot with half a path.
        gSlots[i].used.store(true);
        return i;
    }
    // With all slots taken the folder still works, but only its destructor removes it.
    return -1;
}

}  // namespace

void TempDir::removeOnTermination() {
    gRemoveOnTermination.store(true);
}

TempDir::TempDir(const std::string& prefix) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    // The path is made absolute so that it still names the folder if the working directory changes
    // later.
    std::string pattern = (std::filesystem::absolute(base, ec) / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) path_ = buf.data();
    if (!path_.empty()) slot_ = registerFolder(path_);
}

TempDir::~TempDir() {
    // Freed before the removal below, so the handler does not walk a tree that is already being
    // taken apart.
    if (slot_ >= 0) gSlots[slot_].used.store(false);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace tc
