// tinycrew: the game in a window, or headless for scripts, replays and content checks (see
// Run.h for what a run does and its exit codes).
#include <string>
#include <vector>

#include "app/Run.h"

int main(int argc, char** argv) {
    return tc::app::runTinycrew(std::vector<std::string>(argv + 1, argv + argc));
}
