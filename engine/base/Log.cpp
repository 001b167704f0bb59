// The engine's log; see Log.h.
#include "engine/base/Log.h"

#include <cstdio>

namespace tc {

namespace {
// Sends log lines to one process-wide sink, or to standard error while none is set. The verbose
// flag is tested before write(), so a sink gets no Verbose line from logVerbose() while it is off.
bool gVerbose = false;
LogSink gSink;

void write(LogLevel level, const std::string& line) {
    if (gSink) {
        gSink(level, line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

void logInfo(const std::string& line) {
    write(LogLevel::Info, line);
}

void logVerbose(const std::string& line) {
    if (gVerbose) write(LogLevel::Verbose, line);
}

void setVerboseLogging(bool on) {
    gVerbose = on;
}
bool verboseLogging() {
    return gVerbose;
}
void setLogSink(LogSink sink) {
    gSink = std::move(sink);
}

}  // namespace tc
