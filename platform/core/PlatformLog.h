#pragma once
// The platform's own log: where StandardLogger lines end up. Writes to standard error by
// default; a sink can be installed (tests capture lines, the window back end may mirror them).
// May be called from any thread.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

namespace platform {

#define ZIRE_LOG_LEVELS(X) X(Info, 0, "info") X(Warning, 1, "warning") X(Error, 2, "error")
enum class LogLevel { ZIRE_LOG_LEVELS(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE_AS(LogLevel, ZIRE_LOG_LEVELS)

// "info", "warning", "error"; "?" for a number that names no level.

const char* LogLevelName(LogLevel level);

void PlatformLog(LogLevel level, std::string_view text);

// Bytes from outside (a peer, a file) as a log line may quote them: printable ASCII as it
// stands, a backslash doubled, every other byte as \xNN, so a peer can neither break a line
// nor write raw bytes into the log; at most `maxBytes` of them, then "... (N bytes)" with the
// whole length.
inline constexpr size_t kOutsideBytesShown = 64;
std::string EscapeForLog(std::string_view bytes, size_t maxBytes = kOutsideBytesShown);

using LogSink = std::function<void(LogLevel, std::string_view)>;
// Installs a sink in place of standard error; an empty function restores the default.
void SetPlatformLogSink(LogSink sink);

}  // namespace platform
