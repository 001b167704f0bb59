// tinycrew: the game in a window, or headless for scripts, replays and content checks (see
// Run.h for what a run does and its exit codes).
#include <string>
#include <vector>

#include "app/Run.h"
#include "engine/base/TempDir.h"

int main(int argc, char** argv) {
    // A headless run's fresh data folder goes even when the run is stopped from outside. (Only
    // here: inside a Java host the VM owns those signals.)
    tc::TempDir::removeOnTermination();
    return tc::app::runTinycrew(std::vector<std::string>(argv + 1, argv + argc));
}
