#include "platform/ui/text/TextLayout.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/core/PlatformLog.h"
#include "platform/text/Bidi.h"
#include "platform/text/Utf.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace platform {

namespace {

constexpr float kMaxPointSize = 1000;
constexpr float kItalicSlant = 0.2f;  // horizontal shift per unit of height above the baseline

// Each test answers ASCII, most of any text, with its first comparison or two.
bool IsLineBreak(char32_t c) { return c == '\n' || (c >= 0x2028 && c <= 0x2029); }

bool IsBreakingSpace(char32_t c) {
  if (c <= ' ') return c == ' ' || c == '\t';
  return c >= 0x2000 && (c == 0x3000 || (c <= 0x200B && c != 0x2007));
}

// Ideographs and kana break anywhere.
bool BreaksAround(char32_t c) {
  return c >= 0x2E80 && ((c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
                         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF));
}

bool IsInvisible(char32_t c) {
  // ASCII, most of any text, without asking ICU.
  if (c < 0x7F) return c <= 0x20;
  if (c == 0x7F || c == 0xA0 || c == 0xAD || c == 0xFEFF) return true;
  const UChar32 u = static_cast<UChar32>(c);
  if (u_isUWhiteSpace(u)) return true;
  const int8_t type = u_charType(u);
  return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return c == '_' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  return u_isalnum(static_cast<UChar32>(c));
}

float PointSizeOf(const TextFormat& f, float base) {
  return std::clamp(base * f.sizeScale + f.sizeOffset, 0.0f, kMaxPointSize);
}

const FontFace* FaceOfFormat(const ParsedText& text, const TextFormat& f, const FontFace* base, FontLibrary& library) {
  const FontFace* face = base;
  if (f.fontIndex >= 0 && static_cast<size_t>(f.fontIndex) < text.fonts.size())
    if (const FontFace* named = library.Find(text.fonts[static_cast<size_t>(f.fontIndex)].name)) face = named;
  if (face && f.bold && face->boldVariant()) face = face->boldVariant();
  return face;
}

const InlineSpriteAsset* SheetOf(const ParsedSprite& s) {
  if (s.sheet.empty()) return InlineSpriteAssets::Globals().empty() ? nullptr : &InlineSpriteAssets::Globals().front();
  return InlineSpriteAssets::Find(s.sheet);
}

int32_t SpriteIndexIn(const InlineSpriteAsset& sheet, const ParsedSprite& s) {
  const int32_t index = s.name.empty() ? s.index : sheet.IndexOf(s.name);
  return index >= 0 && static_cast<size_t>(index) < sheet.sprites.size() ? index : -1;
}

// A sprite the text names but no sheet has is logged once, not at every layout of every label
// that shows it. The names already told are kept up to a bound, so texts full of made-up
// names (a chat line, a server's string) cannot grow the set without end.
void WarnMissingSprite(const ParsedSprite& sprite) {
  constexpr size_t kMaxTold = 256;
  thread_local std::unordered_set<std::string> told;
  const std::string name = sprite.name.empty() ? std::to_string(sprite.index) : sprite.name;
  std::string key = sprite.sheet;
  key += '\0';
  key += name;
  if (told.contains(key)) return;
  if (told.size() >= kMaxTold) told.clear();
  told.insert(std::move(key));
  PlatformLog(LogLevel::Warning, "TextLayout: no sprite \"" + name + "\" in sheet \"" + sprite.sheet + "\"");
}

// Meshes a layout let go of, kept for their vectors' capacity: the next mesh built takes one
// back instead of growing new vectors quad by quad. A frame lays out every changed label
// before it builds any mesh, so the pool holds a whole screen's meshes: with fewer, the rest
// would be freed each frame and grown again.
std::vector<MeshInfo>& SpareMeshes() {
  thread_local std::vector<MeshInfo> spare;
  return spare;
}

void RetireMeshes(TextInfo& info) {
  constexpr size_t kMaxSpare = 1024;
  std::vector<MeshInfo>& spare = SpareMeshes();
  for (MeshInfo& m : info.meshInfo)
    if (spare.size() < kMaxSpare) spare.push_back(std::move(m));
  info.meshInfo.clear();
}

MeshInfo& AddMesh(TextInfo& info, const std::string& material, const UiTexture* texture) {
  std::vector<MeshInfo>& spare = SpareMeshes();
  if (spare.empty()) {
    info.meshInfo.push_back({material, texture, {}, {}});
  } else {
    info.meshInfo.push_back(std::move(spare.back()));
    spare.pop_back();
    MeshInfo& m = info.meshInfo.back();
    m.material = material, m.texture = texture;
    m.vertices.clear(), m.quadCharacter.clear();
  }
  return info.meshInfo.back();
}

// Writes a quad over [x0, x1] x [y0, y1] at v, its top shifted by `s1` and its bottom by `s0`
// (italic slant).
inline void WriteQuad(UiVertex* v, float x0, float y0, float x1, float y1, float s0, float s1, const UiRect& uv,
                      uint32_t rgba) {
  const float u0 = uv.xMin(), v0 = uv.yMin(), u1 = uv.xMax(), v1 = uv.yMax();
  v[0] = {x0 + s0, y0, u0, v0, rgba};
  v[1] = {x1 + s0, y0, u1, v0, rgba};
  v[2] = {x1 + s1, y1, u1, v1, rgba};
  v[3] = {x0 + s1, y1, u0, v1, rgba};
}

// One mesh's quads while they are written: room that only grows, kept between builds, and
// plain pointers into it (stores of vertices are not taken for stores to the count).
struct QuadSink {
  std::vector<UiVertex> vertexRoom;
  std::vector<int32_t> characterRoom;
  UiVertex* vertices = nullptr;
  int32_t* quadCharacter = nullptr;
  size_t count = 0, capacity = 0;

  // The next quad's four vertices, owned by `character`.
  [[gnu::always_inline]] UiVertex* Next(int32_t character) {
    if (count == capacity) [[unlikely]] Grow(count + 1);
    quadCharacter[count] = character;
    return vertices + 4 * count++;
  }
  [[gnu::noinline]] void Grow(size_t quads) {
    capacity = quads * 2 + 16;
    characterRoom.resize(capacity);
    vertexRoom.resize(capacity * 4);
    vertices = vertexRoom.data(), quadCharacter = characterRoom.data();
  }
};

// Bold without a bold face of its own is drawn emboldened.
bool Synthetic(const FontFace* face, const TextFormat& f) { return f.bold && face && !face->isBoldFace(); }

// Each element's bidi level and its paragraph's (paragraphs end at line breaks), or nothing
// for a text without right-to-left characters, which is left to right at level 0 throughout.
// A sprite counts as an object replacement character, a neutral.
void ResolveLevels(const ParsedText& text, ShapedText& out) {
  out.levels.clear();
  out.paragraphLevels.clear();
  const size_t n = text.elements.size();
  bool any = false;
  for (size_t i = 0; i < n && !any; ++i)
    any = text.elements[i].kind == TextElementKind::Character && text::MayNeedBidi(text.elements[i].codePoint);
  if (!any) return;
  out.levels.resize(n);
  out.paragraphLevels.resize(n);
  thread_local std::vector<char32_t> paragraph;
  size_t start = 0;
  while (start < n) {
    size_t end = start;
    paragraph.clear();
    while (end < n) {
      const ParsedElement& e = text.elements[end++];
      const bool character = e.kind == TextElementKind::Character;
      paragraph.push_back(character ? e.codePoint : U'\uFFFC');
      if (character && IsLineBreak(e.codePoint)) break;
    }
    const std::span<uint8_t> levels(out.levels.data() + start, end - start);
    const uint8_t paragraphLevel = text::ResolveBidiLevels(paragraph, levels);
    std::fill(out.paragraphLevels.begin() + static_cast<std::ptrdiff_t>(start),
              out.paragraphLevels.begin() + static_cast<std::ptrdiff_t>(end), paragraphLevel);
    start = end;
  }
}

}  // namespace

void TextLayout::Shape(const ParsedText& text, const std::string& font, float fontSize, ShapedText& out,
                       FontLibrary& library) {
  out.elements.assign(text.elements.size(), {});
  out.glyphs.clear();
  out.baseSize = std::clamp(fontSize, 0.0f, kMaxPointSize);
  out.baseFace = library.FindOrDefault(font);
  out.fontGeneration = library.generation();
  if (!out.baseFace) return;

  // Scratch kept between calls for its capacity: a label's relayout should not allocate.
  thread_local std::vector<char32_t> run;
  thread_local std::vector<ShapedGlyph> shaped;
  // Each format's face and point size, found once: a font tag names its face, and a look-up
  // by name per character was most of a run's cost.
  struct FormatFace {
    const FontFace* face;
    float pointSize;
  };
  thread_local std::vector<FormatFace> formatFaces;
  formatFaces.clear();
  for (const TextFormat& f : text.formats)
    formatFaces.push_back({FaceOfFormat(text, f, out.baseFace, library), PointSizeOf(f, out.baseSize)});
  out.glyphs.reserve(text.elements.size());
  const size_t n = text.elements.size();
  // The tables' storage, read through plain pointers: the loops below store pointers (faces)
  // that the compiler would otherwise take for the vectors' own and reload them after each.
  const ParsedElement* const elements = text.elements.data();
  const TextFormat* const formats = text.formats.data();
  const FormatFace* const faces = formatFaces.data();
  ShapedElement* const outElements = out.elements.data();
  if (run.size() < n) run.resize(n);
  char32_t* const runCodePoints = run.data();
  ResolveLevels(text, out);
  const uint8_t* const levels = out.levels.empty() ? nullptr : out.levels.data();
  size_t i = 0;
  while (i < n) {
    const ParsedElement& e = elements[i];
    const TextFormat& f = formats[static_cast<size_t>(e.formatIndex)];
    const FormatFace& ff = faces[static_cast<size_t>(e.formatIndex)];
    ShapedElement& se = outElements[i];
    se.pointSize = ff.pointSize;
    const FontFace* face = ff.face;
    if (e.kind == TextElementKind::Sprite) {
      se.face = face;
      const ParsedSprite& sprite = text.sprites[static_cast<size_t>(e.spriteIndex)];
      const InlineSpriteAsset* sheet = SheetOf(sprite);
      const int32_t index = sheet ? SpriteIndexIn(*sheet, sprite) : -1;
      if (index >= 0) {
        se.spriteFound = true;
        se.spriteHeight = se.pointSize * face->ascender();
        se.spriteWidth = se.spriteHeight * sheet->FrameAt(index).aspect;
        se.advance = se.spriteWidth;
      } else {
        WarnMissingSprite(sprite);
      }
      ++i;
      continue;
    }
    if (IsLineBreak(e.codePoint)) {
      se.face = face;
      ++i;
      continue;
    }
    // A run: the following characters drawn by the same face at the same size and weight.
    const FontFace* runFace = library.FaceFor(face, e.codePoint);
    const float size = se.pointSize;
    const bool embolden = Synthetic(runFace, f);
    size_t end = i;
    while (end < n) {
      const ParsedElement& x = elements[end];
      if (x.kind != TextElementKind::Character || IsLineBreak(x.codePoint)) break;
      if (levels && levels[end] != levels[i]) break;
      if (x.formatIndex != e.formatIndex) {
        const TextFormat& xf = formats[static_cast<size_t>(x.formatIndex)];
        const FormatFace& xff = faces[static_cast<size_t>(x.formatIndex)];
        if (xff.pointSize != size || Synthetic(runFace, xf) != embolden) break;
        if (library.FaceFor(xff.face, x.codePoint) != runFace) break;
      } else if (library.FaceFor(face, x.codePoint) != runFace) {
        break;
      }
      runCodePoints[end - i] = x.codePoint;
      ++end;
    }
    library.Shape(*runFace, runCodePoints, end - i, shaped, levels && (levels[i] & 1));
    const float extra = embolden ? size / 32.0f : 0.0f;
    const int32_t firstGlyph = static_cast<int32_t>(out.glyphs.size());
    for (size_t k = i; k < end; ++k) {
      outElements[k].face = runFace;
      outElements[k].pointSize = size;
      outElements[k].firstGlyph = firstGlyph;
    }
    for (const ShapedGlyph& g : shaped) {
      const size_t owner = i + std::min<size_t>(g.cluster, end - i - 1);
      ShapedElement& oe = outElements[owner];
      if (oe.glyphCount == 0) oe.firstGlyph = static_cast<int32_t>(out.glyphs.size());
      ++oe.glyphCount;
      oe.advance += g.xAdvance * size + extra;
      out.glyphs.push_back({g.glyph, g.cluster, g.xAdvance * size + extra, g.xOffset * size, g.yOffset * size});
    }
    i = end;
  }

  // The ellipsis, kept here so a layout that cuts needs no library.
  const FontLibrary::EllipsisRun& ellipsis = library.Ellipsis(*out.baseFace);
  out.ellipsisFace = ellipsis.face;
  out.ellipsisGlyphs.clear();
  out.ellipsisAdvance = 0;
  for (const ShapedGlyph& g : ellipsis.glyphs) {
    out.ellipsisGlyphs.push_back({g.glyph, g.cluster, g.xAdvance * out.baseSize, g.xOffset * out.baseSize, g.yOffset * out.baseSize});
    out.ellipsisAdvance += g.xAdvance * out.baseSize;
  }
}

void TextLayout::Arrange(const ParsedText& text, const ShapedText& shaped, const TextLayoutSettings& settings,
                         TextInfo& out) {
  thread_local TextLines lines;
  BreakLines(text, shaped, settings, settings.rect.width, lines);
  Place(text, shaped, lines, settings, out);
}

namespace {

float EmLength(float value, bool pixels, float base) { return pixels ? value : value * base; }

// Puts the pens of the line [start, end) in its visual order when it holds anything right to
// left, from `x` at its start; false (pens untouched) for a line that is left to right
// throughout. Whitespace at the line's end takes its paragraph's level, so it stays at the
// line's end (the right of a left-to-right paragraph, the left of a right-to-left one) rather
// than inside a right-to-left run that the line broke in.
bool ReorderLine(const ParsedText& text, const ShapedText& shaped, size_t start, size_t end, float x,
                 TextLines::Pen* pens) {
  bool rightToLeft = false;
  for (size_t i = start; i < end && !rightToLeft; ++i) rightToLeft = (shaped.levels[i] | shaped.paragraphLevels[i]) & 1;
  if (!rightToLeft) return false;
  thread_local std::vector<uint8_t> lineLevels;
  thread_local std::vector<int32_t> order;
  lineLevels.assign(shaped.levels.begin() + static_cast<std::ptrdiff_t>(start),
                    shaped.levels.begin() + static_cast<std::ptrdiff_t>(end));
  for (size_t k = end - start; k-- > 0;) {
    const ParsedElement& e = text.elements[start + k];
    if (e.kind != TextElementKind::Character || !(IsBreakingSpace(e.codePoint) || IsLineBreak(e.codePoint))) break;
    lineLevels[k] = shaped.paragraphLevels[start + k];
  }
  text::VisualOrder(lineLevels, order);
  const float base = shaped.baseSize;
  for (const int32_t k : order) {
    const size_t i = start + static_cast<size_t>(k);
    const ParsedElement& e = text.elements[i];
    x += EmLength(e.spaceBefore, e.spaceInPixels, base);
    pens[i].origin = x;
    x += i < shaped.elements.size() ? shaped.elements[i].advance : 0.0f;
    pens[i].xAdvance = x;
  }
  return true;
}

float IndentOf(const ParsedText& text, size_t i, float base) {
  const TextFormat& f = text.formats[static_cast<size_t>(text.elements[i].formatIndex)];
  return EmLength(f.indent, f.indentInPixels, base);
}

}  // namespace

void TextLayout::BreakLines(const ParsedText& text, const ShapedText& shaped, const TextLayoutSettings& settings,
                            float width, TextLines& out) {
  out.lines.clear();
  out.inkRights.clear();
  const bool levels =
      shaped.levels.size() == text.elements.size() && shaped.paragraphLevels.size() == text.elements.size();
  const size_t n = text.elements.size();
  const float base = shaped.baseSize;
  const FontFace* baseFace = shaped.baseFace;
  out.pens.resize(n);

  auto emLength = [&](float value, bool pixels) { return EmLength(value, pixels, base); };
  // Each format's indent, worked out once: characters ask for it several times each.
  thread_local std::vector<float> formatIndent;
  formatIndent.clear();
  for (const TextFormat& f : text.formats) formatIndent.push_back(EmLength(f.indent, f.indentInPixels, base));
  // The tables' storage through plain pointers, read once instead of after every store.
  const float* const indents = formatIndent.data();
  const ParsedElement* const elements = text.elements.data();
  const ShapedElement* const shapedElements = shaped.elements.data();
  const size_t shapedCount = shaped.elements.size();
  TextLines::Pen* const pens = out.pens.data();
  auto indentOf = [&](size_t i) { return indents[static_cast<size_t>(elements[i].formatIndex)]; };
  auto advanceOf = [&](size_t i) {
    const ParsedElement& e = elements[i];
    return (i < shapedCount ? shapedElements[i].advance : 0.0f) + emLength(e.spaceBefore, e.spaceInPixels);
  };
  // Line breaking. Each line is [start, end); x runs from the line's indent.
  struct Span {
    size_t start, end;
  };
  thread_local std::vector<Span> lines;
  lines.clear();
  bool wrapped = false;
  float widestTested = -std::numeric_limits<float>::infinity();
  {
    size_t start = 0;
    size_t lastBreak = 0;  // first character of the next line when breaking at the last opportunity
    float x = n ? indentOf(0) : 0;
    auto restart = [&](size_t from, size_t upTo) {
      x = indentOf(from);
      for (size_t k = from; k < upTo; ++k) x = std::max(x, indentOf(k)) + advanceOf(k);
    };
    // Whether the character after the current one breaks around it, carried to the next.
    bool breaksAround = n && BreaksAround(elements[0].codePoint);
    for (size_t i = 0; i < n; ++i) {
      const char32_t c = elements[i].codePoint;
      const bool isSprite = elements[i].kind == TextElementKind::Sprite;
      const bool here = breaksAround;
      breaksAround = i + 1 < n && BreaksAround(elements[i + 1].codePoint);
      if (!isSprite && IsLineBreak(c)) {
        lines.push_back({start, i + 1});
        start = lastBreak = i + 1;
        if (start < n) x = indentOf(start);
        continue;
      }
      const float left = std::max(x, indentOf(i));
      const float right = left + advanceOf(i);
      const bool hangs = !isSprite && IsBreakingSpace(c);
      const bool tested = i > start && !hangs;
      if (tested) widestTested = std::max(widestTested, right);
      if (settings.wordWrap && tested && right > width + 0.01f) {
        wrapped = true;
        const size_t breakAt = lastBreak > start ? lastBreak : i;
        lines.push_back({start, breakAt});
        start = lastBreak = breakAt;
        restart(start, i);
        x = std::max(x, indentOf(i)) + advanceOf(i);
      } else {
        x = right;
      }
      if (hangs || (!isSprite && here) || breaksAround) lastBreak = i + 1;
    }
    if (start < n || lines.empty() || (n && IsLineBreak(elements[n - 1].codePoint) && elements[n - 1].kind == TextElementKind::Character))
      lines.push_back({start, n});
  }

  // Pen positions and line metrics.
  float preferred = 0, widestInk = 0;
  float lineY = 0;  // running baseline, from 0 at the top of the first line downwards
  const float baseAsc = baseFace ? baseFace->ascender() * base : base * 0.8f;
  const float baseDesc = baseFace ? baseFace->descender() * base : -base * 0.2f;
  const float baseGap = baseFace ? baseFace->lineGap() * base : 0;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Span span = lines[li];
    LineInfo line;
    line.firstCharacterIndex = static_cast<int32_t>(span.start);
    line.lastCharacterIndex = static_cast<int32_t>(span.end) - 1;
    line.characterCount = static_cast<int32_t>(span.end - span.start);
    float asc = 0, desc = 0, gap = 0;
    bool any = false;
    float x = span.start < n ? indentOf(span.start) : 0;
    float inkRight = x;
    // A face's metrics at a size, worked out again only when a character changes them.
    const FontFace* metricsFace = nullptr;
    float metricsSize = -1, a = 0, d = 0, g = 0;
    for (size_t i = span.start; i < span.end; ++i) {
      const ShapedElement& se = shapedElements[i];
      const ParsedElement& e = elements[i];
      TextLines::Pen& c = pens[i];
      const float size = se.pointSize;
      const FontFace* face = se.face ? se.face : baseFace;
      if (face != metricsFace || size != metricsSize) {
        metricsFace = face, metricsSize = size;
        a = face ? face->ascender() * size : size * 0.8f;
        d = face ? face->descender() * size : -size * 0.2f;
        g = face ? face->lineGap() * size : 0.0f;
      }
      asc = any ? std::max(asc, a) : a;
      desc = any ? std::min(desc, d) : d;
      gap = std::max(gap, g);
      any = true;
      x = std::max(x, indentOf(i)) + emLength(e.spaceBefore, e.spaceInPixels);
      c.origin = x;
      x += se.advance;
      c.xAdvance = x;
      const bool sprite = e.kind == TextElementKind::Sprite;
      c.visible = sprite ? se.spriteFound : !IsInvisible(e.codePoint);
      if (c.visible) {
        inkRight = x;
        widestInk = std::max(widestInk, x);
        if (line.firstVisibleCharacterIndex < 0) line.firstVisibleCharacterIndex = static_cast<int32_t>(i);
        line.lastVisibleCharacterIndex = static_cast<int32_t>(i);
        ++line.visibleCharacterCount;
      }
    }
    if (levels && span.end > span.start) {
      const float start = span.start < n ? indentOf(span.start) : 0;
      if (ReorderLine(text, shaped, span.start, span.end, start, pens)) {
        inkRight = start;
        for (size_t i = span.start; i < span.end; ++i)
          if (pens[i].visible) inkRight = std::max(inkRight, pens[i].xAdvance);
        widestInk = std::max(widestInk, inkRight);
      }
    }
    if (!any) asc = baseAsc, desc = baseDesc, gap = baseGap;
    line.ascender = asc, line.descender = desc;
    line.lineHeight = asc - desc + gap + settings.lineSpacing * base;
    line.width = inkRight - (span.start < n ? indentOf(span.start) : 0);
    preferred = std::max(preferred, inkRight);
    if (li > 0) lineY -= gap + settings.lineSpacing * base + asc - out.lines.back().descender;
    else lineY = -asc;
    line.baseline = lineY;
    out.lines.push_back(line);
    out.inkRights.push_back(inkRight);
  }
  out.preferredWidth = preferred;
  out.height = out.lines.empty() ? 0 : -(out.lines.back().baseline + out.lines.back().descender);
  out.widestInk = widestInk;
  out.wrapped = wrapped;
  out.widestTested = widestTested;
}

void TextLayout::Place(const ParsedText& text, const ShapedText& shaped, const TextLines& lines,
                       const TextLayoutSettings& settings, TextInfo& out) {
  if (lines.pens.size() != text.elements.size()) {
    // Lines broken for another text: break this one's instead of reading past their pens.
    PlatformLog(LogLevel::Warning, "TextLayout: lines of " + std::to_string(lines.pens.size()) + " characters for a text of " +
                                       std::to_string(text.elements.size()) + "; breaking them again");
    thread_local TextLines own;
    BreakLines(text, shaped, settings, settings.rect.width, own);
    Place(text, shaped, own, settings, out);
    return;
  }
  // The character table keeps its entries between layouts, and each entry is written once,
  // field by field, in the one pass below: clearing and default-constructing ~130-byte
  // entries, or writing them in several passes, was most of a relayout's cost.
  out.wordInfo.clear();
  RetireMeshes(out);
  out.glyphs.clear();
  out.glyphs.reserve(shaped.glyphs.size() + shaped.ellipsisGlyphs.size());
  out.parsedText = text.parsedText;
  out.rawLength = text.rawUtf16Length;
  out.atlasGeneration = 0;
  const size_t n = text.elements.size();
  const float base = shaped.baseSize;
  out.characterInfo.resize(n);
  auto indentOf = [&](size_t i) { return IndentOf(text, i, base); };
  out.lineInfo.assign(lines.lines.begin(), lines.lines.end());
  // Pens from the line breaking, x from each line's start.
  const TextLines::Pen* const pens = lines.pens.data();
  auto penOf = [pens](size_t i) -> const TextLines::Pen& { return pens[i]; };
  const float preferred = lines.preferredWidth;

  // Ellipsis: keep the lines that fit the height (at least one) and cut the last of them where
  // its ink and the ellipsis fit the width. Characters from `hideFrom` on are hidden.
  out.ellipsis = {};
  size_t hideFrom = n;
  size_t shownLines = out.lineInfo.size();
  if (settings.ellipsis && shaped.ellipsisFace && !out.lineInfo.empty()) {
    constexpr float kSlack = 0.5f;
    size_t fit = 1;
    while (fit < out.lineInfo.size() &&
           -(out.lineInfo[fit].baseline + out.lineInfo[fit].descender) <= settings.rect.height + kSlack)
      ++fit;
    bool hidden = false;
    for (size_t li = fit; li < out.lineInfo.size() && !hidden; ++li) hidden = out.lineInfo[li].visibleCharacterCount > 0;
    LineInfo& last = out.lineInfo[fit - 1];
    const float lineStart = last.firstCharacterIndex < static_cast<int32_t>(n) ? indentOf(static_cast<size_t>(last.firstCharacterIndex)) : 0;
    auto inkRightBefore = [&](int32_t j) {  // the ink's right edge of the line's characters before j
      for (int32_t k = j - 1; k >= last.firstCharacterIndex; --k)
        if (penOf(static_cast<size_t>(k)).visible) return penOf(static_cast<size_t>(k)).xAdvance;
      return lineStart;
    };
    const int32_t end = last.lastCharacterIndex + 1;
    const bool wide = inkRightBefore(end) > settings.rect.width + kSlack;
    if (hidden || wide) {
      // A cut never falls inside a cluster: its later code points own no glyph of their own.
      auto startsCluster = [&](int32_t j) {
        const ParsedElement& e = text.elements[static_cast<size_t>(j)];
        return j == end || e.kind == TextElementKind::Sprite || IsLineBreak(e.codePoint) ||
               shaped.elements[static_cast<size_t>(j)].glyphCount > 0;
      };
      const float limit = settings.rect.width + kSlack - shaped.ellipsisAdvance;
      int32_t cut = end;
      while (cut > last.firstCharacterIndex && !(startsCluster(cut) && inkRightBefore(cut) <= limit)) --cut;
      out.ellipsis.cut = cut;
      out.ellipsis.lineNumber = static_cast<int32_t>(fit - 1);
      out.ellipsis.x = inkRightBefore(cut);
      out.ellipsis.face = shaped.ellipsisFace;
      out.ellipsis.pointSize = base;
      hideFrom = static_cast<size_t>(cut);
      for (size_t li = fit - 1; li < out.lineInfo.size(); ++li) {
        LineInfo& line = out.lineInfo[li];
        line.firstVisibleCharacterIndex = line.lastVisibleCharacterIndex = -1;
        line.visibleCharacterCount = 0;
        for (int32_t i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i)
          if (static_cast<size_t>(i) < hideFrom && penOf(static_cast<size_t>(i)).visible) {
            if (line.firstVisibleCharacterIndex < 0) line.firstVisibleCharacterIndex = i;
            line.lastVisibleCharacterIndex = i;
            ++line.visibleCharacterCount;
          }
      }
      last.width = out.ellipsis.x + shaped.ellipsisAdvance - lineStart;
      shownLines = fit;
    }
  }
  const float totalHeight =
      shownLines == 0 ? 0 : -(out.lineInfo[shownLines - 1].baseline + out.lineInfo[shownLines - 1].descender);

  // Alignment shifts each line and the block into the rectangle; each character is written
  // whole, at its final place, as its line is aligned.
  const UiRect& r = settings.rect;
  float top = r.yMax();
  if (settings.vertical == VerticalAlignment::Middle) top = r.y + (r.height + totalHeight) * 0.5f;
  else if (settings.vertical == VerticalAlignment::Bottom) top = r.y + totalHeight;
  float minX = 0, maxX = 0;
  // What a format and a face at a size give a character, worked out again only when they
  // change: most texts have a few formats and faces, in long runs.
  int32_t lastFormat = -1;
  Color formatColor;
  int32_t formatLink = -1;
  bool formatBold = false, formatItalic = false, formatUnderline = false;
  const FontFace* metricsFace = nullptr;
  float metricsSize = -1, inkBottom = 0, inkTop = 0;
  bool metricsKnown = false;
  const ShapedGlyph* const shapedGlyphs = shaped.glyphs.data();
  // The tables' storage through plain pointers: each character stores a face pointer, which
  // the compiler would otherwise take for a vector's own and reload every table after it.
  // Glyphs are written into room made for all of them (each shaped glyph belongs to one
  // character) and the table is cut to what was written.
  const ParsedElement* const elements = text.elements.data();
  const ShapedElement* const shapedElements = shaped.elements.data();
  CharacterInfo* const characters = out.characterInfo.data();
  const size_t glyphRoom = shaped.glyphs.size();
  out.glyphs.resize(glyphRoom);
  PlacedGlyph* const glyphsOut = out.glyphs.data();
  size_t glyphCount = 0;
  for (size_t li = 0; li < out.lineInfo.size(); ++li) {
    LineInfo& line = out.lineInfo[li];
    const bool ellipsisLine = out.ellipsis.active() && static_cast<int32_t>(li) == out.ellipsis.lineNumber;
    const float lineWidth = ellipsisLine ? out.ellipsis.x + shaped.ellipsisAdvance
                            : line.lastVisibleCharacterIndex < 0 ? 0.0f
                            : li < lines.inkRights.size()
                                ? lines.inkRights[li]
                                : penOf(static_cast<size_t>(line.lastVisibleCharacterIndex)).xAdvance;
    float dx = r.x;
    if (settings.horizontal == HorizontalAlignment::Center) dx = r.x + (r.width - lineWidth) * 0.5f;
    else if (settings.horizontal == HorizontalAlignment::Right) dx = r.x + r.width - lineWidth;
    line.baseline += top;
    if (ellipsisLine) out.ellipsis.x += dx, out.ellipsis.baseLine = line.baseline;
    if (li < shownLines) {
      if (li == 0 || dx < minX) minX = dx;
      if (li == 0 || dx + lineWidth > maxX) maxX = dx + lineWidth;
    }
    const float baseLine = line.baseline;
    const float ascender = line.baseline + line.ascender, descender = line.baseline + line.descender;
    const int32_t lineNumber = static_cast<int32_t>(li);
    const size_t lineEnd = std::min(static_cast<size_t>(line.lastCharacterIndex + 1), n);
    for (size_t i = static_cast<size_t>(std::max(line.firstCharacterIndex, 0)); i < lineEnd; ++i) {
      const ParsedElement& e = elements[i];
      const ShapedElement& se = shapedElements[i];
      const TextLines::Pen& pen = penOf(i);
      CharacterInfo& c = characters[i];
      if (e.formatIndex != lastFormat) {
        lastFormat = e.formatIndex;
        const TextFormat& f = text.formats[static_cast<size_t>(e.formatIndex)];
        formatColor = f.hasColor ? Color{f.color.r, f.color.g, f.color.b, f.color.a * settings.color.a} : settings.color;
        formatLink = f.linkIndex;
        formatBold = f.bold, formatItalic = f.italic, formatUnderline = f.underline;
      }
      c.character = e.codePoint;
      c.elementType = e.kind;
      c.index = e.rawIndex, c.stringLength = e.rawLength;
      c.utf8Offset = e.utf8Offset, c.utf8Length = e.utf8Length;
      c.isVisible = pen.visible && i < hideFrom;
      c.lineNumber = lineNumber;
      c.linkIndex = formatLink;
      c.origin = pen.origin + dx, c.xAdvance = pen.xAdvance + dx;
      c.baseLine = baseLine, c.ascender = ascender, c.descender = descender;
      c.pointSize = se.pointSize;
      c.color = formatColor;
      c.bold = formatBold, c.italic = formatItalic, c.underline = formatUnderline;
      c.materialReferenceIndex = -1, c.vertexIndex = -1, c.quadCount = 0;
      c.face = se.face;
      c.spriteIndex = e.spriteIndex;
      c.firstGlyph = static_cast<int32_t>(glyphCount);
      if (e.kind == TextElementKind::Sprite) {
        c.glyphCount = 0;
        c.bottomLeft = {c.origin, baseLine};
        c.topRight = {c.origin + se.spriteWidth, baseLine + se.spriteHeight};
        continue;
      }
      float x = c.origin;
      const int32_t glyphs =
          std::min(se.glyphCount, static_cast<int32_t>(glyphRoom - glyphCount));  // never past the room
      for (int32_t g = 0; g < glyphs; ++g) {
        const ShapedGlyph& sg = shapedGlyphs[static_cast<size_t>(se.firstGlyph + g)];
        glyphsOut[glyphCount++] = {sg.glyph, x + sg.xOffset, baseLine + sg.yOffset};
        x += sg.xAdvance;
      }
      c.glyphCount = glyphs;
      if (!metricsKnown || se.face != metricsFace || se.pointSize != metricsSize) {
        metricsKnown = true, metricsFace = se.face, metricsSize = se.pointSize;
        inkBottom = se.face ? se.face->descender() * se.pointSize : 0;
        inkTop = se.face ? se.face->ascender() * se.pointSize : se.pointSize;
      }
      c.bottomLeft = {c.origin, baseLine + inkBottom};
      c.topRight = {c.xAdvance, baseLine + inkTop};
    }
  }
  out.glyphs.resize(glyphCount);
  out.preferredWidth = preferred;
  out.renderedHeight = totalHeight;
  out.renderedWidth = maxX - minX;
  out.textBounds = {minX, top - totalHeight, maxX - minX, totalHeight};

  if (out.ellipsis.active()) {
    const int32_t from = std::max(out.ellipsis.cut - 1, 0);
    out.ellipsis.color = out.characterInfo[static_cast<size_t>(from)].color;
    out.ellipsis.firstGlyph = static_cast<int32_t>(out.glyphs.size());
    out.ellipsis.glyphCount = static_cast<int32_t>(shaped.ellipsisGlyphs.size());
    float pen = out.ellipsis.x;
    for (const ShapedGlyph& g : shaped.ellipsisGlyphs) {
      out.glyphs.push_back({g.glyph, pen + g.xOffset, out.ellipsis.baseLine + g.yOffset});
      pen += g.xAdvance;
    }
  }

  // Words: runs of letters, digits and underscores.
  for (size_t i = 0; i < n;) {
    if (elements[i].kind != TextElementKind::Character || !IsWordCharacter(elements[i].codePoint)) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < n && elements[end].kind == TextElementKind::Character && IsWordCharacter(elements[end].codePoint)) ++end;
    out.wordInfo.push_back({static_cast<int32_t>(i), static_cast<int32_t>(end) - 1, static_cast<int32_t>(end - i)});
    i = end;
  }

  // Links. The table's entries are kept from the last layout, their strings' capacity with them.
  out.linkInfo.resize(text.links.size());
  for (size_t li = 0; li < text.links.size(); ++li) {
    const ParsedLink& l = text.links[li];
    LinkInfo& info = out.linkInfo[li];
    info.linkId = l.id;
    info.linkTextfirstCharacterIndex = l.firstElement;
    info.linkTextLength = l.elementCount;
    info.linkText.clear();
    for (int32_t k = l.firstElement; k < l.firstElement + l.elementCount; ++k)
      if (const ParsedElement& e = text.elements[static_cast<size_t>(k)]; e.kind == TextElementKind::Character) {
        if (e.codePoint < 0x80) info.linkText.push_back(static_cast<char>(e.codePoint));
        else text::AppendUtf8(info.linkText, e.codePoint);
      }
  }
}

float TextLayout::MeasureWidth(const ParsedText& text, const ShapedText& shaped) {
  if (!shaped.levels.empty()) {
    // A line drawn in its visual order can end its ink before its last character's pen (a
    // right-to-left paragraph puts its trailing space at its left): measure the lines as
    // they are placed.
    thread_local TextLines lines;
    TextLayoutSettings unwrapped;
    unwrapped.wordWrap = false;
    BreakLines(text, shaped, unwrapped, std::numeric_limits<float>::infinity(), lines);
    return lines.widestInk;
  }
  // The same pen rules as Arrange without wrapping: the widest line's last visible ink.
  const float base = shaped.baseSize;
  auto emLength = [&](float value, bool pixels) { return pixels ? value : value * base; };
  const ParsedElement* const elements = text.elements.data();
  const ShapedElement* const shapedElements = shaped.elements.data();
  const TextFormat* const formats = text.formats.data();
  const size_t n = std::min(text.elements.size(), shaped.elements.size());
  float widest = 0, x = 0;
  bool lineStart = true;
  for (size_t i = 0; i < n; ++i) {
    const ParsedElement& e = elements[i];
    const TextFormat& f = formats[static_cast<size_t>(e.formatIndex)];
    const float indent = emLength(f.indent, f.indentInPixels);
    if (lineStart) x = indent, lineStart = false;
    if (e.kind == TextElementKind::Character && IsLineBreak(e.codePoint)) {
      lineStart = true;
      continue;
    }
    x = std::max(x, indent) + emLength(e.spaceBefore, e.spaceInPixels) + shapedElements[i].advance;
    const bool visible = e.kind == TextElementKind::Sprite ? shapedElements[i].spriteFound : !IsInvisible(e.codePoint);
    if (visible) widest = std::max(widest, x);
  }
  return widest;
}

TextInfo TextLayout::Build(const ParsedText& text, const TextLayoutSettings& settings, FontLibrary& library) {
  ShapedText shaped;
  Shape(text, settings.font, settings.fontSize, shaped, library);
  TextInfo info;
  Arrange(text, shaped, settings, info);
  return info;
}

void TextLayout::BuildMeshes(const ParsedText& text, TextInfo& info, const TextLayoutSettings& settings,
                             GlyphAtlas& atlas) {
  RetireMeshes(info);
  // Quads are written in place into scratch buffers, one per mesh, that keep their size
  // between calls (a mesh's own vectors would be value-initialised first, every vertex written
  // twice), and each mesh takes its quads in one copy at the end.
  thread_local std::vector<std::unique_ptr<QuadSink>> sinks;
  // Characters come in runs of one material: the last one's answers without comparing names.
  const std::string* lastMaterial = nullptr;
  const UiTexture* lastTexture = nullptr;
  int32_t lastMesh = -1;
  auto meshFor = [&](const std::string& material, const UiTexture* texture) -> int32_t {
    if (&material == lastMaterial && texture == lastTexture) return lastMesh;
    int32_t found = -1;
    for (size_t m = 0; m < info.meshInfo.size() && found < 0; ++m)
      if (info.meshInfo[m].material == material && info.meshInfo[m].texture == texture) found = static_cast<int32_t>(m);
    if (found < 0) {
      AddMesh(info, material, texture);
      found = static_cast<int32_t>(info.meshInfo.size()) - 1;
      while (sinks.size() <= static_cast<size_t>(found)) sinks.push_back(std::make_unique<QuadSink>());
      sinks[static_cast<size_t>(found)]->count = 0;
    }
    lastMaterial = &material, lastTexture = texture, lastMesh = found;
    return found;
  };
  auto sinkOf = [&](int32_t m) -> QuadSink& { return *sinks[static_cast<size_t>(m)]; };

  const uint32_t generation = atlas.generation();
  const UiTexture* const atlasTexture = &atlas.texture();
  // What changes per run, not per character: the pixel size and its scale with the point
  // size, the material and weight with the format and face, the packed colour with the colour.
  float lastPointSize = -1;
  int32_t px = 0;
  float scale = 0;
  int32_t lastFormat = -1;
  const FontFace* lastFace = nullptr;
  int32_t fontMesh = -1;
  QuadSink* fontSink = nullptr;
  bool embolden = false;
  Color lastColor;
  uint32_t rgba = 0;
  bool colorKnown = false;
  const bool ellipsisCuts = info.ellipsis.active();
  const int32_t cut = info.ellipsis.cut;
  const PlacedGlyph* const glyphs = info.glyphs.data();
  const size_t glyphTotal = info.glyphs.size();
  // The tables' storage through plain pointers, read once instead of after every store.
  CharacterInfo* const characters = info.characterInfo.data();
  const size_t characterCount = info.characterInfo.size();
  const ParsedElement* const elements = text.elements.data();
  for (size_t i = 0; i < characterCount; ++i) {
    CharacterInfo& c = characters[i];
    c.materialReferenceIndex = -1, c.vertexIndex = -1, c.quadCount = 0;
    const int32_t ci = static_cast<int32_t>(i);
    if (c.elementType == TextElementKind::Sprite) {
      if (!c.isVisible) continue;
      const ParsedSprite& sprite = text.sprites[static_cast<size_t>(c.spriteIndex)];
      const InlineSpriteAsset* sheet = SheetOf(sprite);
      if (!sheet) continue;
      const int32_t index = SpriteIndexIn(*sheet, sprite);
      Color color = sprite.hasColor ? sprite.color : Color::White();
      if (sprite.tint) color = {color.r * c.color.r, color.g * c.color.g, color.b * c.color.b, color.a * c.color.a};
      const int32_t m = meshFor(sheet->name, sheet->texture);
      c.materialReferenceIndex = m;
      c.vertexIndex = static_cast<int32_t>(sinkOf(m).count * 4);
      c.quadCount = 1;
      const UiRect rect = UiRect::MinMax(c.bottomLeft.x, c.bottomLeft.y, c.topRight.x, c.topRight.y);
      WriteQuad(sinkOf(m).Next(ci), rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0, 0,
                sheet->FrameAt(index).uv, PackColor(color));
      continue;
    }
    if (!c.face || (!c.isVisible && !c.underline) || (ellipsisCuts && ci >= cut)) continue;
    const int32_t formatIndex = elements[i].formatIndex;
    if (formatIndex != lastFormat || c.face != lastFace) {
      lastFormat = formatIndex, lastFace = c.face;
      // The material: a font tag's, else the label's, else the face's own.
      const TextFormat& f = text.formats[static_cast<size_t>(formatIndex)];
      const std::string* named = settings.material.empty() ? &c.face->name() : &settings.material;
      if (f.fontIndex >= 0) {
        const ParsedFont& font = text.fonts[static_cast<size_t>(f.fontIndex)];
        named = font.material.empty() ? &font.name : &font.material;
      }
      fontMesh = meshFor(*named, atlasTexture);
      fontSink = &sinkOf(fontMesh);
      embolden = Synthetic(c.face, f);
    }
    const int32_t m = fontMesh;
    c.materialReferenceIndex = m;
    // A character's glyphs stay inside the table (edited text infos included).
    const int32_t first = std::clamp<int32_t>(c.firstGlyph, 0, static_cast<int32_t>(glyphTotal));
    const int32_t glyphCount = std::clamp<int32_t>(c.glyphCount, 0, static_cast<int32_t>(glyphTotal) - first);
    QuadSink& sink = *fontSink;
    c.vertexIndex = static_cast<int32_t>(sink.count * 4);
    if (!colorKnown || std::memcmp(&c.color, &lastColor, sizeof(Color)) != 0)
      colorKnown = true, lastColor = c.color, rgba = PackColor(c.color);
    if (c.pointSize != lastPointSize) {
      lastPointSize = c.pointSize;
      px = static_cast<int32_t>(std::lround(c.pointSize));
      scale = px > 0 ? c.pointSize / static_cast<float>(px) : 0;
    }
    // The character's fields in locals: the vertices written below would otherwise be taken
    // for stores into it and its fields read again for each glyph.
    const FontFace& face = *c.face;
    const float baseLine = c.baseLine;
    int32_t quads = 0;
    if (c.isVisible && px > 0) {
      const float slant = c.italic ? kItalicSlant : 0.0f;
      for (int32_t g = 0; g < glyphCount; ++g) {
        const PlacedGlyph& pg = glyphs[static_cast<size_t>(first + g)];
        const AtlasGlyph* ag = atlas.Get(face, pg.glyph, px, embolden);
        if (!ag || ag->width <= 0) continue;
        const float x0 = pg.x + ag->left * scale, y1 = pg.y + ag->top * scale;
        const float w = ag->width * scale, h = ag->height * scale;
        const float yMin = y1 - h, yMax = yMin + h;
        const float s0 = slant != 0 ? slant * (yMin - baseLine) : 0.0f;
        const float s1 = slant != 0 ? slant * (yMax - baseLine) : 0.0f;
        WriteQuad(sink.Next(ci), x0, yMin, x0 + w, yMax, s0, s1, ag->uv, rgba);
        ++quads;
      }
    }
    c.quadCount = quads;
    if (c.underline) {
      const float y = c.baseLine + c.face->underlinePosition() * c.pointSize;
      const float h = std::max(1.0f, c.face->underlineThickness() * c.pointSize);
      const UiRect rect{c.origin, y - h * 0.5f, c.xAdvance - c.origin, h};
      WriteQuad(sink.Next(ci), rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0, 0, atlas.solidUv(), rgba);
      ++c.quadCount;
    }
    if (c.quadCount == 0) c.materialReferenceIndex = -1, c.vertexIndex = -1;
  }
  const EllipsisInfo& e = info.ellipsis;
  const int32_t ellipsisPx = e.active() && e.face ? static_cast<int32_t>(std::lround(e.pointSize)) : 0;
  if (ellipsisPx > 0) {
    const int32_t m = meshFor(settings.material.empty() ? e.face->name() : settings.material, atlasTexture);
    const float ellipsisScale = e.pointSize / static_cast<float>(ellipsisPx);
    for (int32_t g = 0; g < e.glyphCount; ++g) {
      const PlacedGlyph& pg = info.glyphs[static_cast<size_t>(e.firstGlyph + g)];
      const AtlasGlyph* ag = atlas.Get(*e.face, pg.glyph, ellipsisPx, false);
      if (!ag || ag->width <= 0) continue;
      const float x0 = pg.x + ag->left * ellipsisScale, y1 = pg.y + ag->top * ellipsisScale;
      const float w = ag->width * ellipsisScale, h = ag->height * ellipsisScale;
      const float yMin = y1 - h;
      WriteQuad(sinkOf(m).Next(e.cut), x0, yMin, x0 + w, yMin + h, 0, 0, ag->uv, PackColor(e.color));
    }
  }
  for (size_t m = 0; m < info.meshInfo.size(); ++m) {
    const QuadSink& sink = *sinks[m];
    info.meshInfo[m].vertices.assign(sink.vertices, sink.vertices + sink.count * 4);
    info.meshInfo[m].quadCharacter.assign(sink.quadCharacter, sink.quadCharacter + sink.count);
  }
  // A reset of the atlas part way through leaves the first quads pointing at lost glyphs.
  info.atlasGeneration = atlas.generation() == generation ? generation : 0;
}

void TextLayout::AppendQuads(const TextInfo& info, DrawList& list, const ToScreen& t, const UiRect& clip,
                             uint64_t sortKey, int32_t maxVisibleCharacters, float alpha) {
  auto map = [&](const UiVertex& v) {
    UiVertex out = v;
    out.x = t.origin.x + v.x * t.xAxis.x + v.y * t.yAxis.x;
    out.y = t.origin.y + v.x * t.xAxis.y + v.y * t.yAxis.y;
    if (alpha < 1) {
      const uint32_t a = static_cast<uint32_t>(static_cast<float>(v.rgba >> 24) * std::clamp(alpha, 0.0f, 1.0f) + 0.5f);
      out.rgba = (v.rgba & 0x00ffffffu) | (a << 24);
    }
    return out;
  };
  for (const MeshInfo& mesh : info.meshInfo) {
    for (size_t q = 0; q < mesh.quadCharacter.size(); ++q) {
      if (mesh.quadCharacter[q] >= maxVisibleCharacters) continue;
      DrawQuad quad;
      for (int k = 0; k < 4; ++k) quad.vertices[k] = map(mesh.vertices[q * 4 + static_cast<size_t>(k)]);
      quad.texture = mesh.texture;
      quad.clip = clip;
      quad.sortKey = sortKey;
      list.Add(quad);
    }
  }
}

}  // namespace platform
