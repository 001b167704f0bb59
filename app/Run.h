// One run of the tinycrew program from its command line: the content check, a script or replay
// on the fixed clock, or play. The executable's main() and the device library's start entry
// both come here, so that the game starts the same way whoever hosts it. Exit codes: 0
// success, 1 a failed script, check or start, 2 a command line that cannot be used.
#pragma once

#include <string>
#include <vector>

#include "app/Session.h"

namespace tc::app {

// `args` without the program name; `host` (may be empty) makes the host the game calls.
int runTinycrew(const std::vector<std::string>& args, const Session::HostMaker& host = {});

}  // namespace tc::app
