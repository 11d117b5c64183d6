/*
 * Checks that a TextLayoutCache repeats only the work a change reaches and still answers like a
 * cache that never held anything else. Counters for parsing, shaping, line breaking, layout and
 * meshes are read before and after a change, and results are flattened into strings or tuples so
 * that one comparison covers them whole. The tests share the global font library, so the one that
 * puts another file under a face's name registers the bundled fonts again before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/TextLayoutCache.h"
#include "platform/ui/text/TextStyleSheet.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform;

// A snapshot of the four stage counters; the defaulted comparison lets one check show that no
// stage ran, or exactly which ones did.
struct Counts {
  uint32_t parses, shapes, layouts, meshes;
  friend bool operator==(const Counts&, const Counts&) = default;
};

struct TextLayoutCacheTest : ::testing::Test {
  static void SetUpTestSuite() { FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string()); }
};

TEST_F(TextLayoutCacheTest, RedoesOnlyTheStagesAChangeReaches) {
  TextLayoutCache cache;
  cache.SetFontSize(20);
  // "Hello" is 50.69 wide and fits in 60, "Hello world" at 112.12 does not: two lines, which
  // become one when the rect grows to 200.
  cache.SetRect({0, 0, 60, 100});
  cache.SetText("Hello world");
  GlyphAtlas atlas(256);
  // Update brings the text up to layout and UpdateMeshes goes on from there. Both return whether
  // they had anything to do.
  ASSERT_TRUE(cache.Update());
  ASSERT_TRUE(cache.UpdateMeshes(atlas));
  EXPECT_EQ(cache.textInfo().lineCount(), 2);

  auto counts = [&] { return Counts{cache.parseCount(), cache.shapeCount(), cache.layoutCount(), cache.meshCount()}; };
  const Counts start = counts();

  EXPECT_FALSE(cache.Update()) << "nothing changed";
  EXPECT_FALSE(cache.UpdateMeshes(atlas));
  cache.SetText("Hello world");
  EXPECT_FALSE(cache.Update()) << "the same text again";
  EXPECT_EQ(counts(), start);

  cache.SetRect({0, 0, 200, 100});
  EXPECT_TRUE(cache.Update());
  EXPECT_TRUE(cache.UpdateMeshes(atlas));
  EXPECT_EQ(cache.textInfo().lineCount(), 1);
  EXPECT_EQ(counts(), (Counts{start.parses, start.shapes, start.layouts + 1, start.meshes + 1})) << "no new shaping";

  // Glyph advances depend on the size, so this reaches back to shaping, but the parsed text stays
  // good.
  cache.SetFontSize(40);
  EXPECT_TRUE(cache.Update());
  EXPECT_EQ(cache.shapeCount(), start.shapes + 1);
  EXPECT_EQ(cache.parseCount(), start.parses);

  // The text has no tags and reads the same either way, yet the mode belongs to parsing, so the
  // parse is done again.
  cache.SetRichText(false);
  EXPECT_TRUE(cache.Update());
  EXPECT_EQ(cache.parseCount(), start.parses + 1);

  // New faces make old shaping stale.
  FontLibrary::Global().SetBoldVariant("DejaVuSans", "DejaVuSans-Bold");
  // No setter of the cache was called: it has to notice by itself that the library's faces
  // changed.
  EXPECT_TRUE(cache.Update());
}

// Shaping answered from the library's cache must be what HarfBuzz answers: for the same code
// points with another face (the bold one has wider glyphs), for a run that differs in one
// character, and after the faces change under the same name.
TEST_F(TextLayoutCacheTest, CachedShapingIsWhatShapingAnswers) {
  FontLibrary& library = FontLibrary::Global();
  const FontFace* regular = library.Find("DejaVuSans");
  const FontFace* bold = library.Find("DejaVuSans-Bold");
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(bold, nullptr);
  const auto shape = [&](const FontFace& face, std::u32string_view run) {
    std::vector<ShapedGlyph> out;
    library.Shape(face, run.data(), run.size(), out);
    std::vector<std::tuple<uint32_t, uint32_t, float, float, float>> flat;
    // Tuples compare field by field, and the floats exactly: a cached answer has to equal the
    // shaped one, not merely come near it.
    for (const ShapedGlyph& g : out) flat.emplace_back(g.glyph, g.cluster, g.xAdvance, g.xOffset, g.yOffset);
    return flat;
  };
  const std::u32string runs[] = {U"Player 12", U"Player 13", U"fi ffl AV To", U"W", U"Sheriff voted guilty"};
  struct Answer {
    const FontFace* face;
    std::u32string run;
    std::vector<std::tuple<uint32_t, uint32_t, float, float, float>> glyphs;
  };
  std::vector<Answer> first;
  // Five runs with the regular face, then the same five with the bold one: entries i and i + 5
  // hold the same run, so 4 and 9 are both "Sheriff voted guilty".
  for (const FontFace* face : {regular, bold})
    for (const std::u32string& run : runs) first.push_back({face, run, shape(*face, run)});
  EXPECT_NE(first[0].glyphs, first[5].glyphs) << "the bold face shapes the same run wider";
  EXPECT_NE(first[0].glyphs, first[1].glyphs) << "one character apart";

  // Read after the first round, so only the repeats are counted: ten answers must add ten cached
  // runs and no shaped one.
  const uint64_t shapedBefore = library.shapedRuns(), cachedBefore = library.cachedRuns();
  for (const Answer& a : first) EXPECT_EQ(shape(*a.face, a.run), a.glyphs);
  EXPECT_EQ(library.shapedRuns(), shapedBefore) << "every run again came from the cache";
  EXPECT_EQ(library.cachedRuns(), cachedBefore + first.size());

  // The bold file under the regular name: the same face name now shapes as bold does.
  ASSERT_TRUE(library.RegisterFile("DejaVuSans", testsupport::ShippedContentRoot().string() + "/Fonts/DejaVuSans-Bold.ttf"));
  // Looked up anew, because registering a name again replaces the face behind it. The entries in
  // first still hold the earlier pointers, so from here on only their glyphs are read.
  const FontFace* replaced = library.Find("DejaVuSans");
  EXPECT_EQ(shape(*replaced, runs[4]), first[9].glyphs);
  // Puts the regular file back under its name, both for the check below and for later tests that
  // measure with this face.
  library.RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  EXPECT_EQ(shape(*library.Find("DejaVuSans"), runs[4]), first[4].glyphs);
}

// A label that parses its changed text into the parse it keeps ends with the parse a fresh
// parser makes of the new text, whatever the old text held (links, sprites, fonts, styles).
TEST_F(TextLayoutCacheTest, AParseIntoAnOldParseEqualsAFreshOne) {
  // Each text fills different lists, and the empty one must leave nothing of its predecessor
  // behind.
  const std::string texts[] = {
      "<link=\"7\"><sprite=\"Sheet\" name=\"Icon_1\"><color=#FFBE00><b>Player 7</b></color></link> voted",
      "plain words",
      "<font=\"Round\" material=\"Glow\"><size=60%>(10s left)</size></font> <u>details</u>",
      "",
      "<link=\"a\">one</link><link=\"b\">two</link> <i>three</i> <sprite=2>",
  };
  // Writes out the elements, formats, sprites, links and fonts, so that an entry left over from
  // the earlier text shows as a longer string.
  const auto describe = [](const ParsedText& p) {
    std::string d = p.parsedText + "|" + std::to_string(p.rawUtf16Length) + "," + std::to_string(p.rawUtf8Length) + "|";
    for (const ParsedElement& e : p.elements)
      d += std::to_string(e.codePoint) + ":" + std::to_string(e.formatIndex) + ":" + std::to_string(e.spriteIndex) + ":" +
           std::to_string(e.rawIndex) + ":" + std::to_string(e.utf8Offset) + " ";
    for (const TextFormat& f : p.formats)
      d += "f" + std::to_string(f.bold) + std::to_string(f.italic) + std::to_string(f.underline) + std::to_string(f.linkIndex) +
           std::to_string(f.fontIndex) + std::to_string(f.sizeScale) + " ";
    for (const ParsedSprite& s : p.sprites) d += "s" + s.sheet + "/" + s.name + "/" + std::to_string(s.index) + " ";
    for (const ParsedLink& l : p.links)
      d += "l" + l.id + "/" + std::to_string(l.firstElement) + "/" + std::to_string(l.elementCount) + " ";
    for (const ParsedFont& f : p.fonts) d += "F" + f.name + "/" + f.material + " ";
    return d;
  };
  // Declared outside the loops and never reset: it goes through all 25 pairs, two parses each, and
  // carries whatever the last one left.
  ParsedText kept;
  for (const std::string& before : texts)
    for (const std::string& after : texts) {
      SCOPED_TRACE(before + " -> " + after);
      RichTextParser::Parse(before, kept);
      RichTextParser::Parse(after, kept);
      EXPECT_EQ(describe(kept), describe(RichTextParser::Parse(after)));
    }
}

TEST_F(TextLayoutCacheTest, PreferredSizesComeFromTheCachedShaping) {
  testsupport::PlatformLogCapture logs;  // the unknown sprite below
  TextLayoutCache cache;
  cache.SetFontSize(20);
  cache.SetRect({0, 0, 60, 100});
  cache.SetText("Hello world");
  // The preferred width is that of the unbroken text, even though the rect is only 60 wide.
  EXPECT_NEAR(cache.PreferredWidth(), 112.12f, 0.01f);
  EXPECT_NEAR(cache.PreferredHeight(500), 23.28f, 0.01f);
  EXPECT_EQ(cache.layoutCount(), 0u) << "sizes at another width lay out nothing for drawing";
  // Without an argument the rect's own width counts, and 60 gives two lines. This makes the layout
  // that drawing needs, so the Update below finds nothing to do.
  EXPECT_NEAR(cache.PreferredHeight(), 2 * 23.28f, 0.01f);
  EXPECT_EQ(cache.layoutCount(), 1u) << "at its own width the drawing layout answers";
  EXPECT_FALSE(cache.Update());
  EXPECT_NEAR(cache.textInfo().renderedHeight, 2 * 23.28f, 0.01f);
  // The measure without layout agrees with the layout's own, over indents, spaces and lines.
  for (const char* text : {"<indent=2em>ab<space=3em>c \nlonger line here  ", "\n\n", "<sprite=0>x", ""}) {
    cache.SetText(text);
    // With wrapping on, the layout's preferredWidth is its widest line as broken, which for "Hello
    // world" at 60 would be 55.07 and not 112.12. The two agree only for lines that no width
    // breaks.
    cache.SetWordWrap(false);
    cache.Update();
    EXPECT_FLOAT_EQ(cache.PreferredWidth(), cache.textInfo().preferredWidth) << text;
  }
}

// Lines that no width broke are the lines at every width they fit in: the preferred width,
// the height and the layout share one line breaking, and a width that would move a break
// breaks them again. Either way the result is a fresh cache's.
TEST_F(TextLayoutCacheTest, LinesThatDidNotBreakServeEveryWidthTheyFitAndNoOther) {
  // DejaVu Sans at 20 px: "Hello" is 50.69 wide, "Hello world" 112.12, "world" 55.07.
  struct Case {
    const char* name;
    const char* text;
    // Widths of the first and the second rect. For example, 300 to 113 keeps the lines because
    // 112.12 still fits, and "Hello\nworld" survives 60 but not 52, since "world" needs 55.07.
    float from, to;
    bool wrap;
    bool fitsFirst;  // no line breaks for the first width
    bool breaksAgain;
  };
  const Case cases[] = {
      {"fits both", "Hello world", 200, 300, true, true, false},
      {"narrower, still fitting", "Hello world", 300, 113, true, true, false},
      {"too narrow", "Hello world", 200, 100, true, true, true},
      {"broken, then wider", "Hello world", 60, 300, true, false, true},
      {"trailing spaces hang past the width", "Hello   ", 300, 51, true, true, false},
      {"no wrapping", "Hello world", 200, 20, false, true, false},
      {"hard breaks, lines that fit", "Hello\nworld", 200, 60, true, true, false},
      {"hard breaks, a line that does not", "Hello\nworld", 200, 52, true, true, true},
  };
  // Takes the sizes as well as the placed lines and characters, so a wrong reuse shows even where
  // the number of lines happens to agree.
  const auto describe = [](TextLayoutCache& c) {
    std::string d = std::to_string(c.PreferredWidth()) + " " + std::to_string(c.PreferredHeight()) + "|";
    for (const LineInfo& l : c.textInfo().lineInfo)
      d += std::to_string(l.firstCharacterIndex) + "-" + std::to_string(l.lastCharacterIndex) + "@" + std::to_string(l.baseline) + " ";
    for (const CharacterInfo& ch : c.textInfo().characterInfo)
      d += std::to_string(ch.origin) + "," + std::to_string(ch.xAdvance) + "," + std::to_string(ch.isVisible) + " ";
    return d;
  };
  const auto setUp = [](TextLayoutCache& c, const Case& k, float width) {
    c.SetFontSize(20);
    c.SetWordWrap(k.wrap);
    c.SetRect({0, 0, width, 100});
    c.SetText(k.text);
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TextLayoutCache kept;
    setUp(kept, k, k.from);
    // Both sizes are asked for before the layout, so a count of 1 below means that all three used
    // the same lines.
    kept.PreferredWidth();
    kept.PreferredHeight();
    kept.Update();
    if (k.fitsFirst) {
      EXPECT_EQ(kept.lineBreakCount(), 1u) << "width, height and layout from one line breaking";
    }
    const uint32_t breaks = kept.lineBreakCount();
    kept.SetRect({0, 0, k.to, 100});
    kept.PreferredWidth();
    kept.PreferredHeight();
    kept.Update();
    // Asks only whether the count moved, not by how much: the sizes and the layout may need
    // different lines.
    EXPECT_EQ(kept.lineBreakCount() != breaks, k.breaksAgain);

    TextLayoutCache fresh;
    setUp(fresh, k, k.to);
    fresh.Update();
    EXPECT_EQ(describe(kept), describe(fresh));
  }
}

TEST_F(TextLayoutCacheTest, AnEllipsisIsCutAgainForEachRectAndLeavesThePreferredSizesWhole) {
  TextLayoutCache cache;
  cache.SetFontSize(20);
  cache.SetText("Hello world Hello world");
  // At 60 wide the words stand on four lines of 23.28, 93.12 in all. A height of 50 holds two of
  // them, and the second, characters 6 to 10, is cut at 9: "wor" and the ellipsis.
  cache.SetRect({0, 0, 60, 50});
  const float wholeHeight = cache.PreferredHeight();
  ASSERT_GT(wholeHeight, 60);  // four lines
  cache.SetEllipsis(true);
  ASSERT_TRUE(cache.Update());
  EXPECT_EQ(cache.textInfo().ellipsis.cut, 9);
  EXPECT_FLOAT_EQ(cache.PreferredHeight(), wholeHeight) << "not the cut layout's height";

  // A taller rect keeps more lines; the preferred height stays the whole text's.
  cache.SetRect({0, 0, 60, 100});
  ASSERT_TRUE(cache.Update());
  EXPECT_FALSE(cache.textInfo().ellipsis.active());
  cache.SetRect({0, 0, 60, 75});
  ASSERT_TRUE(cache.Update());
  EXPECT_EQ(cache.textInfo().ellipsis.cut, 12 + 4);  // "Hell" and the ellipsis
  EXPECT_FLOAT_EQ(cache.PreferredHeight(), wholeHeight);

  cache.SetEllipsis(false);
  ASSERT_TRUE(cache.Update());
  EXPECT_FALSE(cache.textInfo().ellipsis.active());
  // Character 20 is the r of the fourth line, which the ellipsis had hidden. The rect is still 75
  // high, so it shows again only because the ellipsis is off.
  EXPECT_TRUE(cache.textInfo().characterInfo[20].isVisible);
}

// A label keeps its line breaks between layouts. After any change, the layout it then makes
// and the sizes it answers are those of a label that saw only the final settings; only a
// change of height or place reuses the kept lines.
TEST_F(TextLayoutCacheTest, KeptLinesNeverOutliveWhatTheyDependOn) {
  // Static so that the lambdas below can name it without a capture: only captureless lambdas
  // convert to the plain function pointer in Case.
  static TextStyleSheet sheet;
  sheet.Add({"big", "<size=150%>", "</size>"});
  const std::string base = "<b>Hello</b> world, <style=\"big\">a longer</style> line that wraps";
  const auto setUp = [&](TextLayoutCache& c) {
    c.SetFontSize(20);
    c.SetRect({0, 0, 90, 100});
    c.SetText(base);
  };
  struct Case {
    const char* change;
    void (*apply)(TextLayoutCache&);
    // Whether the change moves line ends. Alignment and the ellipsis do not: they shift or hide
    // characters on lines that stay as they are. The ellipsis case also lowers the rect to 30, so
    // that the text no longer fits.
    bool breaksAgain;
  };
  const Case cases[] = {
      {"text", [](TextLayoutCache& c) { c.SetText("Hello there, world again and again"); }, true},
      {"width", [](TextLayoutCache& c) { c.SetRect({0, 0, 140, 100}); }, true},
      {"height", [](TextLayoutCache& c) { c.SetRect({0, 0, 90, 40}); }, false},
      {"place", [](TextLayoutCache& c) { c.SetRect({5, -30, 90, 100}); }, false},
      {"wrapping", [](TextLayoutCache& c) { c.SetWordWrap(false); }, true},
      {"line spacing", [](TextLayoutCache& c) { c.SetLineSpacing(0.5f); }, true},
      {"font", [](TextLayoutCache& c) { c.SetFont("DejaVuSans-Bold"); }, true},
      {"font size", [](TextLayoutCache& c) { c.SetFontSize(28); }, true},
      {"rich text off", [](TextLayoutCache& c) { c.SetRichText(false); }, true},
      {"style sheet", [](TextLayoutCache& c) { c.SetStyleSheet(&sheet); }, true},
      {"alignment", [](TextLayoutCache& c) { c.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle); }, false},
      {"ellipsis", [](TextLayoutCache& c) { c.SetRect({0, 0, 90, 30}), c.SetEllipsis(true); }, false},
  };
  // Unlike the counters this covers positions too, so lines that were kept but not moved to the
  // new rect or alignment would show.
  const auto describe = [](const TextInfo& info) {
    std::string d = std::to_string(info.renderedWidth) + "x" + std::to_string(info.renderedHeight) + " cut " +
                    std::to_string(info.ellipsis.cut) + " " + info.parsedText + "|";
    for (const LineInfo& l : info.lineInfo)
      d += std::to_string(l.firstCharacterIndex) + "-" + std::to_string(l.lastCharacterIndex) + "@" + std::to_string(l.baseline) + " ";
    for (const CharacterInfo& ch : info.characterInfo)
      d += std::to_string(ch.origin) + "," + std::to_string(ch.xAdvance) + "," + std::to_string(ch.baseLine) + "," +
           std::to_string(ch.isVisible) + " ";
    for (const PlacedGlyph& g : info.glyphs) d += std::to_string(g.glyph) + "@" + std::to_string(g.x) + "," + std::to_string(g.y) + " ";
    return d;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.change);
    TextLayoutCache kept;
    setUp(kept);
    // Fills the cache with answers at a foreign width and at its own before the change, so that
    // anything kept too long has a chance to surface.
    kept.PreferredHeight(300);
    kept.PreferredHeight();  // the drawing layout at its own width
    kept.Update();
    const uint32_t breaks = kept.lineBreakCount();
    k.apply(kept);
    kept.Update();
    EXPECT_EQ(kept.lineBreakCount() != breaks, k.breaksAgain);
    // Read before the last Update, which must still leave the drawing layout at the rect's own
    // width after a question about 300.
    const float keptHeight = kept.PreferredHeight(), keptOther = kept.PreferredHeight(300);
    kept.Update();

    // Gets the same settings and the same change with nothing asked in between, so it has no
    // earlier layout to keep.
    TextLayoutCache fresh;
    setUp(fresh);
    k.apply(fresh);
    fresh.Update();
    EXPECT_EQ(describe(kept.textInfo()), describe(fresh.textInfo()));
    EXPECT_EQ(keptHeight, fresh.PreferredHeight());
    EXPECT_EQ(keptOther, fresh.PreferredHeight(300));
    EXPECT_EQ(kept.PreferredWidth(), fresh.PreferredWidth());
  }
}

}  // namespace
