// The engine's log: a few lines the game writes on purpose (start-up, orientation) and, with
// verbose logging on, reports about missing or broken content. Output goes to a sink that tests
// and the executable may replace; by default it is standard error.
#pragma once

#include <functional>
#include <string>

namespace tc {

enum class LogLevel { Info, Verbose };

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Lines at Info level are always written; Verbose lines only while verbose logging is on.
void logInfo(const std::string& line);
void logVerbose(const std::string& line);

void setVerboseLogging(bool on);
bool verboseLogging();

// Replaces the sink; an empty function restores the default (standard error).
void setLogSink(LogSink sink);

}  // namespace tc
