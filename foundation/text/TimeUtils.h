#pragma once
// Countdown texts for the timer panels (cauldron, ranked queue, suspension and deletion
// notices) and a few date operations, on the process clock.

#include <cstdint>
#include <string>

#include "platform/core/Clock.h"

class TimeUtils {
 public:
  TimeUtils() = delete;

  static constexpr int32_t SECONDS_IN_DAY = 86400;
  static constexpr int32_t SECONDS_IN_HOUR = 3600;
  static constexpr int32_t SECONDS_IN_MINUTE = 60;
  static constexpr int32_t MINUTES_IN_HOUR = 60;
  static constexpr int32_t HOURS_IN_DAY = 24;
  static constexpr int32_t SECONDS_IN_23_HOURS = 82800;

  // Hours, minutes and seconds of a number of seconds: "01:06:40" or "1:6:40" without
  // abbreviations (with or without leading zeros); "01h, 06m, 40s" or "1h:6m:40s" with them.
  // A negative number counts as 0.
  static std::string ConvertToHMS(int32_t seconds, bool showAbbreviations = true, bool showLeadingZeros = false);

  // The two largest of days, hours, minutes and seconds: "1d 1h", "59m 59s", "45s", or
  // "1:01", "0:59" without abbreviations; the small form shrinks the unit letters. A negative
  // number counts as 0.
  static std::string ConvertToDHMSwLargestTwoElements(int32_t secondsRemaining, bool showAbbreviations,
                                                      bool smallAbbreviations);

  // Milliseconds from 1970-01-01 00:00 UTC to now.
  static double GetEpochElapsedTime();
  // Midnight of 1 January of the date's year.
  static platform::DateTime GetFirstDayOfYear(platform::DateTime date);
  // True when at least 7 days lie between the two times.
  static bool CheckSevenDaysPassed(platform::DateTime start, platform::DateTime end);
};
