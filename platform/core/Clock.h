#pragma once
// Time for the whole client: UTC "now" as 100 ns ticks since 0001-01-01 00:00 (the unit the
// game protocol carries), and a monotonic seconds counter for frame timing. Code asks the
// process-wide clock; tests install a ManualClock so timers run instantly and deterministically.

#include <cstdint>
#include <string>

namespace platform {

constexpr int64_t TicksPerMillisecond = 10'000;
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
// Ticks of 1970-01-01 00:00 UTC.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
// Ticks of 9999-12-31 23:59:59.9999999, the largest representable date and time.
constexpr int64_t MaxDateTimeTicks = 3'155'378'975'999'999'999;

// A UTC date and time in ticks. Plain value; no time zones anywhere in the client.
struct DateTime {
  int64_t Ticks = 0;

  static constexpr DateTime FromTicks(int64_t ticks) { return DateTime{ticks}; }
  static DateTime FromUnixMilliseconds(int64_t ms) { return DateTime{UnixEpochTicks + ms * TicksPerMillisecond}; }
  int64_t ToUnixMilliseconds() const { return (Ticks - UnixEpochTicks) / TicksPerMillisecond; }

  int Hour() const { return static_cast<int>((Ticks % TicksPerDay) / (3600 * TicksPerSecond)); }
  int Minute() const { return static_cast<int>((Ticks % (3600 * TicksPerSecond)) / (60 * TicksPerSecond)); }
  int Second() const { return static_cast<int>((Ticks % (60 * TicksPerSecond)) / TicksPerSecond); }
  int Millisecond() const { return static_cast<int>((Ticks % TicksPerSecond) / TicksPerMillisecond); }
  // Civil calendar date (proleptic Gregorian).
  int Year() const;
  int Month() const;
  int Day() const;
  static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  DateTime AddSeconds(double seconds) const { return DateTime{Ticks + static_cast<int64_t>(seconds * TicksPerSecond)}; }
  double SecondsSince(DateTime earlier) const { return static_cast<double>(Ticks - earlier.Ticks) / TicksPerSecond; }

  // "HH:mm:ss:fff", the time-stamp form of the log lines.
  std::string FormatLogTime() const;

  friend constexpr bool operator==(DateTime, DateTime) = default;
  friend constexpr auto operator<=>(DateTime, DateTime) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  // Seconds on a steady counter with an arbitrary origin.
  virtual double MonotonicSeconds() const = 0;
};

class RealClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  double MonotonicSeconds() const override;
};

// A clock that moves only when told to. Both readings advance together.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start = DateTime::FromDate(2026, 1, 1)) : now_(start) {}
  DateTime UtcNow() const override { return now_; }
  double MonotonicSeconds() const override { return monotonic_; }
  void Advance(double seconds) {
    now_ = now_.AddSeconds(seconds);
    monotonic_ += seconds;
  }
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_;
  double monotonic_ = 0.0;
};

// The process-wide clock: a RealClock unless a test installed another. The installed clock
// must outlive its use; passing nullptr restores the real one.
Clock& CurrentClock();
void SetCurrentClock(Clock* clock);

}  // namespace platform
