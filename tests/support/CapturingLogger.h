#pragma once
// An ILogger that keeps every line (without the time-stamped prefix) for assertions. One logger
// may be shared by servers that log from threads of their own (the home test server's accept
// thread beside the game server on the main thread): writes and the queries below take a lock.
// `lines` itself is for tests whose logging all happens on the test's thread.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundation/logging/Logging.h"
#include "platform/core/EnumNames.h"

namespace testsupport {

#define ZIRE_CAPTURED_LEVELS(X) \
  X(Info, 0, "info") X(Verbose, 1, "verbose") X(Warning, 2, "warning") X(Error, 3, "error") X(Exception, 4, "exception")
enum class Level { ZIRE_CAPTURED_LEVELS(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE_AS(Level, ZIRE_CAPTURED_LEVELS)

struct LogLine {
  Level level;
  std::string text;
};

class CapturingLogger : public ILogger {
 public:
  std::vector<LogLine> lines;
  std::string prefix;

  CapturingLogger() = default;
  // Handed back from helpers that log into a fresh one; not while another thread logs into it.
  CapturingLogger(CapturingLogger&& other) noexcept : lines(std::move(other.lines)), prefix(std::move(other.prefix)) {}

  std::string TimeStampedLoggingPrefix() const override {
    std::lock_guard lock(mutex_);
    return prefix;
  }
  ILogger& Init(std::string_view p) override { return ChangePrefix(p); }
  ILogger& ChangePrefix(std::string_view p) override {
    std::lock_guard lock(mutex_);
    prefix = p;
    return *this;
  }
  void Log(std::string_view m) override { Add(Level::Info, m); }
  void LogVerbose(std::string_view m) override { Add(Level::Verbose, m); }
  void LogWarning(std::string_view m) override { Add(Level::Warning, m); }
  void LogError(std::string_view m) override { Add(Level::Error, m); }
  void LogException(const std::exception& e) override { Add(Level::Exception, e.what()); }

  bool Has(Level level, std::string_view text) const;
  bool HasPrefix(Level level, std::string_view start) const;  // a line of that level starting so
  size_t Count(Level level) const;
  void Clear() {
    std::lock_guard lock(mutex_);
    lines.clear();
  }
  // All lines, one per row, for failure messages.
  std::string Dump() const;

 private:
  void Add(Level level, std::string_view m) {
    std::lock_guard lock(mutex_);
    lines.push_back({level, std::string(m)});
  }
  mutable std::mutex mutex_;
};

}  // namespace testsupport
