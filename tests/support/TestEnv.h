#pragma once
// Scoped fixtures shared by the suites: a manual clock installed as the process clock, a
// capture of the platform log, and a temporary folder (optionally the working directory).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"

namespace testsupport {

class ManualClockScope {
 public:
  explicit ManualClockScope(platform::DateTime start = platform::DateTime::FromDate(2026, 1, 1)) : clock(start) {
    platform::SetCurrentClock(&clock);
  }
  ~ManualClockScope() { platform::SetCurrentClock(nullptr); }
  ManualClockScope(const ManualClockScope&) = delete;
  ManualClockScope& operator=(const ManualClockScope&) = delete;

  platform::ManualClock clock;
};

struct PlatformLogLine {
  platform::LogLevel level;
  std::string text;
};

class PlatformLogCapture {
 public:
  PlatformLogCapture();
  ~PlatformLogCapture();
  PlatformLogCapture(const PlatformLogCapture&) = delete;
  PlatformLogCapture& operator=(const PlatformLogCapture&) = delete;

  std::vector<PlatformLogLine> lines;
};

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Makes a fresh temporary folder the working directory for the scope.
class TempWorkingDir {
 public:
  TempWorkingDir();
  ~TempWorkingDir();
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};

std::string ReadFile(const std::filesystem::path& path);

}  // namespace testsupport
