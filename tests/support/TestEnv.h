#pragma once
// Scoped fixtures shared by the suites: a manual clock installed as the process clock, a real
// clock a test can move forward, a capture of the platform log, and a temporary folder (optionally the working directory).

#include <atomic>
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

// The real clock plus the time a test has skipped, installed as the process clock. For tests on
// live sockets, whose transport keeps real time, that must get past a long deadline of the
// client's at once. The skip is atomic: log lines on other threads read the clock too.
class SkippableRealClockScope final : public platform::Clock {
 public:
  SkippableRealClockScope() { platform::SetCurrentClock(this); }
  ~SkippableRealClockScope() override { platform::SetCurrentClock(nullptr); }
  SkippableRealClockScope(const SkippableRealClockScope&) = delete;
  SkippableRealClockScope& operator=(const SkippableRealClockScope&) = delete;

  platform::DateTime UtcNow() const override { return real_.UtcNow().AddSeconds(skipped_.load()); }
  double MonotonicSeconds() const override { return real_.MonotonicSeconds() + skipped_.load(); }
  // Both readings jump forward by `seconds`.
  void Skip(double seconds) { skipped_.store(skipped_.load() + seconds); }

 private:
  platform::RealClock real_;
  std::atomic<double> skipped_{0.0};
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
