#pragma once
// The platform's own log: where StandardLogger lines end up. Writes to standard error by
// default; a sink can be installed (tests capture lines, the window back end may mirror them).
// May be called from any thread.

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

void PlatformLog(LogLevel level, std::string_view text);

using LogSink = std::function<void(LogLevel, std::string_view)>;
// Installs a sink in place of standard error; an empty function restores the default.
void SetPlatformLogSink(LogSink sink);

}  // namespace platform
