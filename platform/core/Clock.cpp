/*
 * Converts between tick counts and calendar dates, and supplies the current time through a
 * replaceable clock. Ticks count 100-nanosecond units from 0001-01-01, while the calendar helpers
 * count days from 1970-01-01, so kEpochDays is added or subtracted wherever the two meet.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cstdio>

namespace platform {
namespace {

// Days since 0001-01-01 for a civil date, and back (H. Hinnant's algorithms, shifted from
// the Unix epoch to year 1).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years start in March here, which puts the leap day last. 1970-01-01 becomes year 1969, era 4,
  // yoe 369, doy 306 and doe 135080, which gives day 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;  // days since 1970-01-01
}

constexpr int64_t kEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01

struct Civil {
  int64_t y;
  unsigned m, d;
};

constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Removes the leap days before dividing by 365. For day 0, doe 135080 gives (135080 - 92 + 3 -
  // 0) / 365 = 369.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  // January and February belong to the next calendar year, undoing the March start.
  return {y + (m <= 2), m, d};
}

Civil ToCivil(int64_t ticks) { return CivilFromDays(ticks / TicksPerDay - kEpochDays); }

RealClock g_realClock;
// Not owned: an installed clock must stay alive until it is replaced.
Clock* g_current = &g_realClock;

}  // namespace

int DateTime::Year() const { return static_cast<int>(ToCivil(Ticks).y); }
int DateTime::Month() const { return static_cast<int>(ToCivil(Ticks).m); }
int DateTime::Day() const { return static_cast<int>(ToCivil(Ticks).d); }

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // Nothing is range-checked; excess carries over, so hour 24 is midnight of the next day.
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  return DateTime{days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond +
                  millisecond * TicksPerMillisecond};
}

std::string DateTime::FormatLogTime() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d:%03d", Hour(), Minute(), Second(), Millisecond());
  return buf;
}

DateTime RealClock::UtcNow() const {
  using namespace std::chrono;
  const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // One tick is 100 ns, so any remainder below that is dropped.
  return DateTime{UnixEpochTicks + ns / 100};
}

double RealClock::MonotonicSeconds() const {
  using namespace std::chrono;
  // The steady clock's origin is unspecified, so only differences between two readings mean
  // anything; changes to the system time do not affect them.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock& CurrentClock() { return *g_current; }
void SetCurrentClock(Clock* clock) { g_current = clock ? clock : &g_realClock; }

}  // namespace platform
