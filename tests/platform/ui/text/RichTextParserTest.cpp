/*
 * Feeds short strings to the rich text parser and checks the tables it returns. A parse yields a
 * list of elements, characters and sprites, that record their place in the raw text and point by
 * index into a table of formats; a format in turn points to a font, and a link covers a run of
 * elements. Many tests hold a table of inputs and expected results, run by one loop that prints
 * the input on failure. A style sheet is passed where style tags are meant to expand. The final
 * test parses twice into one result object to show that nothing is left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text/RichTextParser.h"
#include "platform/ui/text/TextStyleSheet.h"

namespace {

using platform::Color;
using platform::ParsedText;
using platform::RichTextParser;
using platform::TextElementKind;
using platform::TextStyleSheet;

// Raw UTF-16 index and length of each element, as the input field counts them.
struct Span {
  // Both count UTF-16 units, so a character outside the basic plane has length 2. The defaulted
  // equality lets a whole vector of spans be compared in one check.
  int32_t index, length;
  friend bool operator==(const Span&, const Span&) = default;
};

std::vector<Span> Spans(const ParsedText& p) {
  std::vector<Span> out;
  for (const auto& e : p.elements) out.push_back({e.rawIndex, e.rawLength});
  return out;
}

// The first style opens a font and a colour, but its closing text ends just the colour, so text
// that uses it must close the font itself. The second adds one literal character and has nothing
// to close.
TextStyleSheet MentionSheet() {
  TextStyleSheet sheet;
  sheet.Add({"Mention", "<font=\"DejaVuSans-Bold\" material=\"Mention\"><color=#FFBE00>", "</color>"});
  sheet.Add({"At", "@", ""});
  return sheet;
}

TEST(RichTextParser, MapsEveryCharacterToItsRawRangeThroughMarkup) {
  const TextStyleSheet sheet = MentionSheet();
  struct Case {
    const char* text;
    const char* parsed;
    // Markup takes up raw positions without being an element of its own. In the second case the
    // bold opener fills 0 to 2, so a is at 3; the closer fills 4 to 7, so b is at 8.
    std::vector<Span> spans;
    // Counts the whole input, markup included, so it can lie beyond the last span: in the colour
    // case x ends at 16, and the closer's 8 units bring the length to 24.
    int32_t rawLength;
  };
  // "\xF0\x9F\x98\x80" is U+1F600 (two UTF-16 units), "\xC3\xA9" is U+00E9 (one).
  const std::vector<Case> cases = {
      {"ab", "ab", {{0, 1}, {1, 1}}, 2},
      {"<b>a</b>b", "ab", {{3, 1}, {8, 1}}, 9},
      {"<color=#FF0000>x</color>", "x", {{15, 1}}, 24},
      {"<link=\"7\">Bo</link>!", "Bo!", {{10, 1}, {11, 1}, {19, 1}}, 20},
      {"a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z", {{0, 1}, {1, 2}, {3, 1}}, 4},
      {"<u>\xF0\x9F\x98\x80</u>\xC3\xA9", "\xF0\x9F\x98\x80\xC3\xA9", {{3, 2}, {9, 1}}, 10},
      // A sprite is one element spanning its whole tag.
      {"<sprite=\"Cast\" name=\"Skin3\">x", "x", {{0, 28}, {28, 1}}, 29},
      {"a<sprite=2>b", "ab", {{0, 1}, {1, 10}, {11, 1}}, 12},
      // Style text stands at its tag with no length of its own.
      {"<style=At>Ann</style>", "@Ann", {{0, 0}, {10, 1}, {11, 1}, {12, 1}}, 21},
      {"<style=mention>Zo</font></style>.", "Zo.", {{15, 1}, {16, 1}, {32, 1}}, 33},
      {"<indent=1.5em>x<space=.3em>y", "xy", {{14, 1}, {27, 1}}, 28},
      {"", "", {}, 0},
  };
  for (const Case& c : cases) {
    // The lookup in the sheet ignores case: one input writes "mention" for the style added as
    // "Mention".
    const ParsedText p = RichTextParser::Parse(c.text, true, &sheet);
    EXPECT_EQ(Spans(p), c.spans) << c.text;
    // A sprite is an element but adds no character here, so the case with a sprite between a and b
    // has three spans and the text "ab".
    EXPECT_EQ(p.parsedText, c.parsed) << c.text;
    EXPECT_EQ(p.rawUtf16Length, c.rawLength) << c.text;
  }
}

TEST(RichTextParser, Utf8OffsetsCoverTheRawBytes) {
  const ParsedText p = RichTextParser::Parse("<b>\xC3\xA9</b>\xF0\x9F\x98\x80");
  ASSERT_EQ(p.elements.size(), 2u);
  // Offsets count bytes of the raw text. The opener takes 3, the accented letter 2 and the closer
  // 4, so the emoji starts at byte 9 and its four bytes end at 13.
  EXPECT_EQ(p.elements[0].utf8Offset, 3);
  EXPECT_EQ(p.elements[0].utf8Length, 2);
  EXPECT_EQ(p.elements[1].utf8Offset, 9);
  EXPECT_EQ(p.elements[1].utf8Length, 4);
  EXPECT_EQ(p.rawUtf8Length, 13);
}

// A tag is taken whole or shown whole: a sprite with a good name but a bad index appears in full.
// Openers and closers are judged apart, so an unknown colour shows its opener while the matching
// closer is still dropped.
TEST(RichTextParser, BrokenOrUnknownMarkupShowsAsText) {
  struct Case {
    const char* text;
    const char* parsed;
  };
  // With doubled brackets the first one opens nothing, the bold tag inside is consumed, and the
  // last is plain text, which leaves "<>". A sprite has no closing form, so its closer is shown,
  // unlike a stray closer for bold or a link.
  const std::vector<Case> cases = {
      {"<b", "<b"},
      {"a <b c", "a <b c"},
      {"<foo>x</foo>", "<foo>x</foo>"},
      {"<color=nonsense>x</color>", "<color=nonsense>x"},
      {"<color=#12345>x", "<color=#12345>x"},
      {"<size=big>x", "<size=big>x"},
      {"<size=>x", "<size=>x"},
      {"<link>x", "<link>x"},
      {"<style=Nobody>x</style>", "<style=Nobody>x"},
      {"<sprite>", "<sprite>"},
      {"<sprite name=\"X\" index=no>", "<sprite name=\"X\" index=no>"},
      {"<b=1>x", "<b=1>x"},
      {"</b=1>", "</b=1>"},
      {"a < b > c", "a < b > c"},
      {"<<b>>", "<>"},
      {"<font=\"unterminated>x", "<font=\"unterminated>x"},
      // A closer with nothing open is mark-up all the same, and dropped.
      {"x</i></b></color></link>y", "xy"},
      // Only a whole name of ours is mark-up, in any case, whether the text ends right after it
      // or runs on; a closer is "</name>" with nothing but spaces before '>'.
      {"<b>x</b>", "x"},
      {"<B>bold and long enough</B> tail", "bold and long enough tail"},
      {"<SpRiTe=3>y", "y"},
      {"<INDENT=1em>indented line", "indented line"},
      {"<b-x>y", "<b-x>y"},
      {"<color_x=red>y and more", "<color_x=red>y and more"},
      {"x</b_>y", "x</b_>y"},
      {"<bold>y</bold>", "<bold>y</bold>"},
      {"<indents=1em>y", "<indents=1em>y"},
      {"<colorful=red>y", "<colorful=red>y"},
      {"a</color  >b", "ab"},
      {"a</color =1>b", "a</color =1>b"},
      {"a</color x>b", "a</color x>b"},
      {"<color=red>x</color", "x</color"},
      {"x</", "x</"},
      {"x<", "x<"},
      {"</sprite>x", "</sprite>x"},
  };
  // The default arguments read markup but supply no style sheet, so the style named in the table
  // cannot be found.
  for (const Case& c : cases) EXPECT_EQ(RichTextParser::Parse(c.text).parsedText, c.parsed) << c.text;
}

// Text from outside comes with its angle brackets written as "&lt;" and "&gt;": each is drawn as
// the one character it names, covers its four raw bytes, and never opens a tag.
TEST(RichTextParser, BracketEntitiesAreTheirCharactersAndOpenNoTag) {
  struct Case {
    const char* text;
    const char* parsed;
  };
  // The entity needs its semicolon, and the one for an ampersand is left as written. Real markup
  // around entities still works: in the second case the outer bold is consumed, while the decoded
  // brackets stay in the text.
  const std::vector<Case> cases = {
      {"&lt;size=300&gt;Mal&lt;/size&gt;", "<size=300>Mal</size>"},
      {"<b>&lt;b&gt;</b>x", "<b>x"},
      {"a &amp; b &lt", "a &amp; b &lt"},
      {"&gt;&lt;", "><"},
      {"&lt;", "<"},
      {"x&", "x&"},
      {"Gr\xc3\xa9ta &lt;3", "Gr\xc3\xa9ta <3"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextParser::Parse(c.text).parsedText, c.parsed) << c.text;

  const ParsedText p = RichTextParser::Parse("a&lt;b");
  // The entity is one element at index 1 with length 4, so b starts at 5.
  EXPECT_EQ(Spans(p), (std::vector<Span>{{0, 1}, {1, 4}, {5, 1}}));
  EXPECT_FALSE(p.formats[static_cast<size_t>(p.elements[2].formatIndex)].bold);
  EXPECT_EQ(RichTextParser::Parse("&lt;b&gt;", false).parsedText, "&lt;b&gt;") << "plain text stays as written";
}

TEST(RichTextParser, PlainModeTakesEveryCharacterLiterally) {
  const ParsedText p = RichTextParser::Parse("<b>x</b>", false);
  EXPECT_EQ(p.parsedText, "<b>x</b>");
  // Three characters of opener, one letter and four of closer make eight elements, so index 3
  // below is the x.
  EXPECT_EQ(p.elements.size(), 8u);
  EXPECT_FALSE(p.formats[static_cast<size_t>(p.elements[3].formatIndex)].bold);
}

TEST(RichTextParser, FormattingNestsAndUnwinds) {
  const ParsedText p = RichTextParser::Parse(
      "<b><b>a</b>b</b>c<color=red><COLOR=#00FF0080>d</color>e</color>f<size=50%>g<size=+2>h</size></size>"
      "<font=\"Mono\" material=\"Glow\">i</font><i><u>j</u></i>");
  // Follows an element's index into the format table. The fatal check on parsedText must stay
  // ahead of the first call, because it confirms the ten letters, a to j, that indices 0 to 9
  // refer to.
  auto at = [&](size_t i) { return p.formats[static_cast<size_t>(p.elements[i].formatIndex)]; };
  ASSERT_EQ(p.parsedText, "abcdefghij");
  EXPECT_TRUE(at(0).bold);
  EXPECT_TRUE(at(1).bold) << "one closer of two openers keeps bold";
  EXPECT_FALSE(at(2).bold);
  // d is in the inner colour, whose alpha of 80 in hex is 128 of 255. Closing it brings back red
  // for e, and closing the outer one leaves f with no colour set.
  EXPECT_EQ(at(3).color, (Color{0, 1, 0, 128 / 255.0f}));
  EXPECT_EQ(at(4).color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(at(5).hasColor);
  // A percentage sets the scale. The signed size nested in it adds an offset and keeps that scale,
  // so h has both 0.5 and 2.
  EXPECT_FLOAT_EQ(at(6).sizeScale, 0.5f);
  EXPECT_FLOAT_EQ(at(7).sizeScale, 0.5f);
  EXPECT_FLOAT_EQ(at(7).sizeOffset, 2);
  // An index of -1 means no font, so this has to end the test before the index is used on the font
  // table.
  ASSERT_GE(at(8).fontIndex, 0);
  EXPECT_EQ(p.fonts[static_cast<size_t>(at(8).fontIndex)].name, "Mono");
  EXPECT_EQ(p.fonts[static_cast<size_t>(at(8).fontIndex)].material, "Glow");
  EXPECT_TRUE(at(9).italic && at(9).underline);
}

TEST(RichTextParser, ColoursAcceptNamesAndEveryHexForm) {
  struct Case {
    const char* value;
    bool ok;
    Color color;
  };
  // Short forms double each digit: in "#0F08" the final 8 becomes 88 in hex, which is 136. The
  // accepted lengths are 3, 4, 6 and 8 digits after the hash; seven digits, a missing hash or a
  // digit outside hex make the call fail.
  const std::vector<Case> cases = {
      {"white", true, {1, 1, 1, 1}},       {"YELLOW", true, {1, 1, 0, 1}},
      {"#8C8C8C", true, {140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1}},
      {"#FF000080", true, {1, 0, 0, 128 / 255.0f}},
      {"#F00", true, {1, 0, 0, 1}},        {"#0F08", true, {0, 1, 0, 136 / 255.0f}},
      {"#GG0000", false, {}},              {"FF0000", false, {}},
      {"#FF00000", false, {}},             {"", false, {}},
      {"nonsense", false, {}},
  };
  for (const Case& c : cases) {
    Color out;
    EXPECT_EQ(RichTextParser::ParseColor(c.value, out), c.ok) << c.value;
    // The output is compared just for accepted values, so what it holds after a failure is left
    // open.
    if (c.ok) {
      EXPECT_EQ(out, c.color) << c.value;
    }
  }
}

TEST(RichTextParser, LinksSpriteAndSizesAreRecorded) {
  const ParsedText p = RichTextParser::Parse(
      "<link=\"3\"><sprite=\"PlayerNumbers\" name=\"PlayerNumbers_4\" color=#8C8C8C>Bob</link> and "
      "<link=r12><sprite index=5 tint=1></link><link=k1>x");
  ASSERT_EQ(p.links.size(), 3u);
  EXPECT_EQ(p.links[0].id, "3");
  EXPECT_EQ(p.links[0].firstElement, 0);
  // Counts elements, not letters: the sprite and the three letters of Bob.
  EXPECT_EQ(p.links[0].elementCount, 4);
  EXPECT_EQ(p.links[1].id, "r12");
  EXPECT_EQ(p.links[1].elementCount, 1);
  EXPECT_EQ(p.links[2].id, "k1");
  EXPECT_EQ(p.links[2].elementCount, 1) << "a link left open runs to the end";
  ASSERT_EQ(p.sprites.size(), 2u);
  EXPECT_EQ(p.sprites[0].sheet, "PlayerNumbers");
  EXPECT_EQ(p.sprites[0].name, "PlayerNumbers_4");
  EXPECT_TRUE(p.sprites[0].hasColor);
  EXPECT_EQ(p.sprites[1].index, 5);
  EXPECT_TRUE(p.sprites[1].tint);
  EXPECT_EQ(p.elements[0].kind, TextElementKind::Sprite);
  // Neither sprite adds anything to the plain text, though both are elements and count towards
  // their links.
  EXPECT_EQ(p.parsedText, "Bob and x");
}

TEST(RichTextParser, StyleSheetExpandsOpeningAndClosingText) {
  const TextStyleSheet sheet = MentionSheet();
  // The mention's closing text closes the font its opening text opened.
  const ParsedText p = RichTextParser::Parse("<STYLE=Mention>Ann</font></style>!", true, &sheet);
  ASSERT_EQ(p.parsedText, "Ann!");
  auto at = [&](size_t i) { return p.formats[static_cast<size_t>(p.elements[i].formatIndex)]; };
  // The sheet's opening text reaches the letters as if it had been written in the input. By the
  // exclamation mark, element 3, the font was ended by the closer in the input and the colour by
  // the sheet's closing text.
  ASSERT_GE(at(0).fontIndex, 0);
  EXPECT_EQ(p.fonts[static_cast<size_t>(at(0).fontIndex)].material, "Mention");
  EXPECT_TRUE(at(0).hasColor);
  EXPECT_EQ(at(3).fontIndex, -1);
  EXPECT_FALSE(at(3).hasColor);

  // A style that names itself stops expanding instead of looping.
  TextStyleSheet loop;
  loop.Add({"Loop", "<style=Loop>", ""});
  // The result is discarded because the check is that the call returns at all.
  EXPECT_NO_FATAL_FAILURE((void)RichTextParser::Parse("<style=Loop>x", true, &loop));
  // Replacing by name ignores case.
  loop.Add({"LOOP", "*", ""});
  // The new entry took the place of the self-naming one, so the sheet still holds one style and
  // the next parse yields its star.
  EXPECT_EQ(loop.styles().size(), 1u);
  EXPECT_EQ(RichTextParser::Parse("<style=loop>x", true, &loop).parsedText, "*x");
}

// Runs of text and quoted values are searched eight bytes at a time: a longer character or a
// tag anywhere in a word, and a quote past the first eight bytes, keep every position right.
TEST(RichTextParser, PositionsHoldAcrossLongRunsAndValues) {
  struct Case {
    const char* text;
    // In the first case the accented letter starts right after eight bytes but is one unit at
    // index 8, so the tag begins at 9 and i is at 12. In the second the tag's bracket is the last
    // byte of the second group of eight, and p follows it at 18.
    std::vector<Span> spans;
    int32_t rawLength;
  };
  // "\xC3\xA9" is U+00E9: two bytes, one UTF-16 unit.
  const std::vector<Case> cases = {
      {"abcdefgh\xC3\xA9<b>i", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {12, 1}}, 13},
      {"abcdefghijklmno<b>p", {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1},
                               {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {18, 1}}, 19},
      {"<link=\"abcdefgh\xC3\xA9\">x</link>", {{18, 1}}, 26},
      {"<link=\"abcdefghijkl\">x", {{21, 1}}, 22},
      {"<sprite=\"Sheet\" name=\"Name\xC3\xA9With\xC3\xA9Marks\">x", {{0, 39}, {39, 1}}, 40},
  };
  for (const Case& c : cases) {
    const ParsedText p = RichTextParser::Parse(c.text);
    EXPECT_EQ(Spans(p), c.spans) << c.text;
    EXPECT_EQ(p.rawUtf16Length, c.rawLength) << c.text;
  }
  // The two-byte letter sits just past the eighth byte of the value, and must come out in the id
  // intact.
  EXPECT_EQ(RichTextParser::Parse("<link=\"abcdefgh\xC3\xA9\">x").links.at(0).id, "abcdefgh\xC3\xA9");
  // Without a closing quote the bracket at the end belongs to the value, so no tag is formed and
  // the input is shown as written.
  EXPECT_EQ(RichTextParser::Parse("<link=\"unterminated value that runs on>x").parsedText,
            "<link=\"unterminated value that runs on>x");
}

// Short decimals are read exactly as longer ones: to the nearest float, with the same forms
// allowed, and the same bounds.
TEST(RichTextParser, SizesReadEveryDecimalForm) {
  struct Case {
    const char* text;
    bool markup;
    // A plain number gives scale 0 and the number as offset. A signed one keeps the scale, 1 here,
    // and adds the offset. A percentage or em value sets the scale alone, so 62.5% becomes 0.625.
    float scale, offset;
  };
  const std::vector<Case> cases = {
      {"<size=0.1>a", true, 0, 0.1f},
      {"<size=3.14159>a", true, 0, 3.14159f},
      {"<size=999999.9>a", true, 0, 999999.9f},
      {"<size=0.0000001>a", true, 0, 0.0000001f},
      {"<size=1.>a", true, 0, 1},
      {"<size=.5>a", true, 0, 0.5f},
      {"<size=-.5>a", true, 1, -0.5f},
      {"<size=+2.25>a", true, 1, 2.25f},
      {"<size=62.5%>a", true, 0.625f, 0},
      {"<size=1.5em>a", true, 1.5f, 0},
      {"<size=1234567>a", false, 1, 0},
      {"<size=12345678>a", false, 1, 0},
      {"<size=1.2.3>a", false, 1, 0},
      {"<size=1-2>a", false, 1, 0},
  };
  for (const Case& c : cases) {
    const ParsedText p = RichTextParser::Parse(c.text);
    ASSERT_FALSE(p.elements.empty()) << c.text;
    // The last element is the letter a whether the tag was accepted or shown as text, so one
    // lookup serves both. After a rejected tag the format must still be the default of scale 1 and
    // offset 0.
    const auto& f = p.formats[static_cast<size_t>(p.elements.back().formatIndex)];
    EXPECT_EQ(p.parsedText == "a", c.markup) << c.text;
    // Compared exactly, with no tolerance, because the parsed number must be the same float the
    // compiler makes of the literal.
    EXPECT_EQ(f.sizeScale, c.scale) << c.text;
    EXPECT_EQ(f.sizeOffset, c.offset) << c.text;
  }
  const ParsedText indent = RichTextParser::Parse("<indent=-0>a<space=1.5px>b");
  // Negative zero compares equal to zero, so either sign passes.
  EXPECT_EQ(indent.formats[static_cast<size_t>(indent.elements[0].formatIndex)].indent, 0.0f);
  // A space tag makes no element; its width is stored on the element that follows, here b.
  EXPECT_FLOAT_EQ(indent.elements[1].spaceBefore, 1.5f);
  EXPECT_TRUE(indent.elements[1].spaceInPixels);
}

// A label parses each new text into the tables of the last one. Whatever the last text held
// (more sprites, longer names, other links and fonts), the result is a fresh parse's.
TEST(RichTextParser, ParsingIntoUsedTablesMatchesAFreshParse) {
  const TextStyleSheet sheet = MentionSheet();
  struct Case {
    const char* before;
    const char* after;
  };
  // In the last pair both texts have eight elements: the sprite's slot is taken over by c and that
  // of the spaced e by f, so a sprite index or space left behind would show. The string there is
  // split after the accented letter because the f would otherwise be read as part of the hex
  // escape.
  const std::vector<Case> cases = {
      {"<sprite=\"PlayerNumbers\" name=\"PlayerNumbers_12\"><sprite=\"Cast\" name=\"Skin7\" tint=1>ab",
       "<sprite name=\"X\" color=#FF0000>c"},
      {"<link=\"a-very-long-link-identifier\">one</link><link=r2>two", "<link=k>x</link> y"},
      {"<font=\"Other\" material=\"Glow\">a</font><font=\"Third\">b", "<font=\"Other\">c"},
      {"<style=Mention>Ann</style> <b>bold</b> <size=60%>small</size>", "plain text, no tags"},
      {"<space=1em>x<indent=2px>y\nz", "<sprite=3> <color=#FFBE00>gold</color>"},
      {"", "<u>line</u> <i>slant</i>"},
      // Plain characters land where the last text had a sprite and a space.
      {"ab<sprite=1>cd<space=2px>e\xC3\xA9" "f", "abcdefgh"},
  };
  // The sizes are checked fatally before each loop, so the two lists can be walked with one index.
  // A fatal failure leaves just this lambda, and the remaining pairs still run.
  auto expectSame = [](const ParsedText& a, const ParsedText& b, const std::string& what) {
    EXPECT_EQ(a.parsedText, b.parsedText) << what;
    EXPECT_EQ(a.rawUtf16Length, b.rawUtf16Length) << what;
    EXPECT_EQ(a.rawUtf8Length, b.rawUtf8Length) << what;
    // Formats are compared as a whole table, which gives the format indices compared below the
    // same meaning in both results.
    EXPECT_EQ(a.formats, b.formats) << what;
    ASSERT_EQ(a.elements.size(), b.elements.size()) << what;
    for (size_t i = 0; i < a.elements.size(); ++i) {
      const auto& x = a.elements[i];
      const auto& y = b.elements[i];
      EXPECT_TRUE(x.codePoint == y.codePoint && x.kind == y.kind && x.rawIndex == y.rawIndex &&
                  x.rawLength == y.rawLength && x.utf8Offset == y.utf8Offset && x.utf8Length == y.utf8Length &&
                  x.formatIndex == y.formatIndex && x.spriteIndex == y.spriteIndex && x.spaceBefore == y.spaceBefore &&
                  x.spaceInPixels == y.spaceInPixels)
          << what << ", element " << i;
    }
    ASSERT_EQ(a.sprites.size(), b.sprites.size()) << what;
    for (size_t i = 0; i < a.sprites.size(); ++i) {
      const auto& x = a.sprites[i];
      const auto& y = b.sprites[i];
      EXPECT_TRUE(x.sheet == y.sheet && x.name == y.name && x.index == y.index && x.tint == y.tint &&
                  x.hasColor == y.hasColor && x.color == y.color)
          << what << ", sprite " << i;
    }
    ASSERT_EQ(a.links.size(), b.links.size()) << what;
    for (size_t i = 0; i < a.links.size(); ++i)
      EXPECT_TRUE(a.links[i].id == b.links[i].id && a.links[i].firstElement == b.links[i].firstElement &&
                  a.links[i].elementCount == b.links[i].elementCount)
          << what << ", link " << i;
    ASSERT_EQ(a.fonts.size(), b.fonts.size()) << what;
    for (size_t i = 0; i < a.fonts.size(); ++i)
      EXPECT_TRUE(a.fonts[i].name == b.fonts[i].name && a.fonts[i].material == b.fonts[i].material)
          << what << ", font " << i;
  };
  for (const Case& c : cases)
    for (const bool swap : {false, true}) {
      // Each pair runs in both orders, so the tables are reused going from a larger result to a
      // smaller one and the other way round.
      const char* first = swap ? c.after : c.before;
      const char* second = swap ? c.before : c.after;
      ParsedText used;
      RichTextParser::Parse(first, used, true, &sheet);
      RichTextParser::Parse(second, used, true, &sheet);
      // The fresh parse gets the same sheet and mode as the reused one, so a difference can come
      // just from what the first text left behind.
      expectSame(used, RichTextParser::Parse(second, true, &sheet), std::string(first) + " then " + second);
    }
}

}  // namespace
