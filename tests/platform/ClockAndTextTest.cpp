/*
 * Checks tick arithmetic on dates, the real and manual clocks behind the current-clock setting,
 * and the UTF-8 and UTF-16 helpers. The text tests run tables of valid and broken byte strings and
 * expect bad input to turn into U+FFFD rather than fail the call.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/text/Utf.h"

using namespace platform;
using namespace platform::text;

namespace {

TEST(DateTime, TicksMatchTheProtocolEpoch) {
  EXPECT_EQ(DateTime::FromDate(1, 1, 1).Ticks, 0);
  EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks, UnixEpochTicks);
  // The finest argument is the millisecond, which holds 10,000 ticks, so 23:59:59.999 stops 9,999
  // ticks short of the last one.
  EXPECT_EQ(DateTime::FromDate(9999, 12, 31, 23, 59, 59, 999).Ticks + 9999, MaxDateTimeTicks);
  const DateTime t = DateTime::FromDate(2024, 2, 29, 13, 4, 5, 6);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.FormatLogTime(), "13:04:05:006");
}

TEST(Clock, RealClockIsNearTheSystemTimeAndManualOnlyMovesWhenTold) {
  RealClock real;
  EXPECT_GT(real.UtcNow().Year(), 2020);
  ManualClock manual(DateTime::FromDate(2026, 1, 1));
  const auto start = manual.UtcNow();
  manual.Advance(1.5);
  // A second is 10,000,000 ticks, so 1.5 seconds gives 15,000,000.
  EXPECT_EQ(manual.UtcNow().Ticks - start.Ticks, 15'000'000);
  EXPECT_DOUBLE_EQ(manual.MonotonicSeconds(), 1.5);
  SetCurrentClock(&manual);
  EXPECT_EQ(CurrentClock().UtcNow(), manual.UtcNow());
  // The manual clock is a local, so it is uninstalled before it goes out of scope.
  SetCurrentClock(nullptr);
}

TEST(Utf, LengthAndCutInUtf16Units) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
  struct Case {
    std::string text;
    size_t units;
  };
  for (const auto& c : std::vector<Case>{{"", 0}, {"abc", 3}, {"\xC3\xA9", 1}, {emoji, 2}, {"a" + emoji + "b", 4}, {"\xFF", 1}})
    EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;

  EXPECT_EQ(CutUtf16("abcdef", 3), "abc");
  EXPECT_EQ(CutUtf16("ab" + emoji, 4), "ab" + emoji);
  EXPECT_EQ(CutUtf16("ab" + emoji, 3), "ab\xEF\xBF\xBD");  // half pair left at the end
  // The literal is split because a hex escape would otherwise take the following b as another
  // digit.
  EXPECT_EQ(CutUtf16("a\xFF" "b", 10), "a\xEF\xBF\xBD" "b");
}

TEST(Utf, InvalidInputBecomesReplacementCharacters) {
  struct Case {
    std::string in, out;
  };
  const std::string R = "\xEF\xBF\xBD";
  for (const auto& c : std::vector<Case>{{"ok", "ok"},
                                         {"\xC0\xAF", R + R},              // overlong
                                         {"\xED\xA0\x80", R + R + R},      // encoded surrogate
                                         {"\xE2\x82", R},                  // cut short
                                         {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
                                         {R, R}}) {
    EXPECT_EQ(SanitizeUtf8(c.in), c.out);
    EXPECT_EQ(SanitizedUtf8Length(c.in), c.out.size());
    // U+FFFD is itself valid text, so an input that already holds it counts as valid and comes
    // back unchanged.
    EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out);
  }
}

TEST(Utf, Utf16ConversionsReplaceUnpairedSurrogates) {
  const std::u16string lone = {u'a', 0xD83D, u'b'};
  EXPECT_EQ(Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("x\xF0\x9F\x98\x80")), "x\xF0\x9F\x98\x80");
  // One byte is left after the a, too few for the two-byte character, which is dropped whole.
  EXPECT_EQ(CutUtf8Bytes("a\xC3\xA9", 2), "a");
}

}  // namespace
