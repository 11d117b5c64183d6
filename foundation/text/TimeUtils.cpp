/*
 * Turns second counts into countdown text and does small date arithmetic on platform ticks. Both
 * formatters first clamp a negative count to 0, then split it into units: one prints hours,
 * minutes and seconds, the other only two adjacent units chosen by the size of the input. Nothing
 * is kept between calls; only the epoch time reads the process clock.
 */
#include "foundation/text/TimeUtils.h"

namespace {

std::string TwoDigits(int32_t value) {
  std::string text = std::to_string(value);
  // Pads only: 5 gives "05", while 100 hours stay "100".
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

}  // namespace

std::string TimeUtils::ConvertToHMS(int32_t seconds, bool showAbbreviations, bool showLeadingZeros) {
  if (seconds < 0) seconds = 0;
  const int32_t h = seconds / SECONDS_IN_HOUR;
  const int32_t m = (seconds % SECONDS_IN_HOUR) / SECONDS_IN_MINUTE;
  const int32_t s = seconds % SECONDS_IN_MINUTE;

  if (!showAbbreviations) {
    if (showLeadingZeros) return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
  }
  std::string text;
  if (showLeadingZeros) {
    // Zero units are dropped from the left only, so 3605 gives "01h, 00m, 5s"; the seconds are not
    // padded here.
    if (h != 0) text += TwoDigits(h) + "h, ";
    if (h != 0 || m != 0) text += TwoDigits(m) + "m, ";
    return text + std::to_string(s) + "s";
  }
  // Here a zero unit is dropped wherever it stands, so 3605 gives "1h:5s".
  if (h != 0) text += std::to_string(h) + "h:";
  if (m != 0) text += std::to_string(m) + "m:";
  text += std::to_string(s);
  // Under a minute the number stands alone: 45 gives "45", 65 gives "1m:5s".
  if (seconds >= SECONDS_IN_MINUTE) text += "s";
  return text;
}

std::string TimeUtils::ConvertToDHMSwLargestTwoElements(int32_t secondsRemaining, bool showAbbreviations,
                                                       bool smallAbbreviations) {
  const int32_t input = secondsRemaining < 0 ? 0 : secondsRemaining;
  // Take whole units only while more than one unit is left, so an exact multiple keeps a full
  // unit below (86400 s is 23 h 59 m 60 s), which the carry step then rounds up again.
  int32_t r = input;
  auto take = [&r](int32_t unit) {
    const int32_t count = r > 0 ? (r - 1) / unit : 0;
    r -= count * unit;
    return count;
  };
  int32_t days = take(SECONDS_IN_DAY);
  int32_t hours = take(SECONDS_IN_HOUR);
  int32_t minutes = take(SECONDS_IN_MINUTE);
  int32_t secs = r;
  // The carry must run from seconds up to days, since each step can fill the next unit: 3600
  // arrives as 59 m 60 s, becomes 60 m, then 1 h 0 m.
  if (secs == 60) {
    secs = 0;
    ++minutes;
  }
  if (minutes == 60) {
    minutes = 0;
    ++hours;
  }
  if (hours == 24) {
    hours = 0;
    ++days;
  }

  int32_t first = 0;
  int32_t second = 0;
  const char* firstUnit = "";
  const char* secondUnit = "";
  bool single = false;
  // The unclamped carry is already done, so the input's range and the carried fields agree: 86400
  // picks days and hours and gives "1d 0h".
  if (input >= SECONDS_IN_DAY) {
    first = days, second = hours, firstUnit = "d", secondUnit = "h";
  } else if (input >= SECONDS_IN_HOUR) {
    first = hours, second = minutes, firstUnit = "h", secondUnit = "m";
  } else if (input < SECONDS_IN_MINUTE) {
    first = 0, second = secs, firstUnit = "", secondUnit = "s", single = true;
  } else {
    first = minutes, second = secs, firstUnit = "m", secondUnit = "s";
  }

  // Only the second number is padded. Under a minute the first is 0, so 45 gives "0:45".
  if (!showAbbreviations) return std::to_string(first) + ":" + TwoDigits(second);
  auto unit = [smallAbbreviations](const char* letter) {
    return smallAbbreviations ? std::string("<size=60%>") + letter + "</size>" : std::string(letter);
  };
  if (single) return std::to_string(second) + unit(secondUnit);
  return std::to_string(first) + unit(firstUnit) + " " + std::to_string(second) + unit(secondUnit);
}

double TimeUtils::GetEpochElapsedTime() {
  const int64_t ticks = platform::CurrentClock().UtcNow().Ticks - platform::UnixEpochTicks;
  // The subtraction stays in whole ticks, and dividing as double keeps fractions of a millisecond.
  return static_cast<double>(ticks) / static_cast<double>(platform::TicksPerMillisecond);
}

platform::DateTime TimeUtils::GetFirstDayOfYear(platform::DateTime date) { return platform::DateTime::FromDate(date.Year(), 1, 1); }

bool TimeUtils::CheckSevenDaysPassed(platform::DateTime start, platform::DateTime end) {
  // Measures elapsed ticks, not calendar dates: exactly seven days counts, and an end before the
  // start gives false.
  return end.Ticks - start.Ticks >= 7 * platform::TicksPerDay;
}
