#pragma once
// Layout of parsed rich text: shaping (per face and size, with the fallback chain for the
// characters a face lacks, each run in its bidi direction), line breaking inside a width (at
// spaces, around CJK ideographs, and inside a word only when a word alone is wider than the
// line), the visual order of each line that holds right-to-left text (after breaking, which
// goes in logical order), alignment, the line, word and link tables and the caret positions.
// Shaping depends only on the text, font and size, so a label keeps its ShapedText and lays
// out again alone when only the rectangle changes.
// Meshes are built separately, when the text is first drawn.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/RichTextParser.h"
#include "platform/ui/text/TextInfo.h"

namespace platform {

class GlyphAtlas;

enum class HorizontalAlignment : uint8_t { Left, Center, Right };
enum class VerticalAlignment : uint8_t { Top, Middle, Bottom };

struct TextLayoutSettings {
  std::string font;  // empty: the library's default
  std::string material;  // empty: the font's own
  float fontSize = 14;
  Color color = Color::White();
  UiRect rect{0, 0, 100, 100};
  bool wordWrap = true;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  float lineSpacing = 0;  // extra space between lines, in em
  // Text that does not fit the rectangle (its width on one line, its height on several) ends
  // its last line that fits with an ellipsis; what follows is hidden.
  bool ellipsis = false;
};

// Per element: the face that draws it, its size and advance in pixels, its glyphs.
struct ShapedElement {
  const FontFace* face = nullptr;
  float pointSize = 0;
  float advance = 0;
  float spriteWidth = 0, spriteHeight = 0;
  int32_t firstGlyph = 0, glyphCount = 0;
  bool spriteFound = false;
};

struct ShapedText {
  std::vector<ShapedElement> elements;
  std::vector<ShapedGlyph> glyphs;  // advances and offsets in pixels
  const FontFace* baseFace = nullptr;
  float baseSize = 0;
  uint32_t fontGeneration = 0;
  // The ellipsis at the base face and size: U+2026, or "..." when no face has it.
  const FontFace* ellipsisFace = nullptr;
  std::vector<ShapedGlyph> ellipsisGlyphs;
  float ellipsisAdvance = 0;
  // Per element, its bidi embedding level and its paragraph's level (odd: right to left).
  // Both empty for a text with nothing right to left in it: every level is 0 then.
  std::vector<uint8_t> levels, paragraphLevels;
};

// What a layout works out before it places anything in the rectangle: where the lines break
// in a width, each character's pen position from its line's start, and each line's metrics
// with baselines counted down from 0 at the top. It depends on the text, the shaping, the
// width, wrapping and line spacing alone, so a label keeps it and a size query and the layout
// at the rectangle the query led to share one line breaking.
struct TextLines {
  std::vector<LineInfo> lines;
  struct Pen {
    float origin = 0, xAdvance = 0;
    bool visible = false;
  };
  // Per character, in the order the line draws them: a line with right-to-left characters
  // gives each its place in the line's visual order, so origin < xAdvance always and a
  // character's box is where it is drawn. Carets still count characters in logical order.
  std::vector<Pen> pens;
  std::vector<float> inkRights;  // per line, the right edge of its ink
  float preferredWidth = 0;  // the widest line's ink
  float height = 0;          // every line's, no ellipsis
  // The rightmost ink of any character (MeasureWidth's answer when no line broke for the
  // width), whether a line broke for the width, and the widest right edge the width was
  // tested against: lines that did not break are the lines at any width that edge fits in.
  float widestInk = 0;
  bool wrapped = false;
  float widestTested = -std::numeric_limits<float>::infinity();
  bool SameAtWidth(float width, bool wordWrap) const { return !wrapped && (!wordWrap || !(widestTested > width + 0.01f)); }
};

class TextLayout {
 public:
  static void Shape(const ParsedText& text, const std::string& font, float fontSize, ShapedText& out,
                    FontLibrary& library = FontLibrary::Global());
  static void Arrange(const ParsedText& text, const ShapedText& shaped, const TextLayoutSettings& settings,
                      TextInfo& out);
  // Arrange in its two steps: the lines in a width (wrapping and line spacing from `settings`,
  // the rectangle's width unless told), then their placement in the rectangle.
  static void BreakLines(const ParsedText& text, const ShapedText& shaped, const TextLayoutSettings& settings,
                         float width, TextLines& out);
  static void Place(const ParsedText& text, const ShapedText& shaped, const TextLines& lines,
                    const TextLayoutSettings& settings, TextInfo& out);
  // The widest line without wrapping (Arrange's preferredWidth), without a layout.
  static float MeasureWidth(const ParsedText& text, const ShapedText& shaped);
  // Shape and arrange in one go.
  static TextInfo Build(const ParsedText& text, const TextLayoutSettings& settings,
                        FontLibrary& library = FontLibrary::Global());

  // Fills out.meshInfo and each character's material and first vertex, rasterising glyphs
  // into the atlas as needed.
  static void BuildMeshes(const ParsedText& text, TextInfo& info, const TextLayoutSettings& settings,
                          GlyphAtlas& atlas);

  // Where local point p lands on screen: origin + p.x * xAxis + p.y * yAxis.
  struct ToScreen {
    Vector2 origin{0, 0}, xAxis{1, 0}, yAxis{0, 1};
  };
  // Appends the quads of the first `maxVisibleCharacters` characters, with every vertex's
  // alpha multiplied by `alpha`.
  static void AppendQuads(const TextInfo& info, DrawList& list, const ToScreen& toScreen, const UiRect& clip,
                          uint64_t sortKey, int32_t maxVisibleCharacters = INT32_MAX, float alpha = 1);
};

}  // namespace platform
