/*
 * Pins down the results of small helpers for text, time, command-line options, version texts and
 * files, mostly by running tables of inputs through them and comparing exact output. A table row
 * carries its input and what it must give, and the loop below it prints the input when a check
 * fails. Helpers that look things up outside their arguments are steered by scoped objects built
 * first in the test: a fake localisation, a manual clock, a log capture or a temporary working
 * directory. Those objects also record what the helper did, so a test can check the number of
 * lookups or warnings as well as the returned text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/settings/CommandLineArgs.h"
#include "foundation/settings/FileUtils.h"
#include "foundation/settings/Language.h"
#include "foundation/extensions/MathUtils.h"
#include "foundation/settings/SharedConstants.h"
#include "foundation/text/Replace.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"
#include "foundation/text/TimeUtils.h"
#include "foundation/settings/VersionInfo.h"
#include "tests/foundation/StoreTestSupport.h"
#include "tests/support/CapturingLogger.h"

using Home::Utils::StringUtils;
using Home::Utils::UsernameLengthLimits;
namespace fs = std::filesystem;

namespace {

// Adds each comparison as 0 or 1, so lines of other levels leave the count alone. The count covers
// the whole life of the capture, so a test that wants a figure per call has to build a new capture
// for that call.
size_t Warnings(const testsupport::PlatformLogCapture& log) {
  size_t n = 0;
  for (const auto& line : log.lines) n += line.level == platform::LogLevel::Warning;
  return n;
}

}  // namespace

// ---- Replace ----------------------------------------------------------------------------------

TEST(Replace, ReplacesInOnePassWithoutSearchingWhatItInserted) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    const char* all;
    const char* first;
  };
  // The two result columns come from the same input. In "aaaa" the scan goes on after the match it
  // has just replaced, so the pairs at 0 and 2 become "bb", while the single replacement stops
  // after the first pair and leaves "baa". The "{0}{0}" row would never finish if the inserted
  // text were searched again.
  const std::vector<Case> cases = {
      {"{0} voted for {0}", "{0}", "Ann", "Ann voted for Ann", "Ann voted for {0}"},
      {"{0} joined", "{0}", "{0}{0}", "{0}{0} joined", "{0}{0} joined"},  // the value holds the pattern
      {"aaaa", "aa", "b", "bb", "baa"},                                    // matches do not overlap
      {"no tag here", "%tag%", "x", "no tag here", "no tag here"},
      {"keep", "", "x", "keep", "keep"},                                   // an empty pattern matches nothing
      {"", "a", "b", "", ""},
      {"%name%", "%name%", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceAll(c.text, c.from, c.to), c.all) << c.text << " / " << c.from;
    EXPECT_EQ(ReplaceFirst(c.text, c.from, c.to), c.first) << c.text << " / " << c.from;
  }
}

// ---- StringUtils ------------------------------------------------------------------------------

TEST(StringUtils, ContainsLinkIgnoresCaseAndFindsEveryPattern) {
  // The rows "www" and "com without dot" fix the lower limit: the bare letters are not enough to
  // count as a link. At the other end, "ws:/socket" and "mailto:/ann" count although only one
  // slash follows the colon.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"see WWW.example.org", true},      {"HTTPS://x", true},       {"go to example.com now", true},
      {"htt ps://broken", false},         {"mailto:/ann", true},     {"twitch.tv/someone", true},
      {"join discord.gg/abc", true},      {"no links here", false},  {"", false},
      {"ws:/socket", true},               {"com without dot", false}, {"www", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StringUtils::ContainsLink(text), expected) << text;
  // Walks the helper's own pattern list, so a pattern added there is tested here without a new
  // row.
  for (std::string_view pattern : StringUtils::LinkPatterns) EXPECT_TRUE(StringUtils::ContainsLink(pattern)) << pattern;
}

TEST(StringUtils, BytesToStringDecodesFromTheOffset) {
  // Two ASCII letters, the two-byte UTF-8 form of U+00E9, and 0xFF, which can't occur in valid
  // UTF-8. The bad byte must come out as U+FFFD, the bytes EF BF BD, and must not end the decoding
  // or be dropped.
  const ByteArray bytes = {'x', 'y', 0xC3, 0xA9, 0xFF};
  EXPECT_EQ(StringUtils::BytesToString(bytes, 2), "\xC3\xA9\xEF\xBF\xBD");
  EXPECT_EQ(StringUtils::BytesToString(bytes, 0), "xy\xC3\xA9\xEF\xBF\xBD");
  // Offset 5 equals the size, 6 lies past it and -1 before it. They all give an empty text, so a
  // caller need not check the offset first.
  EXPECT_EQ(StringUtils::BytesToString(bytes, 5), "");
  EXPECT_EQ(StringUtils::BytesToString(bytes, 6), "");
  EXPECT_EQ(StringUtils::BytesToString(bytes, -1), "");
}

TEST(StringUtils, RoleTagsExpandToLocalisedRoleNames) {
  // The helper takes only the text, so the fake has to exist before the first call for the names
  // below to be found.
  storetest::FakeLocalization l10n;
  // The name of role 12 holds a tag itself, which shows that a looked-up name is expanded too:
  // "%name_role12%" becomes "Seer of %name_role3%" and then "Seer of Doctor".
  l10n.strings = {{"GUI_ROLENAME_3", "Doctor"},
                  {"GUI_ROLENAME_7", "Jailor"},
                  {"GUI_ROLENAME_12", "Seer of %name_role3%"}};
  testsupport::PlatformLogCapture log;
  struct Case {
    const char* text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"%name_role3% and %name_role7%", "Doctor and Jailor"},
      {"%name_role3%, %name_role3%!", "Doctor, Doctor!"},
      {"The %name_role12% waits", "The Seer of Doctor waits"},
      {"no tags", "no tags"},
      {"%name_role99%", "en:GUI_ROLENAME_99"},
  };
  for (const Case& c : cases) {
    l10n.lookups.clear();
    EXPECT_EQ(StringUtils::ReplaceRoleTagWithRoleText(c.text), c.expected) << c.text;
  }
  l10n.lookups.clear();
  // Three occurrences of one tag cost a single lookup, because the name found for the first one
  // also fills the others.
  StringUtils::ReplaceRoleTagWithRoleText("%name_role3%%name_role3% %name_role3%");
  EXPECT_EQ(l10n.lookups, (std::vector<std::string>{"GUI_ROLENAME_3"}));  // one lookup per tag
  EXPECT_EQ(Warnings(log), 0u);

  EXPECT_EQ(StringUtils::ReplaceRoleTagWithRoleText(""), "");
  // The capture has been open since before the table ran, so a size of one also proves that none
  // of the earlier calls logged a line at any level.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].text, "ReplaceRoleTagWithRoleText String is null!");
}

TEST(StringUtils, BadRoleTagsStayAsTheyAreWithOneWarning) {
  storetest::FakeLocalization l10n;
  // Expanding role 5 puts its own tag back into the text, so without a limit on the rounds the
  // replacement would never end.
  l10n.strings = {{"GUI_ROLENAME_3", "Doctor"},
                  {"GUI_ROLENAME_5", "The %name_role5%"}};  // holds its own tag
  struct Case {
    const char* text;
    const char* expected;
  };
  // A tag whose number can't be read is passed over, and the search goes on behind it, so
  // "%name_roleX% then %name_role3%" still yields "Doctor". Spaces around the number are accepted.
  // The row with eleven nines doesn't fit a 32-bit int and stays as text. Role 5 is expanded four
  // times, giving four "The", and the fifth tag is left standing.
  const std::vector<Case> cases = {
      {"open %name_role3", "open %name_role3"},
      {"%name_roleX% then %name_role3%", "%name_roleX% then Doctor"},
      {"%name_role%name_role3%", "%name_roleDoctor"},
      {"%name_role 3 % is fine", "Doctor is fine"},
      {"%name_role99999999999% too big", "%name_role99999999999% too big"},
      {"%name_role5%", "The The The The %name_role5%"},
  };
  for (const Case& c : cases) {
    // A new capture for each row makes the count start at zero, so the check below sees the
    // warnings of this call alone.
    testsupport::PlatformLogCapture log;
    EXPECT_EQ(StringUtils::ReplaceRoleTagWithRoleText(c.text), c.expected) << c.text;
    // Only the row with the spaces inside its tag holds nothing to complain about; the other rows
    // must give exactly one warning each.
    const bool wellFormed = std::string_view(c.text).starts_with("%name_role 3");
    EXPECT_EQ(Warnings(log), wellFormed ? 0u : 1u) << c.text;
  }
  // Six names that each hold the tags of all six: the lookup budget stops the fan-out.
  std::string all;
  // One tag turns into six, and replacing those would give 36, so the text would grow sixfold with
  // each level. A limit on depth alone would still allow a very large result, which is why the
  // number of lookups is limited as well.
  for (int role = 20; role < 26; ++role) all += "%name_role" + std::to_string(role) + "% ";
  for (int role = 20; role < 26; ++role) l10n.strings["GUI_ROLENAME_" + std::to_string(role)] = all;
  testsupport::PlatformLogCapture log;
  l10n.lookups.clear();
  const std::string expanded = StringUtils::ReplaceRoleTagWithRoleText("%name_role20%");
  // Equality shows that the budget is used up to its last lookup and not exceeded. The tags that
  // are left stay in the text, and however many there are, the call warns once.
  EXPECT_EQ(l10n.lookups.size(), static_cast<size_t>(StringUtils::MaxRoleTagLookups));
  EXPECT_NE(expanded.find("%name_role2"), std::string::npos);
  EXPECT_EQ(Warnings(log), 1u);
}

TEST(StringUtils, UsernameLengthLimitsPerLanguage) {
  // Each pair is the minimum and then the maximum length. The last two rows, -1 and 11, belong to
  // no listed language and get 3 to 20, the same limits as English.
  const std::vector<std::pair<int, UsernameLengthLimits>> table = {
      {static_cast<int>(Language::ENGLISH), {3, 20}},   {static_cast<int>(Language::SIMPLIFIED_CHINESE), {1, 8}},
      {static_cast<int>(Language::RUSSIAN), {3, 10}},   {static_cast<int>(Language::SPANISH), {3, 20}},
      {static_cast<int>(Language::PORTUGUESE), {3, 20}}, {static_cast<int>(Language::JAPANESE), {1, 8}},
      {static_cast<int>(Language::GERMAN), {3, 20}},    {static_cast<int>(Language::FRENCH), {3, 20}},
      {static_cast<int>(Language::POLISH), {3, 20}},    {static_cast<int>(Language::TURKISH), {3, 20}},
      {static_cast<int>(Language::KOREAN), {1, 8}},     {-1, {3, 20}},
      {11, {3, 20}},
  };
  for (const auto& [language, limits] : table) EXPECT_EQ(StringUtils::GetUsernameLengthLimits(language), limits) << language;
  EXPECT_EQ(LanguageToString(Language::KOREAN), "KOREAN");
  // A value without a name is written as its number, so the text is never empty for it.
  EXPECT_EQ(LanguageToString(static_cast<Language>(11)), "11");
}

TEST(StringUtils, UsernameFormatPerLanguage) {
  storetest::FakeLocalization l10n;
  struct Case {
    int language;
    const char* name;
    bool otherAccount;
    bool expected;
    bool askedService;  // judged by the per-language character check
  };
  // Lengths count UTF-16 units, not bytes or visible characters. One Korean syllable is three
  // bytes but one unit, so it meets the minimum of 1, and nine of them exceed the maximum of 8.
  // Five emoji are two units each, which makes 10 and is too long for language 1. The Russian name
  // has four units in eight bytes.
  const std::vector<Case> cases = {
      {0, "Ann", false, true, false},
      {0, "123", false, false, false},  // no letter
      {0, "Al", false, false, false},   // too short
      {0, " Ann", false, false, false}, // the pattern sees the space
      {0, "Ann4", false, true, false},
      {0, "Ann Lee", false, false, false},
      {0, "abcdefghijklmnopqrstu", false, false, false},  // 21 letters
      {0, "abcdefghijklmnopqrst", false, true, false},
      {0, "Ann\n", false, false, false},
      {0, "   ", false, false, false},
      {0, "Zo\xC3\xAB", false, false, false},  // not ASCII
      {0, "Zo\xC3\xAB", true, true, true},     // another account's name: the service decides
      {10, "\xEA\xB9\x80", false, true, true}, // one Korean syllable: long enough, then the service
      {10, "\xEA\xB9\x80\xEA\xB9\x80\xEA\xB9\x80\xEA\xB9\x80\xEA\xB9\x80\xEA\xB9\x80\xEA\xB9\x80\xEA\xB9\x80\xEA\xB9\x80",
       false, false, false},                   // nine syllables
      {2, "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", false, true, true},
      {2, "abcdefghijk", false, false, false},  // 11 > 10
      {1, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false, false, false},  // 10 units
  };
  for (const Case& c : cases) {
    l10n.language = c.language;
    l10n.nameChecks.clear();
    EXPECT_EQ(StringUtils::IsUsernameValidFormat(c.name, true, false, c.otherAccount), c.expected) << c.language << " " << c.name;
    // The fake notes each name it is asked to judge, so an empty list proves the answer came
    // without it. Names of the wrong length must be turned down before the service is asked, as
    // the row of nine syllables shows.
    EXPECT_EQ(!l10n.nameChecks.empty(), c.askedService) << c.language << " " << c.name;
  }
  l10n.language = 10;
  // With the fake now refusing, a name that passed in the table must fail, so the verdict of the
  // service is what gets returned. The second and third arguments are the other way round from the
  // loop's call, and the recorded entry then ends in " spaces".
  l10n.nameCheckResult = false;
  EXPECT_FALSE(StringUtils::IsUsernameValidFormat("\xEA\xB9\x80", false, true, false));
  EXPECT_EQ(l10n.nameChecks.back(), "\xEA\xB9\x80 spaces");
}

// ---- SharedUtils and MathUtils --------------------------------------------------------------------

TEST(SharedUtils, PunctuationClassesLookAtTheLastUtf16Unit) {
  struct Case {
    const char* text;
    bool ends;
    char16_t punctuation;
  };
  // When nothing matches, the output character is a space, not the last character of the text. The
  // emoji ends in a surrogate unit and "\xC3" is a cut-off UTF-8 sequence; neither counts as
  // punctuation.
  const std::vector<Case> cases = {{"", false, u' '},       {"hi!", true, u'!'},  {"a,", true, u','},  {"a.", true, u'.'},
                                   {"a:", true, u':'},      {"a;", true, u';'},   {"a?", true, u'?'},  {"a-", false, u' '},
                                   {"!a", false, u' '},     {"\xF0\x9F\x98\x80", false, u' '},        {"\xC3", false, u' '}};
  for (const Case& c : cases) {
    // Starting from 'x', a character that no row expects, shows that the helper writes its output
    // even when it returns false.
    char16_t out = u'x';
    EXPECT_EQ(SharedUtils::EndsWithSpecificPunctuation(c.text, out), c.ends) << c.text;
    EXPECT_EQ(out, c.punctuation) << c.text;
    out = u'x';
    EXPECT_EQ(SharedUtils::EndsWithAnyPunctuation(c.text, out), c.ends) << c.text;
  }
  // The colon is the character that separates the two classes: it is punctuation, but not of the
  // non-mention kind.
  EXPECT_TRUE(SharedUtils::IsPunctuation(u':'));
  EXPECT_FALSE(SharedUtils::IsNonMentionPunctuation(u':'));
  EXPECT_TRUE(SharedUtils::IsNonMentionPunctuation(u'?'));
  EXPECT_FALSE(SharedUtils::IsPunctuation(u'-'));
  EXPECT_TRUE(SharedUtils::EndsWithFast("abc", u'c'));
  EXPECT_FALSE(SharedUtils::EndsWithFast("", u'c'));
  // The comparison is made on decoded UTF-16 units, so the two bytes of U+00E9 match one unit. The
  // emoji below is U+1F600, stored as D83D DE00, and only its second half is compared.
  EXPECT_TRUE(SharedUtils::EndsWithFast("\xC3\xA9", u'\u00E9'));
  EXPECT_TRUE(SharedUtils::EndsWithFast("\xF0\x9F\x98\x80", static_cast<char16_t>(0xDE00)));  // low surrogate
}

TEST(SharedUtils, AngleBracketTagsNeedAnOpeningAndAClosingForm) {
  // One opening and one closing form must both be present, but they need not be of the same kind,
  // as "<&gt;" shows. Matching is case-sensitive: "&LT;" and "\003c" are not recognised. The
  // double backslash in the source stands for a single one in the text.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"a < b", false},       {"a > b", false},        {"<b>", true},          {"&lt;b&gt;", true},
      {"&#x3c;i&#x3e;", true}, {"&#60;i&#62;", true},   {"\\003Ci\\003E", true}, {"&LT;b&GT;", false},
      {"\\003ci\\003e", false}, {"<&gt;", true},        {"", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(SharedUtils::ContainsLessThanAndGreaterThanTags(text), expected) << text;
}

TEST(SharedUtils, PercentAndScale) {
  // Only the top is limited: 5 of 4 would be 1.25 and is cut to 1, while -1 of 4 stays at -0.25.
  EXPECT_FLOAT_EQ(SharedUtils::GetPercent(5, 4), 1.0f);
  EXPECT_FLOAT_EQ(SharedUtils::GetPercent(-1, 4), -0.25f);
  EXPECT_FLOAT_EQ(SharedUtils::GetPercent(1, 4), 0.25f);
  // The arguments are the input range, the output range and the value. Here 5 lies halfway through
  // 0 to 10, so the result is halfway through 0 to 100. In the next line the output range runs
  // downwards, yet half of its size is added to the start: 100 + 50 = 150.
  EXPECT_FLOAT_EQ(MathUtils::ScaleValue(0, 10, 0, 100, 5), 50.0f);
  EXPECT_FLOAT_EQ(MathUtils::ScaleValue(0, 10, 100, 0, 5), 150.0f);  // spans are magnitudes
  EXPECT_FLOAT_EQ(MathUtils::ScaleValue(10, 0, 0, 1, 20), 1.0f);
  EXPECT_FLOAT_EQ(MathUtils::ScaleValue(0, 1, 0, 10, -1), -10.0f);  // not clamped
}

// ---- TimeUtils ----------------------------------------------------------------------------------

TEST(TimeUtils, HoursMinutesSecondsInEveryForm) {
  struct Case {
    int seconds;
    bool abbreviations;
    bool zeros;
    const char* expected;
  };
  // 4000 seconds are 1 hour, 6 minutes and 40 seconds. With abbreviations and no zero padding, an
  // empty middle part is left out, so 3605 gives "1h:5s", but the seconds stay even when zero, as
  // in "1m:0s". Below a minute that form has no unit letter at all. Negative input counts as zero.
  const std::vector<Case> cases = {
      {4000, false, true, "01:06:40"}, {4000, false, false, "1:6:40"}, {5, false, false, "0:0:5"},
      {4000, true, true, "01h, 06m, 40s"}, {65, true, true, "01m, 5s"}, {7, true, true, "7s"},
      {3725, true, false, "1h:2m:5s"}, {3605, true, false, "1h:5s"}, {65, true, false, "1m:5s"},
      {45, true, false, "45"},         {60, true, false, "1m:0s"},  {-5, true, false, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeUtils::ConvertToHMS(c.seconds, c.abbreviations, c.zeros), c.expected) << c.seconds;
  // Leaving out the trailing arguments must give the form with abbreviations and without padding.
  EXPECT_EQ(TimeUtils::ConvertToHMS(3725), "1h:2m:5s");
  EXPECT_EQ(TimeUtils::ConvertToHMS(4000, false), "1:6:40");
}

TEST(TimeUtils, LargestTwoElements) {
  struct Case {
    int seconds;
    bool abbreviations;
    bool small;
    const char* expected;
  };
  // 90061 is one day, one hour, one minute and one second; the two smaller parts are cut off, not
  // rounded, just as 86399 stays at "23h 59m". Without abbreviations the second number is padded
  // to two digits, so the same input gives "1:01", and less than a minute still gets a leading
  // "0:".
  const std::vector<Case> cases = {
      {90061, true, false, "1d 1h"},
      {3599, true, false, "59m 59s"},
      {86400, true, false, "1d 0h"},
      {86399, true, false, "23h 59m"},
      {3600, true, false, "1h 0m"},
      {60, true, false, "1m 0s"},
      {59, true, false, "59s"},
      {0, true, false, "0s"},
      {59, false, false, "0:59"},
      {125, false, false, "2:05"},
      {0, false, false, "0:00"},
      {90061, false, false, "1:01"},
      {90061, true, true, "1<size=60%>d</size> 1<size=60%>h</size>"},
      {30, true, true, "30<size=60%>s</size>"},
      {-10, true, false, "0s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeUtils::ConvertToDHMSwLargestTwoElements(c.seconds, c.abbreviations, c.small), c.expected) << c.seconds;
  }
}

TEST(TimeUtils, DatesOnTheProcessClock) {
  // Holds the process clock at a fixed moment while the test runs. The 250 milliseconds are there
  // to show that the elapsed time is not cut to whole seconds.
  testsupport::ManualClockScope clock(platform::DateTime::FromDate(2026, 3, 15, 12, 30, 0, 250));
  EXPECT_DOUBLE_EQ(TimeUtils::GetEpochElapsedTime(),
                   static_cast<double>(platform::DateTime::FromDate(2026, 3, 15, 12, 30, 0, 250).ToUnixMilliseconds()));
  EXPECT_EQ(TimeUtils::GetFirstDayOfYear(clock.clock.UtcNow()), platform::DateTime::FromDate(2026, 1, 1));
  const auto start = platform::DateTime::FromDate(2026, 1, 1);
  // The limit is inclusive: exactly 604800 seconds count as seven days, and one millisecond less
  // does not. A span that runs backwards is negative and fails, even when it is longer than seven
  // days.
  EXPECT_TRUE(TimeUtils::CheckSevenDaysPassed(start, start.AddSeconds(7 * 86400)));
  EXPECT_FALSE(TimeUtils::CheckSevenDaysPassed(start, start.AddSeconds(7 * 86400 - 0.001)));
  EXPECT_FALSE(TimeUtils::CheckSevenDaysPassed(start.AddSeconds(8 * 86400), start));
}

// ---- ArgParser ----------------------------------------------------------------------------------

TEST(ArgParser, OptionsByPrefixIgnoringCase) {
  // One or two dashes mark an option, so "plain" is never found. Quotes are removed wherever they
  // stand in a value, which turns A"B"1 into AB1.
  const std::vector<std::string> args = {"-NoSound", "--user=\"Ann\"", "-cell=127.0.0.1", "--mute", "plain", "-code=A\"B\"1"};
  EXPECT_TRUE(ArgParser::HasArg("nosound", args));
  EXPECT_TRUE(ArgParser::HasArg("nos", args));  // a prefix test
  EXPECT_TRUE(ArgParser::HasArg("user", args));
  EXPECT_TRUE(ArgParser::HasArg("MUTE", args));
  EXPECT_FALSE(ArgParser::HasArg("plain", args));
  EXPECT_FALSE(ArgParser::HasArg("live", args));
  EXPECT_EQ(ArgParser::GetArg("user", args), "Ann");
  EXPECT_EQ(ArgParser::GetArg("CELL", args), "127.0.0.1");
  EXPECT_EQ(ArgParser::GetArg("code", args), "AB1");
  EXPECT_EQ(ArgParser::GetArg("mute", args), "");  // no "=" value
  EXPECT_EQ(ArgParser::GetArg("absent", args), "");
  EXPECT_EQ(ArgParser::GetArg("user", {}), "");

  const char* argv[] = {"client", "-AsyncLogin", "--cell=x"};
  CommandLineArgs::Set(3, argv);
  // The program name in argv[0] is dropped, so the stored list starts with the first real
  // argument.
  EXPECT_EQ(CommandLineArgs::Args(), (std::vector<std::string>{"-AsyncLogin", "--cell=x"}));
  EXPECT_TRUE(CommandLineArgs::AsyncLogin());
  // Setting an empty list replaces the earlier one, and it also leaves no options behind for tests
  // that run later in the same process.
  CommandLineArgs::Set(std::vector<std::string>{});
  EXPECT_FALSE(CommandLineArgs::AsyncLogin());
}

// ---- constants, versions and files -----------------------------------------------------------------

TEST(SharedConstants, VersionTextsAreBuiltOnce) {
  // The reference is kept so that the next check can compare addresses: a later call must return
  // the same string object, not an equal copy.
  const std::string& first = SharedConstants::BUILD_VERSION();
  EXPECT_EQ(first, "R.1.2.59");
  EXPECT_EQ(&SharedConstants::BUILD_VERSION(), &first);
  EXPECT_EQ(SharedConstants::MOBILE_BUILD_VERSION(), "1.2.59");
  EXPECT_EQ(&SharedConstants::MOBILE_BUILD_VERSION(), &SharedConstants::MOBILE_BUILD_VERSION());

  VersionInfo version;
  version.SetVersion(1, 2, 59, "Pre-Alpha");
  EXPECT_EQ(version.ToShortString(), "1.2.59");
  EXPECT_EQ(version.ToString(), "1.2.59 (Pre-Alpha)");
}

TEST(FileUtils, PathsUrlsAndDeletion) {
  // The relative names used below resolve against this directory, so it has to be in place before
  // the first file is touched.
  testsupport::TempWorkingDir cwd;
  EXPECT_EQ(FileUtils::CombinePaths({}), "");
  EXPECT_EQ(FileUtils::CombinePaths({"a"}), "a");
  EXPECT_EQ(FileUtils::CombinePaths({"a", "b", "c.txt"}), "a/b/c.txt");
  EXPECT_EQ(FileUtils::CombinePaths({"a", "/root", "x"}), "/root/x");  // a rooted part starts over

  // The space and the '#' are escaped, since an unescaped '#' would start the fragment of a URL,
  // while the slashes stay. The third slash after "file:" is the first character of the path.
  EXPECT_EQ(FileUtils::GetFileURL("/home/ann/My File#1.txt"), "file:///home/ann/My%20File%231.txt");
  EXPECT_EQ(FileUtils::GetFileURL("notes.txt"), "file://" + (fs::current_path() / "notes.txt").generic_string());

  { std::ofstream("victim.txt") << "x"; }
  fs::create_directory("folder");
  // An empty name and an absent file must pass quietly; an exception from either would fail the
  // test here.
  FileUtils::DeleteFile("");
  FileUtils::DeleteFile("absent.txt");
  FileUtils::DeleteFile("folder");  // not a file: left alone
  EXPECT_TRUE(fs::exists("folder"));
  FileUtils::DeleteFile("victim.txt");
  EXPECT_FALSE(fs::exists("victim.txt"));
}

TEST(SharedFileUtilities, DataFilesAreReadAndReplacedWhole) {
  testsupport::TempWorkingDir cwd;
  testsupport::CapturingLogger log;
  // The old text proves that a failed load empties the output instead of leaving what the caller
  // had in it.
  std::string contents = "stale";
  EXPECT_EQ(SharedFileUtilities::GetDataFilePath("x.xml"), "Data/x.xml");
  EXPECT_FALSE(SharedFileUtilities::LoadDataFileString(&log, "missing.xml", contents));
  EXPECT_EQ(contents, "");
  EXPECT_TRUE(log.Has(testsupport::Level::Info, "Loading Data File... [[[Data/missing.xml]]]"));
  EXPECT_EQ(log.Count(testsupport::Level::Error), 1u);
  // The logger is optional: without one the load returns the same false and logs nothing.
  EXPECT_FALSE(SharedFileUtilities::LoadDataFileString(nullptr, "missing.xml", contents));

  // No "Data" folder yet: the write fails with an error line and leaves nothing behind.
  log.Clear();
  SharedFileUtilities::WriteFileDataString(&log, "new.txt", "text");
  EXPECT_TRUE(log.Has(testsupport::Level::Info, "SharedFileUtilities::WriteFileDataString - Data/new.txt"));
  EXPECT_EQ(log.Count(testsupport::Level::Error), 1u);

  fs::create_directory("Data");
  SharedFileUtilities::WriteFileDataString(&log, "new.txt", "first");
  // The explicit length of 7 keeps the zero byte, where a plain literal would end before it.
  // Reading back the same seven bytes shows that files are treated as binary and that "first" was
  // replaced, not added to.
  SharedFileUtilities::WriteFileDataString(&log, "new.txt", std::string("second\0", 7));
  EXPECT_TRUE(SharedFileUtilities::LoadDataFileString(&log, "new.txt", contents));
  EXPECT_EQ(contents, std::string("second\0", 7));
  EXPECT_FALSE(fs::exists("Data/new.txt.tmp"));

  SharedFileUtilities::WriteFileDataString(&log, "empty.txt", "");
  // A false result therefore does not tell an empty file from a missing one; only the error line
  // does. The count below is still the one from the failed write, since the log was last cleared
  // just before it.
  EXPECT_FALSE(SharedFileUtilities::LoadDataFileString(&log, "empty.txt", contents));  // read, but empty
  EXPECT_EQ(log.Count(testsupport::Level::Error), 1u);
}
