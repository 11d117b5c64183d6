#pragma once
// An ILogger that keeps every line (without the time-stamped prefix) for assertions.

#include <string>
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

  std::string TimeStampedLoggingPrefix() const override { return prefix; }
  ILogger& Init(std::string_view p) override {
    prefix = p;
    return *this;
  }
  ILogger& ChangePrefix(std::string_view p) override {
    prefix = p;
    return *this;
  }
  void Log(std::string_view m) override { lines.push_back({Level::Info, std::string(m)}); }
  void LogVerbose(std::string_view m) override { lines.push_back({Level::Verbose, std::string(m)}); }
  void LogWarning(std::string_view m) override { lines.push_back({Level::Warning, std::string(m)}); }
  void LogError(std::string_view m) override { lines.push_back({Level::Error, std::string(m)}); }
  void LogException(const std::exception& e) override { lines.push_back({Level::Exception, e.what()}); }

  bool Has(Level level, std::string_view text) const;
  bool HasPrefix(Level level, std::string_view start) const;  // a line of that level starting so
  size_t Count(Level level) const;
  void Clear() { lines.clear(); }
  // All lines, one per row, for failure messages.
  std::string Dump() const;
};

}  // namespace testsupport
