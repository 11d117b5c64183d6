/*
 * Writes each log line to an installed sink or, without one, to standard error, and turns foreign
 * bytes into printable ASCII.
 */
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
  // Held while the sink runs, so sink calls never overlap; a sink must not call back into this
  // log, because std::mutex is not recursive.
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

std::string EscapeForLog(std::string_view bytes, size_t maxBytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string_view shown = bytes.substr(0, maxBytes);
  std::string out;
  out.reserve(shown.size() + 16);
  for (const char c : shown) {
    // Without the cast a byte above 0x7F could be negative and index outside kHex; 0xE9 becomes
    // \xE9 through kHex[14] and kHex[9].
    const auto b = static_cast<unsigned char>(c);
    if (b == '\\') {
      out += "\\\\";
    } else if (b >= 0x20 && b < 0x7F) {
      out.push_back(c);
    } else {
      out += "\\x";
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 0xF]);
    }
  }
  if (bytes.size() > shown.size()) out += "... (" + std::to_string(bytes.size()) + " bytes)";
  return out;
}

void SetPlatformLogSink(LogSink sink) {
  std::lock_guard lock(g_mutex);
  g_sink = std::move(sink);
}

}  // namespace platform
