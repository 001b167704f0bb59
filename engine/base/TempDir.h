// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Headless runs keep their store in one, tests their made-up content.
#pragma once

#include <string>

namespace tc {

class TempDir {
public:
    // `prefix` starts the folder's name ("tinycrew" gives /tmp/tinycrew-Ab12Cd). path() is ""
    // when no folder could be made.
    explicit TempDir(const std::string& prefix = "tinycrew");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // A file in the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // From now on, temporary folders made afterwards are also removed when the process is ended
    // by SIGTERM or SIGINT (the process then ends as the signal would have ended it). For
    // programs, not for tests: it replaces the handlers of those two signals while a folder is
    // alive.
    static void removeOnTermination();

private:
    std::string path_;
    int slot_ = -1;  // its place in the list the signal handler removes
};

}  // namespace tc
