#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/InlineSprites.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/RichTextParser.h"
#include "platform/ui/text/TextHitTest.h"
#include "platform/ui/text/TextLayout.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform;

struct TextLayoutTest : ::testing::Test {
  static void SetUpTestSuite() {
    ASSERT_EQ(FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string()), 2);
  }
  void SetUp() override {
    InlineSpriteAssets::ClearForTests();
    InlineSpriteAssets::AddGlobal({"PlayerNumbers", {"PlayerNumbers_1", "PlayerNumbers_2"}, nullptr, {}});
  }
  void TearDown() override { InlineSpriteAssets::ClearForTests(); }

  // Lays out `text` at 20 px in a rectangle `width` wide, top left at (0, 0) going down.
  TextInfo Lay(const std::string& text, float width = 1000, bool wrap = true) {
    parsed = RichTextParser::Parse(text);
    TextLayoutSettings s;
    s.fontSize = 20;
    s.rect = {0, -500, width, 500};
    s.wordWrap = wrap;
    return TextLayout::Build(parsed, s);
  }
  // The middle of character i's box.
  static Vector2 Middle(const TextInfo& info, int32_t i) {
    const CharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
    return {(c.origin + c.xAdvance) * 0.5f, c.baseLine + 2};
  }

  ParsedText parsed;
};

// DejaVu Sans at 20 px: "Hello" is 50.69 wide, the space 6.36, "world" 55.07; a line is
// 23.28 high (ascender 18.56, descender 4.72).
TEST_F(TextLayoutTest, WrapsAtSpacesThenInsideWordsTooLongForTheLine) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    int32_t lines;
  };
  const std::vector<Case> cases = {
      {"Hello world", 1000, true, 1},
      {"Hello world", 112.2f, true, 1},
      {"Hello world", 112, true, 2},
      {"Hello world", 56, true, 2},  // the space hangs past the edge
      {"Hello world", 51, true, 3},  // Hello / worl / d
      {"Hello world", 30, true, 4},  // He / llo / wo / rld
      {"Hello world", 30, false, 1},
      {"Hello\nworld", 1000, true, 2},
      {"Hello\n", 1000, true, 2},
      {"\n\n", 1000, true, 3},
      {"", 1000, true, 1},
      {"<size=200%>Hello</size> world", 120, true, 2},
      {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 1, true, 3},  // ideographs break anywhere
  };
  for (const Case& c : cases) EXPECT_EQ(Lay(c.text, c.width, c.wrap).lineCount(), c.lines) << c.text << " in " << c.width;
}

TEST_F(TextLayoutTest, LinesKnowTheirCharactersAndStackDownwards) {
  const TextInfo info = Lay("Hello world", 60);
  ASSERT_EQ(info.lineCount(), 2);
  EXPECT_EQ(info.lineInfo[0].firstCharacterIndex, 0);
  EXPECT_EQ(info.lineInfo[0].lastCharacterIndex, 5);
  EXPECT_EQ(info.lineInfo[0].lastVisibleCharacterIndex, 4);
  EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 6);
  EXPECT_EQ(info.lineInfo[1].lastCharacterIndex, 10);
  EXPECT_EQ(info.characterInfo[6].lineNumber, 1);
  EXPECT_FLOAT_EQ(info.characterInfo[6].origin, 0);
  EXPECT_NEAR(info.lineInfo[0].baseline, -18.56f, 0.01f);
  EXPECT_NEAR(info.lineInfo[1].baseline, -18.56f - 23.28f, 0.01f);
  EXPECT_NEAR(info.renderedHeight, 2 * 23.28f, 0.01f);
  EXPECT_NEAR(info.preferredWidth, 55.07f, 0.01f) << "the widest line as laid out";
  EXPECT_NEAR(Lay("Hello world", 60, false).preferredWidth, 112.12f, 0.01f);
  // A trailing line feed opens an empty line where the caret can stand.
  const TextInfo open = Lay("ab\n");
  ASSERT_EQ(open.lineCount(), 2);
  EXPECT_EQ(open.lineInfo[1].characterCount, 0);
  EXPECT_EQ(open.lineInfo[1].firstCharacterIndex, 3);
}

TEST_F(TextLayoutTest, CaretIndexAndStringPositionMapBothWays) {
  // a(3,1)  U+1F600(8,2)  sprite(10,10)  z(20,1); 21 units in all.
  const TextInfo info = Lay("<b>a</b>\xF0\x9F\x98\x80<sprite=1>z");
  ASSERT_EQ(info.characterCount(), 4);
  ASSERT_EQ(info.rawLength, 21);
  const std::vector<std::pair<int32_t, int32_t>> toCaret = {{0, 0}, {3, 0}, {4, 1}, {8, 1}, {9, 1},  {10, 2},
                                                            {15, 2}, {19, 2}, {20, 3}, {21, 4}, {99, 4}};
  for (auto [position, caret] : toCaret) EXPECT_EQ(info.CharacterAtStringPosition(position), caret) << position;
  const std::vector<std::pair<int32_t, int32_t>> toPosition = {{-1, 0}, {0, 3}, {1, 8}, {2, 10}, {3, 20}, {4, 21}, {9, 21}};
  for (auto [caret, position] : toPosition) EXPECT_EQ(info.StringPositionOfCharacter(caret), position) << caret;
  EXPECT_EQ(info.StringPositionAfterCharacter(1), 10);
  EXPECT_EQ(info.StringPositionAfterCharacter(2), 20);
  EXPECT_EQ(info.characterInfo[1].utf8Offset, 8);
  EXPECT_EQ(info.characterInfo[1].utf8Length, 4);
  EXPECT_TRUE(info.characterInfo[2].isVisible) << "a sprite of a known sheet shows";
  EXPECT_EQ(info.spriteCount(), 1);
}

TEST_F(TextLayoutTest, HitTestsFindCharacterSideWordLinkAndNearest) {
  const TextInfo info = Lay("Hi <link=\"7\">Bob</link>  yes", 1000);
  // H i ' ' B o b ' ' ' ' y e s
  CaretSide side = CaretSide::Right;
  const CharacterInfo& b = info.characterInfo[3];
  EXPECT_EQ(TextHitTest::FindIntersectingCharacter(info, {b.origin + 1, b.baseLine + 3}, &side), 3);
  EXPECT_EQ(side, CaretSide::Left);
  EXPECT_EQ(TextHitTest::FindIntersectingCharacter(info, {b.xAdvance - 1, b.baseLine + 3}, &side), 3);
  EXPECT_EQ(side, CaretSide::Right);
  // Spaces are not visible: only the nearest-character test, which takes invisible ones, finds them.
  const Vector2 space = Middle(info, 6);
  EXPECT_EQ(TextHitTest::FindIntersectingCharacter(info, space), -1);
  EXPECT_EQ(TextHitTest::FindNearestCharacter(info, space), 6);
  EXPECT_EQ(TextHitTest::FindNearestCharacter(info, space, true), 5);
  EXPECT_EQ(TextHitTest::FindNearestCharacter(info, {5000, -200}), 10);

  ASSERT_EQ(info.linkCount(), 1);
  EXPECT_EQ(info.linkInfo[0].linkId, "7");
  EXPECT_EQ(info.linkInfo[0].linkText, "Bob");
  EXPECT_EQ(TextHitTest::FindIntersectingLink(info, Middle(info, 4)), 0);
  EXPECT_EQ(TextHitTest::FindIntersectingLink(info, Middle(info, 1)), -1);
  EXPECT_EQ(TextHitTest::FindIntersectingLink(info, {Middle(info, 4).x, 50}), -1) << "above the line";

  ASSERT_EQ(info.wordCount(), 3);
  EXPECT_EQ(TextHitTest::FindIntersectingWord(info, Middle(info, 9)), 2);
  EXPECT_EQ(info.WordText(1), "Bob");
  EXPECT_EQ(TextHitTest::FindIntersectingWord(info, space), -1);

  const TextInfo two = Lay("Hello world", 60);
  EXPECT_EQ(TextHitTest::FindNearestLine(two, {0, two.lineInfo[1].baseline}), 1);
  EXPECT_EQ(TextHitTest::FindNearestLine(two, {0, 100}), 0);
  EXPECT_EQ(TextHitTest::FindNearestLine(two, {0, -400}), 1);
  EXPECT_TRUE(TextHitTest::IsPointInRect({0, 0, 10, 10}, {5, 5}));
  EXPECT_FALSE(TextHitTest::IsPointInRect({0, 0, 10, 10}, {5, 11}));
}

TEST_F(TextLayoutTest, SpritesIndentsAndSpacesMoveThePen) {
  const TextInfo info = Lay("<sprite=\"PlayerNumbers\" name=\"PlayerNumbers_2\"><indent=3em>Bob bob<space=1em>x", 140);
  const CharacterInfo& sprite = info.characterInfo[0];
  EXPECT_TRUE(sprite.isVisible);
  EXPECT_NEAR(sprite.topRight.y - sprite.bottomLeft.y, 18.56f, 0.01f) << "as high as the ascender";
  EXPECT_NEAR(sprite.xAdvance - sprite.origin, 18.56f, 0.01f) << "square by default";
  EXPECT_FLOAT_EQ(info.characterInfo[1].origin, 60) << "the indent, not the sprite's end";
  ASSERT_EQ(info.lineCount(), 2);
  EXPECT_FLOAT_EQ(info.characterInfo[5].origin, 60) << "wrapped lines start at the indent";
  EXPECT_NEAR(info.characterInfo[8].origin - info.characterInfo[7].xAdvance, 20, 0.01f);

  // A sprite inside a link is clickable like its text.
  const TextInfo linked = Lay("x <link=\"3\"><sprite=1></link> y");
  EXPECT_EQ(TextHitTest::FindIntersectingLink(linked, Middle(linked, 2)), 0);
  EXPECT_EQ(linked.linkInfo[0].linkText, "") << "sprites add no text";
  EXPECT_EQ(linked.linkInfo[0].linkTextLength, 1);

  testsupport::PlatformLogCapture logs;
  const TextInfo missing = Lay("<sprite=\"PlayerNumbers\" name=\"Nope\">x");
  EXPECT_FALSE(missing.characterInfo[0].isVisible);
  EXPECT_FLOAT_EQ(missing.characterInfo[1].origin, 0);
  ASSERT_EQ(logs.lines.size(), 1u);
  EXPECT_EQ(logs.lines[0].text, "TextLayout: no sprite \"Nope\" in sheet \"PlayerNumbers\"");
  // Told once: laying it out again says nothing more; another missing name is told.
  (void)Lay("<sprite=\"PlayerNumbers\" name=\"Nope\">x");
  EXPECT_EQ(logs.lines.size(), 1u);
  (void)Lay("<sprite=\"PlayerNumbers\" name=\"Gone\">x");
  ASSERT_EQ(logs.lines.size(), 2u);
  EXPECT_EQ(logs.lines[1].text, "TextLayout: no sprite \"Gone\" in sheet \"PlayerNumbers\"");
}

TEST_F(TextLayoutTest, AlignmentShiftsLinesInsideTheRectangle) {
  parsed = RichTextParser::Parse("Hello");
  TextLayoutSettings s;
  s.fontSize = 20;
  s.rect = {10, 0, 100, 100};
  struct Case {
    HorizontalAlignment h;
    VerticalAlignment v;
    float x, baseline;
  };
  const float w = 50.69f, asc = 18.56f, height = 23.28f;
  const std::vector<Case> cases = {
      {HorizontalAlignment::Left, VerticalAlignment::Top, 10, 100 - asc},
      {HorizontalAlignment::Center, VerticalAlignment::Middle, 10 + (100 - w) / 2, 50 + height / 2 - asc},
      {HorizontalAlignment::Right, VerticalAlignment::Bottom, 110 - w, height - asc},
  };
  for (const Case& c : cases) {
    s.horizontal = c.h, s.vertical = c.v;
    const TextInfo info = TextLayout::Build(parsed, s);
    EXPECT_NEAR(info.characterInfo[0].origin, c.x, 0.01f);
    EXPECT_NEAR(info.characterInfo[0].baseLine, c.baseline, 0.01f);
  }
}

TEST_F(TextLayoutTest, BoldUsesTheBoldFaceAndSizesScale) {
  const TextInfo info = Lay("H<b>H</b><size=50%>H</size><size=10>H");
  const FontFace* regular = FontLibrary::Global().Find("DejaVuSans");
  const FontFace* bold = FontLibrary::Global().Find("DejaVuSans-Bold");
  EXPECT_EQ(info.characterInfo[0].face, regular);
  EXPECT_EQ(info.characterInfo[1].face, bold);
  const auto width = [&](int i) { return info.characterInfo[static_cast<size_t>(i)].xAdvance - info.characterInfo[static_cast<size_t>(i)].origin; };
  EXPECT_GT(width(1), width(0));
  EXPECT_NEAR(width(2), width(0) / 2, 0.01f);
  EXPECT_NEAR(width(3), width(0) / 2, 0.01f);
  EXPECT_FLOAT_EQ(info.characterInfo[2].pointSize, 10);
}

TEST_F(TextLayoutTest, CharactersAFaceLacksComeFromTheFallbacks) {
  // U+1D5D4 (a mathematical bold A, a surrogate pair) is only in the bold face.
  FontLibrary& fonts = FontLibrary::Global();
  const FontFace* regular = fonts.Find("DejaVuSans");
  const FontFace* bold = fonts.Find("DejaVuSans-Bold");
  const std::string text = "a\xF0\x9D\x97\x94" "b";
  EXPECT_EQ(Lay(text).characterInfo[1].face, regular) << "no fallback: the face's missing-glyph box";
  fonts.SetFallbacks({"NotAFont", "DejaVuSans-Bold"});
  TextInfo info = Lay(text);
  EXPECT_EQ(info.characterInfo[0].face, regular);
  EXPECT_EQ(info.characterInfo[1].face, bold);
  EXPECT_EQ(info.characterInfo[2].face, regular);
  EXPECT_EQ(info.characterInfo[1].stringLength, 2);
  fonts.SetFallbacks({});
  fonts.SetScriptFallbacks("Zyyy", {"DejaVuSans-Bold"});
  EXPECT_EQ(Lay(text).characterInfo[1].face, bold) << "by the character's script";
  fonts.SetScriptFallbacks("Zyyy", {});
}

// The library keeps the ellipsis it shaped last: it must be the base face's own, and a face
// registered again under the same name must not inherit the one it replaced.
TEST_F(TextLayoutTest, TheEllipsisIsTheBaseFacesAndFollowsAFaceRegisteredAgain) {
  FontLibrary fonts;
  const std::string root = testsupport::ShippedContentRoot().string();
  ASSERT_EQ(fonts.RegisterBundledFonts(root), 2);
  const ParsedText text = RichTextParser::Parse("Hello");
  ShapedText shaped;
  TextLayout::Shape(text, "DejaVuSans", 20, shaped, fonts);
  EXPECT_EQ(shaped.ellipsisFace, fonts.Find("DejaVuSans"));
  ASSERT_EQ(shaped.ellipsisGlyphs.size(), 1u) << "U+2026, not three dots";
  const float advance = shaped.ellipsisAdvance;
  TextLayout::Shape(text, "DejaVuSans", 40, shaped, fonts);
  EXPECT_FLOAT_EQ(shaped.ellipsisAdvance, advance * 2) << "scaled to the size";
  TextLayout::Shape(text, "DejaVuSans-Bold", 20, shaped, fonts);
  EXPECT_EQ(shaped.ellipsisFace, fonts.Find("DejaVuSans-Bold"));

  const FontFace* replaced = fonts.Find("DejaVuSans");
  ASSERT_TRUE(fonts.RegisterFile("DejaVuSans", root + "/Fonts/DejaVuSans.ttf"));
  ASSERT_NE(fonts.Find("DejaVuSans"), replaced);
  TextLayout::Shape(text, "DejaVuSans", 20, shaped, fonts);
  EXPECT_EQ(shaped.ellipsisFace, fonts.Find("DejaVuSans"));
  EXPECT_FLOAT_EQ(shaped.ellipsisAdvance, advance);
}

TEST_F(TextLayoutTest, MeshesHoldAQuadPerGlyphPerMaterialAndDrawUpToTheVisibleCount) {
  parsed = RichTextParser::Parse("<u>ab</u> c<font=\"DejaVuSans\" material=\"Glow\">d</font><sprite=0>");
  TextLayoutSettings s;
  s.fontSize = 20;
  s.rect = {0, 0, 500, 100};
  TextInfo info = TextLayout::Build(parsed, s);
  GlyphAtlas atlas(256);
  TextLayout::BuildMeshes(parsed, info, s, atlas);
  ASSERT_EQ(info.meshInfo.size(), 3u);  // the font's, "Glow", the sprite sheet's
  EXPECT_EQ(info.meshInfo[0].material, "DejaVuSans");
  EXPECT_EQ(info.meshInfo[0].texture, &atlas.texture());
  // a, b with underlines, c; the space has no ink and no underline.
  EXPECT_EQ(info.meshInfo[0].vertices.size(), 5u * 4);
  EXPECT_EQ(info.characterInfo[0].quadCount, 2);
  EXPECT_EQ(info.characterInfo[1].vertexIndex, 8);
  EXPECT_EQ(info.characterInfo[2].materialReferenceIndex, -1);
  EXPECT_EQ(info.meshInfo[1].material, "Glow");
  EXPECT_EQ(info.characterInfo[4].materialReferenceIndex, 1);
  EXPECT_EQ(info.meshInfo[2].material, "PlayerNumbers");
  EXPECT_EQ(info.characterInfo[5].materialReferenceIndex, 2);
  EXPECT_GE(atlas.glyphCount(), 4u);
  EXPECT_EQ(info.atlasGeneration, atlas.generation());

  DrawList list;
  TextLayout::AppendQuads(info, list, {{100, 200}, {1, 0}, {0, 1}}, {0, 0, 1000, 1000}, 7);
  EXPECT_EQ(list.size(), 7u);
  EXPECT_FLOAT_EQ(list.quads()[0].vertices[0].x, info.meshInfo[0].vertices[0].x + 100);
  list.Clear(100, 100);
  TextLayout::AppendQuads(info, list, {}, {0, 0, 1000, 1000}, 7, 2);
  EXPECT_EQ(list.size(), 4u) << "the first two characters with their underlines";
}

TEST_F(TextLayoutTest, AFullAtlasStartsOverAndTellsItsUsers) {
  GlyphAtlas atlas(64);
  const FontFace* face = FontLibrary::Global().Find("DejaVuSans");
  const uint32_t before = atlas.generation();
  for (uint32_t g = 36; g < 80; ++g) ASSERT_NE(atlas.Get(*face, g, 24, false), nullptr);
  EXPECT_GT(atlas.generation(), before);
  testsupport::PlatformLogCapture logs;
  GlyphAtlas tiny(16);
  EXPECT_EQ(tiny.Get(*face, 36, 200, false), nullptr);
  EXPECT_EQ(logs.lines.size(), 1u);
}

// Recently drawn glyphs are answered ahead of the atlas's map: the answer must still tell
// faces, sizes and weights apart, and must not outlive a start-over.
TEST_F(TextLayoutTest, TheAtlasAnswersEachGlyphKeyApartAndRendersAgainAfterStartingOver) {
  GlyphAtlas atlas(64);
  const FontFace* face = FontLibrary::Global().Find("DejaVuSans");
  const FontFace* bold = FontLibrary::Global().Find("DejaVuSans-Bold");
  const AtlasGlyph* plain = atlas.Get(*face, 36, 12, false);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(atlas.Get(*face, 36, 12, false), plain) << "asked again";
  struct Other {
    const char* name;
    const FontFace* face;
    uint32_t glyph;
    int32_t px;
    bool embolden;
  };
  for (const Other& o : std::vector<Other>{{"another face", bold, 36, 12, false},
                                           {"another glyph", face, 37, 12, false},
                                           {"another size", face, 36, 13, false},
                                           {"emboldened", face, 36, 12, true}}) {
    const size_t before = atlas.glyphCount();
    const AtlasGlyph* g = atlas.Get(*o.face, o.glyph, o.px, o.embolden);
    EXPECT_NE(g, plain) << o.name;
    EXPECT_EQ(atlas.glyphCount(), before + 1) << o.name;
  }
  const uint32_t generation = atlas.generation();
  for (uint32_t g = 38; g < 120 && atlas.generation() == generation; ++g) ASSERT_NE(atlas.Get(*face, g, 24, false), nullptr);
  ASSERT_GT(atlas.generation(), generation);
  const size_t before = atlas.glyphCount();
  ASSERT_NE(atlas.Get(*face, 36, 12, false), nullptr);
  EXPECT_EQ(atlas.glyphCount(), before + 1) << "rendered into the new atlas, not answered from the old one";
}

// Text past its rect ends with an ellipsis on the last line that fits: the characters before
// the cut stay, the rest are hidden, and the ellipsis's ink stays inside the rect. The ellipsis
// is 20 px wide at 20 px; "Hello w" ends at 73.41, "Hello wo" at 85.64.
TEST_F(TextLayoutTest, TextThatDoesNotFitEndsWithAnEllipsisInsideTheRect) {
  struct Case {
    const char* name;
    const char* text;
    float width, height;
    bool wrap;
    int32_t cut;  // -1: fits, no ellipsis
    uint32_t ellipsisRgba = 0;  // 0: not checked
  };
  const uint32_t red = PackColor({1, 0, 0, 1}), white = PackColor(Color::White());
  const std::vector<Case> cases = {
      {"fits", "Hello world", 1000, 500, false, -1},
      {"fits its width, not one line's height", "Hello", 1000, 5, true, -1},
      {"only an empty line is past the bottom", "Hello\n", 1000, 24, true, -1},
      {"one line too long", "Hello world", 80, 500, false, 6, white},
      {"one line, two pixels too long", "Hello world", 110, 500, false, 8},
      {"several lines, two fit", "Hello world Hello world", 60, 50, true, 9},
      {"several lines, the last one fitting cut for the ellipsis", "Hello Hello Hello", 60, 50, true, 10},
      {"a colour tag around the cut", "<color=#FF0000>Hello world</color> more", 80, 500, false, 6, red},
      {"the cut just after a colour tag closes", "Hello <color=#FF0000>world</color>", 80, 500, false, 6, white},
      {"one wide glyph", "<size=200%>W</size>", 30, 500, false, 0},
      {"a rect narrower than the ellipsis alone", "W", 10, 500, false, 0},
      {"combining marks stay with their letter", "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81", 40, 500, false, 2},
  };
  GlyphAtlas atlas(512);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    parsed = RichTextParser::Parse(c.text);
    TextLayoutSettings s;
    s.fontSize = 20;
    s.rect = {0, -c.height, c.width, c.height};
    s.wordWrap = c.wrap;
    s.ellipsis = true;
    TextInfo info = TextLayout::Build(parsed, s);
    const EllipsisInfo& e = info.ellipsis;
    ASSERT_EQ(e.cut, c.cut);
    TextLayout::BuildMeshes(parsed, info, s, atlas);
    std::vector<UiVertex> ellipsisQuads;
    int32_t drawnPastCut = 0;
    for (const MeshInfo& m : info.meshInfo)
      for (size_t q = 0; q < m.quadCharacter.size(); ++q) {
        if (e.active() && m.quadCharacter[q] == e.cut && !info.characterInfo[static_cast<size_t>(e.cut)].isVisible)
          ellipsisQuads.push_back(m.vertices[q * 4]), ellipsisQuads.push_back(m.vertices[q * 4 + 2]);
        else if (e.active() && m.quadCharacter[q] >= e.cut) ++drawnPastCut;
      }
    if (!e.active()) {
      EXPECT_TRUE(ellipsisQuads.empty());
      continue;
    }
    EXPECT_EQ(drawnPastCut, 0) << "nothing past the cut is drawn";
    for (int32_t i = 0; i < info.characterCount(); ++i) {
      const CharacterInfo& ch = info.characterInfo[static_cast<size_t>(i)];
      if (i >= e.cut) {
        EXPECT_FALSE(ch.isVisible) << i;
      } else if (ch.isVisible && ch.lineNumber == e.lineNumber) {
        EXPECT_LE(ch.xAdvance, e.x + 0.01f) << i;
      }
    }
    ASSERT_FALSE(ellipsisQuads.empty()) << "the ellipsis is drawn";
    for (const UiVertex& v : ellipsisQuads) {
      EXPECT_LE(v.x, std::max(c.width, 20.0f) + 0.5f);
      EXPECT_GE(v.y, -c.height - 0.5f);
      if (c.ellipsisRgba) {
        EXPECT_EQ(v.rgba, c.ellipsisRgba);
      }
    }
    if (c.cut > 0) {
      EXPECT_LE(info.textBounds.xMax(), c.width + 0.5f);
    }
    EXPECT_EQ(e.lineNumber, info.characterInfo[static_cast<size_t>(std::max(e.cut - 1, 0))].lineNumber);
    EXPECT_LE(info.renderedHeight, std::max(c.height, info.lineInfo[0].lineHeight) + 0.5f);
  }
}

TEST_F(TextLayoutTest, AnEllipsisFollowsTheAlignment) {
  parsed = RichTextParser::Parse("Hello world");
  TextLayoutSettings s;
  s.fontSize = 20;
  s.rect = {0, -100, 80, 100};
  s.wordWrap = false;
  s.ellipsis = true;
  for (HorizontalAlignment h : {HorizontalAlignment::Left, HorizontalAlignment::Center, HorizontalAlignment::Right}) {
    s.horizontal = h;
    const TextInfo info = TextLayout::Build(parsed, s);
    ASSERT_TRUE(info.ellipsis.active());
    EXPECT_GE(info.textBounds.xMin(), -0.01f);
    EXPECT_LE(info.textBounds.xMax(), 80.5f);
    if (h == HorizontalAlignment::Right) {
      EXPECT_NEAR(info.textBounds.xMax(), 80, 0.01f);
    }
    EXPECT_NEAR(info.characterInfo[0].origin, info.textBounds.xMin(), 0.01f);
  }
}

// The code points of the visible characters as the line draws them, left to right, with
// every character's box checked to lie in its place: the boxes of the line touch end to end.
std::u32string DrawnOrder(const TextInfo& info, int32_t line = 0) {
  std::vector<const CharacterInfo*> drawn;
  for (const CharacterInfo& c : info.characterInfo)
    if (c.lineNumber == line) drawn.push_back(&c);
  // A character a ligature took has no width: it sorts before the one at its place.
  std::sort(drawn.begin(), drawn.end(), [](const CharacterInfo* a, const CharacterInfo* b) {
    return std::pair(a->origin, a->xAdvance) < std::pair(b->origin, b->xAdvance);
  });
  std::u32string out;
  for (size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_LE(drawn[k]->origin, drawn[k]->xAdvance);
    if (k > 0) {
      EXPECT_NEAR(drawn[k]->origin, drawn[k - 1]->xAdvance, 0.01f) << "character " << k << " of the line";
    }
    if (drawn[k]->isVisible) out += drawn[k]->character;
  }
  return out;
}

// Right-to-left runs are drawn right to left inside a line, digits inside them left to right,
// and a paragraph that starts right to left puts its first character at the line's right end.
TEST_F(TextLayoutTest, RightToLeftRunsAreDrawnInTheirVisualOrder) {
  struct Case {
    const char* text;
    std::u32string drawn;  // visible characters, left to right
  };
  const std::vector<Case> cases = {
      {"abc", U"abc"},
      {"ab \u05D0\u05D1\u05D2 12 \u05D3\u05D4 xy", U"ab\u05D4\u05D312\u05D2\u05D1\u05D0xy"},
      {"\u05E9\u05DC\u05D5\u05DD abc 12!", U"!abc12\u05DD\u05D5\u05DC\u05E9"},
      // Brackets inside a right-to-left run are drawn mirrored: the code points run ")x(".
      {"\u05D0\u05D1 (x)", U")x(\u05D1\u05D0"},
      {"\u0633\u0644\u0627\u0645 42", U"42\u0645\u0627\u0644\u0633"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextInfo info = Lay(c.text);
    ASSERT_EQ(info.lineCount(), 1);
    std::u32string drawn = DrawnOrder(info);
    // Characters whose glyphs a ligature took (the Arabic lam with alef) have no width of
    // their own and may sort either side of it: compare what the glyphs say instead.
    EXPECT_EQ(drawn.size(), c.drawn.size());
    std::u32string expected = c.drawn;
    std::sort(drawn.begin(), drawn.end()), std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected);
    // Each visible character's glyphs are where its box is, and the glyphs of the line run
    // left to right in the expected order.
    std::vector<std::pair<float, char32_t>> byGlyph;
    for (const CharacterInfo& ch : info.characterInfo) {
      if (!ch.isVisible || ch.glyphCount == 0) continue;
      const PlacedGlyph& g = info.glyphs[static_cast<size_t>(ch.firstGlyph)];
      EXPECT_GE(g.x + 0.01f, std::min(ch.origin, ch.xAdvance) - 5) << "a glyph far from its character";
      byGlyph.push_back({ch.origin, ch.character});
    }
    std::sort(byGlyph.begin(), byGlyph.end());
    std::u32string glyphOrder;
    for (const auto& [x, cp] : byGlyph) glyphOrder += cp;
    std::u32string expectedWithGlyphs;
    for (char32_t cp : c.drawn)
      if (glyphOrder.find(cp) != std::u32string::npos) expectedWithGlyphs += cp;
    EXPECT_EQ(glyphOrder, expectedWithGlyphs);
  }
}

// A mixed line keeps what the rest of the layout relies on: the same width as its characters'
// advances, alignment to the rectangle's edge, and a hit test that finds each character at its
// drawn place.
TEST_F(TextLayoutTest, AMixedLineAlignsAndHitTestsWhereItIsDrawn) {
  const std::string text = "ab \u05D0\u05D1\u05D2 12";
  parsed = RichTextParser::Parse(text);
  TextLayoutSettings s;
  s.fontSize = 20;
  s.rect = {0, -500, 400, 500};
  s.horizontal = HorizontalAlignment::Right;
  const TextInfo info = TextLayout::Build(parsed, s);
  float right = 0, sum = 0;
  for (const CharacterInfo& c : info.characterInfo) right = std::max(right, c.xAdvance), sum += c.xAdvance - c.origin;
  EXPECT_NEAR(right, 400, 0.01f);
  EXPECT_NEAR(info.renderedWidth, sum, 0.01f);
  for (int32_t i = 0; i < info.characterCount(); ++i) {
    if (!info.characterInfo[static_cast<size_t>(i)].isVisible) continue;
    EXPECT_EQ(TextHitTest::FindIntersectingCharacter(info, Middle(info, i)), i);
  }
  // A right-to-left paragraph's trailing space stands at its left: the measured width is the
  // ink's right edge all the same, so a label sized to it does not cut the line.
  for (const char* measured : {"\u05D0\u05D1\u05D2 ", "ab \u05D0\u05D1 12  "}) {
    SCOPED_TRACE(measured);
    const TextInfo laid = Lay(measured);
    float ink = 0;
    for (const CharacterInfo& c : laid.characterInfo)
      if (c.isVisible) ink = std::max(ink, c.xAdvance);
    EXPECT_NEAR(TextLayout::MeasureWidth(parsed, [&] {
                  ShapedText shaped;
                  TextLayout::Shape(parsed, "", 20, shaped);
                  return shaped;
                }()),
                ink, 0.01f);
  }
  // Wrapped in a narrow rectangle, every line is reordered on its own: the Hebrew word that
  // moves to the second line is drawn right to left there.
  TextInfo wrapped = Lay("ab \u05D0\u05D1\u05D2", 40);
  ASSERT_EQ(wrapped.lineCount(), 2);
  EXPECT_EQ(DrawnOrder(wrapped, 1), U"\u05D2\u05D1\u05D0");
}

}  // namespace
