/*
 * Checks small value helpers: counters that wrap at their type's limit, bit flags, text cleaning,
 * substring search and the random sources. The text cases keep two kinds of line break and tab
 * apart: the real control character, written "\n" here, and the two characters backslash and
 * letter, written "\\n". Randomness is pinned down either by a scripted source that records its
 * draws or by comparing two generators with the same seed.
 */
#include "foundation/text/ValueExtensions.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScriptedRandom.h"

namespace {

using namespace ValueExtensions;
namespace EM = Server::Shared::Extensions::ExtensionMethods;

TEST(ValueExtensionsTest, WrappedCounters) {
  uint8_t b = 255;
  WrappedIncrement(b);
  EXPECT_EQ(b, 0);
  uint16_t s = 65535;
  WrappedIncrement(s);
  EXPECT_EQ(s, 0);

  // The distance goes the shorter way round the 16-bit circle, so 0 and 65535 are 1 apart and 0
  // counts as the greater, having just wrapped. At exactly half the circle, 40000 against 7232,
  // both ways are 32768 long and the smaller number wins, so the answer still differs between the
  // two orders.
  struct Case { uint16_t u, other, distance; bool greater; };
  const Case cases[] = {
      {0, 65535, 1, true},     {65535, 0, 1, false},    {100, 200, 100, false}, {200, 100, 100, true},
      {1, 65535, 2, true},     {65535, 1, 2, false},    {40000, 7232, 32768, false},
      {7232, 40000, 32768, true}, {5, 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.u) + " vs " + std::to_string(c.other));
    EXPECT_EQ(WrappedDistance(c.u, c.other), c.distance);
    EXPECT_EQ(WrappedIsGreaterThan(c.u, c.other), c.greater);
  }
}

TEST(ValueExtensionsTest, BitsAndFlags) {
  int32_t v = 0;
  SetBitmask(v, 0b1010);
  EXPECT_EQ(v, 0b1010);
  ClearBitmask(v, 0b0010);
  EXPECT_EQ(v, 0b1000);
  SetFlag(v, 33);  // bit 1
  EXPECT_TRUE(IsFlagSet(v, 1));
  EXPECT_TRUE(IsFlagSet(v, 33));
  EXPECT_FALSE(IsFlagSet(v, 2));
  // Bit 31 is the sign bit, so setting it makes the value negative; clearing it and bit 1 brings
  // back the 0b1000 from before.
  SetFlag(v, 31);
  EXPECT_LT(v, 0);
  ClearFlag(v, 31);
  ClearFlag(v, 1);
  EXPECT_EQ(v, 0b1000);
  // The C++ remainder of -29 by 32 is -29, so a negative flag number has to be brought into 0 to
  // 31 first.
  EXPECT_TRUE(IsFlagSet(v, -29));  // -29 mod 32 = 3
}

TEST(ValueExtensionsTest, MessageCleaning) {
  // The literal is split because a hex escape takes in every hex digit after it, and "b" is one.
  EXPECT_EQ(RemoveEscCharacters("a\x1B" "b\x1B"), "ab");
  EXPECT_EQ(RemoveDoubleSpaces("a    b  c"), "a b c");
  EXPECT_EQ(RemoveBadCharacters("a\\tb", false), "a b");
  EXPECT_EQ(RemoveBadCharacters("a\tb", false), "a\tb");  // a real tab stays
  // The spelled \v and the line separator U+2028 become a space each; false merges the run into
  // one space, true keeps both.
  EXPECT_EQ(RemoveBadCharacters("a\\v\xE2\x80\xA8" "b", false), "a b");
  EXPECT_EQ(RemoveBadCharacters("a\\v\xE2\x80\xA8" "b", true), "a  b");
  // U+200B and the soft hyphen U+00AD have no width of their own but still become spaces.
  EXPECT_EQ(RemoveBadCharacters("x\xE2\x80\x8By\xC2\xADz", true), "x y z");
}

TEST(ValueExtensionsTest, LineBreaks) {
  EXPECT_EQ(ConvertRtoN("x\\r\\ny\\rz"), "x\ny\nz");
  // Four spelled breaks in a row give two line breaks; reading them as \r, \r\n, \n would give
  // three.
  EXPECT_EQ(ConvertRtoN("x\\r\\r\\n\\ny"), "x\n\ny");
  EXPECT_EQ(ConvertRtoN("plain"), "plain");
  EXPECT_EQ(ConvertRtoN("a\\nb\xEF\xBF\xBD"), "a\nb\n");  // an old U+FFFD goes with them

  EXPECT_TRUE(ContainsNewlines("a\nb"));
  EXPECT_TRUE(ContainsNewlines("a\rb"));
  EXPECT_TRUE(ContainsNewlines("a\\nb"));
  EXPECT_TRUE(ContainsNewlines("a\\rb"));
  EXPECT_FALSE(ContainsNewlines("a\\tb"));

  struct Case { std::string in, out; };
  // Real \n\n yields two tokens, while the spelled pair yields one, as does \r\n in either form.
  const Case cases[] = {
      {"a\r\nb", "a b"},         {"a\n\nb", "a  b"},       {"a\\n\\nb", "a b"},
      {"a\\r\\nb", "a b"},       {"a\rb\n", "a b "},       {"none", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoveNewLines(c.in, " "), c.out) << c.in;
  EXPECT_EQ(RemoveNewLines("a\nb\\nc", ""), "abc");
  // A token holding the pattern cannot make the replacing loop forever.
  EXPECT_EQ(RemoveNewLines("a\\nb", "\\n"), "a\\nb");
}

TEST(ValueExtensionsTest, BlankLines) {
  EXPECT_EQ(RemoveBlankLines("a\n\n  \nb"), "a\nb");
  // Line ends come out as plain \n, and the one after the last line is dropped.
  EXPECT_EQ(RemoveBlankLines("a\r\n\r\nb\r\n"), "a\nb");
  EXPECT_EQ(RemoveBlankLines("  \n  x"), "  x");  // the next line keeps its indentation
  EXPECT_EQ(RemoveBlankLines("a  \n"), "a");
  EXPECT_EQ(RemoveBlankLines("\n\na"), "a");
  EXPECT_EQ(RemoveBlankLines(""), "");
}

TEST(ValueExtensionsTest, CountOccurrences) {
  EXPECT_EQ(CountOccurrences("AbcABCabc", "abc"), 3);
  // Matches do not overlap: they start at 0 and 2, where overlapping ones would make three.
  EXPECT_EQ(CountOccurrences("aaaa", "aa"), 2);
  EXPECT_EQ(CountOccurrences("<b>x</B>", "</b>"), 1);
  // Case is ignored beyond ASCII too, so "Ä" matches "ä".
  EXPECT_EQ(CountOccurrences("ÄÖä", "ä"), 2);
  EXPECT_EQ(CountOccurrences("abc", ""), 0);
}

TEST(ExtensionMethodsTest, StripsReturnTheSameTextWhenNothingGoes) {
  // Text this long lives on the heap in the common standard libraries, so an unchanged address
  // after the moves proves that nothing was copied. Short text could sit inside the string object
  // and change address with it.
  std::string text(64, 'x');
  const char* buffer = text.data();
  const std::string same = EM::StripDigits(std::move(text));
  EXPECT_EQ(same.data(), buffer);

  EXPECT_EQ(EM::StripDigits("a1b\xD9\xA3" "c"), "abc");  // U+0663 ARABIC-INDIC DIGIT THREE
  EXPECT_EQ(EM::StripDigits("\xC2\xB2"), "\xC2\xB2");     // superscript two is no decimal digit
  EXPECT_EQ(EM::StripSpecificPunctuation("Hi! a,b.c:d;e?f-g"), "Hi abcdef-g");
  // The limit is the code point, not the byte: U+00E9 stays, U+0101 and the emoji go.
  EXPECT_EQ(EM::StripUnicodeOver255("a\xC3\xA9" "b\xC4\x81" "c\xF0\x9F\x98\x80" "d"), "a\xC3\xA9" "bcd");
}

TEST(ExtensionMethodsTest, BetweenAndContains) {
  EXPECT_TRUE(EM::IsBetweenInclusive(3, 3, 5));
  EXPECT_TRUE(EM::IsBetweenInclusive(5, 3, 5));
  EXPECT_FALSE(EM::IsBetweenInclusive(2, 3, 5));
  EXPECT_FALSE(EM::IsBetweenInclusive(6, 3, 5));

  const std::string text = "Hello World";
  const std::string part = "world";
  EXPECT_FALSE(EM::Contains(nullptr, &part, EM::StringComparison::Ordinal));
  EXPECT_FALSE(EM::Contains(&text, nullptr, EM::StringComparison::Ordinal));
  EXPECT_FALSE(EM::Contains(&text, &part, EM::StringComparison::Ordinal));
  EXPECT_TRUE(EM::Contains(&text, &part, EM::StringComparison::OrdinalIgnoreCase));
  EXPECT_TRUE(EM::Contains(text, "World", EM::StringComparison::InvariantCulture));
  EXPECT_TRUE(EM::Contains(text, "", EM::StringComparison::Ordinal));
}

TEST(ExtensionMethodsTest, RandomRangeUsesOneDoubleDraw) {
  testsupport::ScriptedRandom rng;
  rng.QueueDoubles({0.5});
  // 2 + 0.5 * (6 - 2) = 4.
  EXPECT_FLOAT_EQ(EM::RandomRange(rng, 2.0f, 6.0f), 4.0f);
  EXPECT_EQ(rng.Draws(), (std::vector<testsupport::ScriptedRandom::Draw>{testsupport::ScriptedRandom::Double()}));
}

TEST(RandomTest, SeededRandomStaysInRangeAndRepeats) {
  SeededRandom a(7);
  SeededRandom b(7);
  for (int i = 0; i < 1000; ++i) {
    // The bound runs from 1 to 13; at 1 the sole legal result is 0. Both generators need the same
    // calls in the same order, since a draw moves the sequence on.
    const int32_t n = 1 + i % 13;
    const int32_t x = a.Next(n);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, n);
    EXPECT_EQ(x, b.Next(n));
    const double d = a.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
    EXPECT_EQ(d, b.NextDouble());
  }
  // A bound of zero or less answers 0.
  EXPECT_EQ(a.Next(0), 0);
  EXPECT_EQ(a.Next(-4), 0);
}

}  // namespace
