#include "platform/core/PlatformLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace platform {
namespace {
std::mutex g_mutex;
LogSink g_sink;
}  // namespace

const char* LogLevelName(LogLevel level) { return EnumNameOr(level, "?").data(); }

void PlatformLog(LogLevel level, std::string_view text) {
  std::lock_guard lock(g_mutex);
  if (g_sink) {
    g_sink(level, text);
    return;
  }
  const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
  std::string line(tag);
  line.append(text);
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void SetPlatformLogSink(LogSink sink) {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(sink);
}

}  // namespace platform
