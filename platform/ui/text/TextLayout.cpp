#include "platform/ui/text/TextLayout.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

#include "platform/core/PlatformLog.h"
#include "platform/text/Utf.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace platform {

namespace {

constexpr float kMaxPointSize = 1000;
constexpr float kItalicSlant = 0.2f;  // horizontal shift per unit of height above the baseline

bool IsLineBreak(char32_t c) { return c == '\n' || c == 0x2028 || c == 0x2029; }

bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007); }

// Ideographs and kana break anywhere.
bool BreaksAround(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsInvisible(char32_t c) {
  if (c <= 0x20 || c == 0x7F || c == 0xA0 || c == 0xAD || c == 0xFEFF) return true;
  // Printable ASCII, most of any text, without asking ICU.
  if (c < 0x7F) return false;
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

// Appends a quad over [x0, x1] x [y0, y1], its top shifted by `s1` and its bottom by `s0`
// (italic slant), written in place.
inline void AddQuad(MeshInfo& mesh, int32_t character, float x0, float y0, float x1, float y1, float s0, float s1,
                    const UiRect& uv, uint32_t rgba) {
  const size_t at = mesh.vertices.size();
  mesh.vertices.resize(at + 4);
  UiVertex* v = mesh.vertices.data() + at;
  const float u0 = uv.xMin(), v0 = uv.yMin(), u1 = uv.xMax(), v1 = uv.yMax();
  v[0] = {x0 + s0, y0, u0, v0, rgba};
  v[1] = {x1 + s0, y0, u1, v0, rgba};
  v[2] = {x1 + s1, y1, u1, v1, rgba};
  v[3] = {x0 + s1, y1, u0, v1, rgba};
  mesh.quadCharacter.push_back(character);
}

// Bold without a bold face of its own is drawn emboldened.
bool Synthetic(const FontFace* face, const TextFormat& f) { return f.bold && face && !face->isBoldFace(); }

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
  size_t i = 0;
  while (i < n) {
    const ParsedElement& e = text.elements[i];
    const TextFormat& f = text.formats[static_cast<size_t>(e.formatIndex)];
    const FormatFace& ff = formatFaces[static_cast<size_t>(e.formatIndex)];
    ShapedElement& se = out.elements[i];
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
        PlatformLog(LogLevel::Warning, "TextLayout: no sprite \"" + (sprite.name.empty() ? std::to_string(sprite.index) : sprite.name) +
                                           "\" in sheet \"" + sprite.sheet + "\"");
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
    run.clear();
    while (end < n) {
      const ParsedElement& x = text.elements[end];
      if (x.kind != TextElementKind::Character || IsLineBreak(x.codePoint)) break;
      if (x.formatIndex != e.formatIndex) {
        const TextFormat& xf = text.formats[static_cast<size_t>(x.formatIndex)];
        const FormatFace& xff = formatFaces[static_cast<size_t>(x.formatIndex)];
        if (xff.pointSize != size || Synthetic(runFace, xf) != embolden) break;
        if (library.FaceFor(xff.face, x.codePoint) != runFace) break;
      } else if (library.FaceFor(face, x.codePoint) != runFace) {
        break;
      }
      run.push_back(x.codePoint);
      ++end;
    }
    library.Shape(*runFace, run.data(), run.size(), shaped);
    const float extra = embolden ? size / 32.0f : 0.0f;
    for (size_t k = i; k < end; ++k) {
      out.elements[k].face = runFace;
      out.elements[k].pointSize = size;
      out.elements[k].firstGlyph = static_cast<int32_t>(out.glyphs.size());
    }
    for (const ShapedGlyph& g : shaped) {
      const size_t owner = i + std::min<size_t>(g.cluster, end - i - 1);
      ShapedElement& oe = out.elements[owner];
      if (oe.glyphCount == 0) oe.firstGlyph = static_cast<int32_t>(out.glyphs.size());
      ++oe.glyphCount;
      oe.advance += g.xAdvance * size + extra;
      out.glyphs.push_back({g.glyph, g.cluster, g.xAdvance * size + extra, g.xOffset * size, g.yOffset * size});
    }
    i = end;
  }

  // The ellipsis, shaped once here so a layout that cuts needs no library.
  const FontFace* withEllipsis = library.FaceFor(out.baseFace, U'\u2026');
  static constexpr char32_t kEllipsis[] = {U'\u2026'};
  static constexpr char32_t kDots[] = {'.', '.', '.'};
  const bool hasEllipsis = withEllipsis && withEllipsis->HasCharacter(U'\u2026');
  out.ellipsisFace = hasEllipsis ? withEllipsis : out.baseFace;
  library.Shape(*out.ellipsisFace, hasEllipsis ? kEllipsis : kDots, hasEllipsis ? 1 : 3, shaped);
  out.ellipsisGlyphs.clear();
  out.ellipsisAdvance = 0;
  for (const ShapedGlyph& g : shaped) {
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

float IndentOf(const ParsedText& text, size_t i, float base) {
  const TextFormat& f = text.formats[static_cast<size_t>(text.elements[i].formatIndex)];
  return EmLength(f.indent, f.indentInPixels, base);
}

}  // namespace

void TextLayout::BreakLines(const ParsedText& text, const ShapedText& shaped, const TextLayoutSettings& settings,
                            float width, TextLines& out) {
  out.lines.clear();
  const size_t n = text.elements.size();
  const float base = shaped.baseSize;
  const FontFace* baseFace = shaped.baseFace;
  out.pens.resize(n);

  auto emLength = [&](float value, bool pixels) { return EmLength(value, pixels, base); };
  // Each format's indent, worked out once: characters ask for it several times each.
  thread_local std::vector<float> formatIndent;
  formatIndent.clear();
  for (const TextFormat& f : text.formats) formatIndent.push_back(EmLength(f.indent, f.indentInPixels, base));
  auto indentOf = [&](size_t i) { return formatIndent[static_cast<size_t>(text.elements[i].formatIndex)]; };
  auto advanceOf = [&](size_t i) {
    const ParsedElement& e = text.elements[i];
    return (i < shaped.elements.size() ? shaped.elements[i].advance : 0.0f) + emLength(e.spaceBefore, e.spaceInPixels);
  };
  // Line breaking. Each line is [start, end); x runs from the line's indent.
  struct Span {
    size_t start, end;
  };
  thread_local std::vector<Span> lines;
  lines.clear();
  {
    size_t start = 0;
    size_t lastBreak = 0;  // first character of the next line when breaking at the last opportunity
    float x = n ? indentOf(0) : 0;
    auto restart = [&](size_t from, size_t upTo) {
      x = indentOf(from);
      for (size_t k = from; k < upTo; ++k) x = std::max(x, indentOf(k)) + advanceOf(k);
    };
    for (size_t i = 0; i < n; ++i) {
      const char32_t c = text.elements[i].codePoint;
      const bool isSprite = text.elements[i].kind == TextElementKind::Sprite;
      if (!isSprite && IsLineBreak(c)) {
        lines.push_back({start, i + 1});
        start = lastBreak = i + 1;
        if (start < n) x = indentOf(start);
        continue;
      }
      const float left = std::max(x, indentOf(i));
      const float right = left + advanceOf(i);
      const bool hangs = !isSprite && IsBreakingSpace(c);
      if (settings.wordWrap && i > start && !hangs && right > width + 0.01f) {
        const size_t breakAt = lastBreak > start ? lastBreak : i;
        lines.push_back({start, breakAt});
        start = lastBreak = breakAt;
        restart(start, i);
        x = std::max(x, indentOf(i)) + advanceOf(i);
      } else {
        x = right;
      }
      if (hangs || (!isSprite && BreaksAround(c)) || (i + 1 < n && BreaksAround(text.elements[i + 1].codePoint)))
        lastBreak = i + 1;
    }
    if (start < n || lines.empty() || (n && IsLineBreak(text.elements[n - 1].codePoint) && text.elements[n - 1].kind == TextElementKind::Character))
      lines.push_back({start, n});
  }

  // Pen positions and line metrics.
  float preferred = 0;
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
      const ShapedElement& se = shaped.elements[i];
      const ParsedElement& e = text.elements[i];
      TextLines::Pen& c = out.pens[i];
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
        if (line.firstVisibleCharacterIndex < 0) line.firstVisibleCharacterIndex = static_cast<int32_t>(i);
        line.lastVisibleCharacterIndex = static_cast<int32_t>(i);
        ++line.visibleCharacterCount;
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
  }
  out.preferredWidth = preferred;
  out.height = out.lines.empty() ? 0 : -(out.lines.back().baseline + out.lines.back().descender);
}

void TextLayout::Place(const ParsedText& text, const ShapedText& shaped, const TextLines& lines,
                       const TextLayoutSettings& settings, TextInfo& out) {
  // The character table keeps its entries between layouts and every field is written below:
  // clearing and default-constructing ~130-byte entries was most of a relayout's cost.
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
  if (n == 0) out.characterInfo.clear();
  auto indentOf = [&](size_t i) { return IndentOf(text, i, base); };
  out.lineInfo.assign(lines.lines.begin(), lines.lines.end());
  for (size_t i = 0; i < n && i < lines.pens.size(); ++i) {
    CharacterInfo& c = out.characterInfo[i];
    c.origin = lines.pens[i].origin, c.xAdvance = lines.pens[i].xAdvance, c.isVisible = lines.pens[i].visible;
  }
  const float preferred = lines.preferredWidth;

  // Ellipsis: keep the lines that fit the height (at least one) and cut the last of them where
  // its ink and the ellipsis fit the width. x is still from the line's start here.
  out.ellipsis = {};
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
        if (out.characterInfo[static_cast<size_t>(k)].isVisible) return out.characterInfo[static_cast<size_t>(k)].xAdvance;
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
      for (size_t i = static_cast<size_t>(cut); i < n; ++i) out.characterInfo[i].isVisible = false;
      for (size_t li = fit - 1; li < out.lineInfo.size(); ++li) {
        LineInfo& line = out.lineInfo[li];
        line.firstVisibleCharacterIndex = line.lastVisibleCharacterIndex = -1;
        line.visibleCharacterCount = 0;
        for (int32_t i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i)
          if (out.characterInfo[static_cast<size_t>(i)].isVisible) {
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

  // Alignment: shift each line and the block into the rectangle.
  const UiRect& r = settings.rect;
  float top = r.yMax();
  if (settings.vertical == VerticalAlignment::Middle) top = r.y + (r.height + totalHeight) * 0.5f;
  else if (settings.vertical == VerticalAlignment::Bottom) top = r.y + totalHeight;
  float minX = 0, maxX = 0;
  for (size_t li = 0; li < out.lineInfo.size(); ++li) {
    LineInfo& line = out.lineInfo[li];
    const bool ellipsisLine = out.ellipsis.active() && static_cast<int32_t>(li) == out.ellipsis.lineNumber;
    const float lineWidth = ellipsisLine ? out.ellipsis.x + shaped.ellipsisAdvance
                            : line.lastVisibleCharacterIndex >= 0
                                ? out.characterInfo[static_cast<size_t>(line.lastVisibleCharacterIndex)].xAdvance
                                : 0.0f;
    float dx = r.x;
    if (settings.horizontal == HorizontalAlignment::Center) dx = r.x + (r.width - lineWidth) * 0.5f;
    else if (settings.horizontal == HorizontalAlignment::Right) dx = r.x + r.width - lineWidth;
    line.baseline += top;
    if (ellipsisLine) out.ellipsis.x += dx, out.ellipsis.baseLine = line.baseline;
    if (li < shownLines) {
      if (li == 0 || dx < minX) minX = dx;
      if (li == 0 || dx + lineWidth > maxX) maxX = dx + lineWidth;
    }
    for (int32_t i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
      CharacterInfo& c = out.characterInfo[static_cast<size_t>(i)];
      c.origin += dx, c.xAdvance += dx;
      c.lineNumber = static_cast<int32_t>(li);
      c.baseLine = line.baseline;
      c.ascender = line.baseline + line.ascender;
      c.descender = line.baseline + line.descender;
    }
  }
  out.preferredWidth = preferred;
  out.renderedHeight = totalHeight;
  out.renderedWidth = maxX - minX;
  out.textBounds = {minX, top - totalHeight, maxX - minX, totalHeight};

  // Per character: source positions, formatting, ink box, glyphs.
  for (size_t i = 0; i < n; ++i) {
    const ParsedElement& e = text.elements[i];
    const TextFormat& f = text.formats[static_cast<size_t>(e.formatIndex)];
    const ShapedElement& se = shaped.elements[i];
    CharacterInfo& c = out.characterInfo[i];
    c.character = e.codePoint;
    c.elementType = e.kind;
    c.index = e.rawIndex, c.stringLength = e.rawLength;
    c.utf8Offset = e.utf8Offset, c.utf8Length = e.utf8Length;
    c.linkIndex = f.linkIndex;
    c.pointSize = se.pointSize;
    c.color = f.hasColor ? Color{f.color.r, f.color.g, f.color.b, f.color.a * settings.color.a} : settings.color;
    c.bold = f.bold, c.italic = f.italic, c.underline = f.underline;
    c.face = se.face;
    c.spriteIndex = e.spriteIndex;
    c.firstGlyph = static_cast<int32_t>(out.glyphs.size());
    c.glyphCount = 0;
    c.materialReferenceIndex = -1, c.vertexIndex = -1, c.quadCount = 0;
    if (e.kind == TextElementKind::Sprite) {
      c.bottomLeft = {c.origin, c.baseLine};
      c.topRight = {c.origin + se.spriteWidth, c.baseLine + se.spriteHeight};
      continue;
    }
    float pen = c.origin;
    float inkLeft = c.origin, inkRight = c.xAdvance;
    for (int32_t g = 0; g < se.glyphCount; ++g) {
      const ShapedGlyph& sg = shaped.glyphs[static_cast<size_t>(se.firstGlyph + g)];
      out.glyphs.push_back({sg.glyph, pen + sg.xOffset, c.baseLine + sg.yOffset});
      pen += sg.xAdvance;
    }
    c.glyphCount = se.glyphCount;
    const FontFace* face = se.face;
    c.bottomLeft = {inkLeft, c.baseLine + (face ? face->descender() * se.pointSize : 0)};
    c.topRight = {inkRight, c.baseLine + (face ? face->ascender() * se.pointSize : se.pointSize)};
  }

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
    if (text.elements[i].kind != TextElementKind::Character || !IsWordCharacter(text.elements[i].codePoint)) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < n && text.elements[end].kind == TextElementKind::Character && IsWordCharacter(text.elements[end].codePoint))
      ++end;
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
      if (text.elements[static_cast<size_t>(k)].kind == TextElementKind::Character)
        text::AppendUtf8(info.linkText, text.elements[static_cast<size_t>(k)].codePoint);
  }
}

float TextLayout::MeasureWidth(const ParsedText& text, const ShapedText& shaped) {
  // The same pen rules as Arrange without wrapping: the widest line's last visible ink.
  const float base = shaped.baseSize;
  auto emLength = [&](float value, bool pixels) { return pixels ? value : value * base; };
  float widest = 0, x = 0;
  bool lineStart = true;
  for (size_t i = 0; i < text.elements.size() && i < shaped.elements.size(); ++i) {
    const ParsedElement& e = text.elements[i];
    const TextFormat& f = text.formats[static_cast<size_t>(e.formatIndex)];
    const float indent = emLength(f.indent, f.indentInPixels);
    if (lineStart) x = indent, lineStart = false;
    if (e.kind == TextElementKind::Character && IsLineBreak(e.codePoint)) {
      lineStart = true;
      continue;
    }
    x = std::max(x, indent) + emLength(e.spaceBefore, e.spaceInPixels) + shaped.elements[i].advance;
    const bool visible = e.kind == TextElementKind::Sprite ? shaped.elements[i].spriteFound : !IsInvisible(e.codePoint);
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
  // At most a quad per glyph, per sprite and per underlined character: a mesh reserves that
  // once and its quads are written in place.
  size_t underlined = 0;
  for (const CharacterInfo& c : info.characterInfo) underlined += c.underline ? 1 : 0;
  const size_t maxQuads = info.glyphs.size() + text.sprites.size() + underlined;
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
      MeshInfo& mesh = AddMesh(info, material, texture);
      mesh.vertices.reserve(maxQuads * 4);
      mesh.quadCharacter.reserve(maxQuads);
      found = static_cast<int32_t>(info.meshInfo.size()) - 1;
    }
    lastMaterial = &material, lastTexture = texture, lastMesh = found;
    return found;
  };

  const uint32_t generation = atlas.generation();
  const UiTexture* const atlasTexture = &atlas.texture();
  // The pixel size and its scale change with the point size, which runs change rarely.
  float lastPointSize = -1;
  int32_t px = 0;
  float scale = 0;
  for (size_t i = 0; i < info.characterInfo.size(); ++i) {
    CharacterInfo& c = info.characterInfo[i];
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
      MeshInfo& mesh = info.meshInfo[static_cast<size_t>(m)];
      c.materialReferenceIndex = m;
      c.vertexIndex = static_cast<int32_t>(mesh.vertices.size());
      c.quadCount = 1;
      const UiRect rect = UiRect::MinMax(c.bottomLeft.x, c.bottomLeft.y, c.topRight.x, c.topRight.y);
      AddQuad(mesh, ci, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0, 0, sheet->FrameAt(index).uv, PackColor(color));
      continue;
    }
    if (!c.face || (!c.isVisible && !c.underline) || (info.ellipsis.active() && ci >= info.ellipsis.cut)) continue;
    // The material: a font tag's, else the label's, else the face's own.
    const TextFormat& f = text.formats[static_cast<size_t>(text.elements[i].formatIndex)];
    const std::string* named = settings.material.empty() ? &c.face->name() : &settings.material;
    if (f.fontIndex >= 0) {
      const ParsedFont& font = text.fonts[static_cast<size_t>(f.fontIndex)];
      named = font.material.empty() ? &font.name : &font.material;
    }
    const int32_t m = meshFor(*named, atlasTexture);
    MeshInfo& mesh = info.meshInfo[static_cast<size_t>(m)];
    c.materialReferenceIndex = m;
    c.vertexIndex = static_cast<int32_t>(mesh.vertices.size());
    const uint32_t rgba = PackColor(c.color);
    const float slant = c.italic ? kItalicSlant : 0.0f;
    if (c.pointSize != lastPointSize) {
      lastPointSize = c.pointSize;
      px = static_cast<int32_t>(std::lround(c.pointSize));
      scale = px > 0 ? c.pointSize / static_cast<float>(px) : 0;
    }
    const bool embolden = Synthetic(c.face, f);
    if (c.isVisible && px > 0)
      for (int32_t g = 0; g < c.glyphCount; ++g) {
        const PlacedGlyph& pg = info.glyphs[static_cast<size_t>(c.firstGlyph + g)];
        const AtlasGlyph* ag = atlas.Get(*c.face, pg.glyph, px, embolden);
        if (!ag || ag->width <= 0) continue;
        const float x0 = pg.x + ag->left * scale, y1 = pg.y + ag->top * scale;
        const float w = ag->width * scale, h = ag->height * scale;
        const float yMin = y1 - h, yMax = yMin + h;
        const float s0 = slant != 0 ? slant * (yMin - c.baseLine) : 0.0f;
        const float s1 = slant != 0 ? slant * (yMax - c.baseLine) : 0.0f;
        AddQuad(mesh, ci, x0, yMin, x0 + w, yMax, s0, s1, ag->uv, rgba);
        ++c.quadCount;
      }
    if (c.underline) {
      const float y = c.baseLine + c.face->underlinePosition() * c.pointSize;
      const float h = std::max(1.0f, c.face->underlineThickness() * c.pointSize);
      const UiRect rect{c.origin, y - h * 0.5f, c.xAdvance - c.origin, h};
      AddQuad(mesh, ci, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0, 0, atlas.solidUv(), rgba);
      ++c.quadCount;
    }
    if (c.quadCount == 0) c.materialReferenceIndex = -1, c.vertexIndex = -1;
  }
  const EllipsisInfo& e = info.ellipsis;
  const int32_t ellipsisPx = e.active() && e.face ? static_cast<int32_t>(std::lround(e.pointSize)) : 0;
  if (ellipsisPx > 0) {
    const int32_t m = meshFor(settings.material.empty() ? e.face->name() : settings.material, atlasTexture);
    MeshInfo& mesh = info.meshInfo[static_cast<size_t>(m)];
    const float ellipsisScale = e.pointSize / static_cast<float>(ellipsisPx);
    for (int32_t g = 0; g < e.glyphCount; ++g) {
      const PlacedGlyph& pg = info.glyphs[static_cast<size_t>(e.firstGlyph + g)];
      const AtlasGlyph* ag = atlas.Get(*e.face, pg.glyph, ellipsisPx, false);
      if (!ag || ag->width <= 0) continue;
      const float x0 = pg.x + ag->left * ellipsisScale, y1 = pg.y + ag->top * ellipsisScale;
      const float w = ag->width * ellipsisScale, h = ag->height * ellipsisScale;
      const float yMin = y1 - h;
      AddQuad(mesh, e.cut, x0, yMin, x0 + w, yMin + h, 0, 0, ag->uv, PackColor(e.color));
    }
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
