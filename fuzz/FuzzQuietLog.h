#pragma once
// Readers log what they refuse; a fuzz run keeps those lines off its output.

#include <string_view>

#include "platform/core/PlatformLog.h"

namespace fuzzlog {

// Drops every platform log line from the first call on (later calls do nothing).
inline void Quiet() {
  static const bool quiet = [] {
    platform::SetPlatformLogSink([](platform::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
}

}  // namespace fuzzlog
