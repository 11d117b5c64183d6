#pragma once
// The real clock plus the time a test has skipped, installed as the process clock for its
// scope. For tests on live sockets, whose transport keeps real time, that must get past a long
// deadline of the client's at once. The skip is atomic: log lines on other threads read the
// clock too.

#include <atomic>

#include "platform/core/Clock.h"

namespace testsupport {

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

}  // namespace testsupport
