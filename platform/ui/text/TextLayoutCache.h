#pragma once
// What a label keeps of its text between frames: the parse, the shaping, the layout and the
// meshes, each redone only when something it depends on changed. Text and rich-text flag
// (and style sheet) dirty the parse; font and size the shaping; the rectangle, wrapping,
// alignment and colour the layout; the layout and the atlas's generation the meshes. A frame
// with nothing changed costs a few comparisons.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/RichTextParser.h"
#include "platform/ui/text/TextInfo.h"
#include "platform/ui/text/TextLayout.h"

namespace platform {

class TextStyleSheet;

class TextLayoutCache {
 public:
  void SetText(std::string_view text);
  const std::string& text() const { return text_; }
  void SetRichText(bool on);
  bool richText() const { return richText_; }
  // Null: the default sheet.
  void SetStyleSheet(const TextStyleSheet* sheet);
  void SetFont(std::string_view font);
  void SetFontSize(float size);
  void SetMaterial(std::string_view material);
  void SetColor(Color color);
  void SetRect(const UiRect& rect);
  void SetWordWrap(bool on);
  void SetAlignment(HorizontalAlignment h, VerticalAlignment v);
  void SetLineSpacing(float em);
  void SetEllipsis(bool on);
  const TextLayoutSettings& settings() const { return settings_; }

  // Brings parse, shaping and layout up to date. True when the layout was redone.
  bool Update(FontLibrary& library = FontLibrary::Global());
  // Brings the meshes up to date after Update. True when they were rebuilt.
  bool UpdateMeshes(GlyphAtlas& atlas = GlyphAtlas::Shared());
  // Forces the next Update to parse and lay out again.
  void MarkDirty() { parseDirty_ = true; }

  const ParsedText& parsed() const { return parsed_; }
  const TextInfo& textInfo() const { return info_; }
  // For components that edit vertices in place; the edits hold until the next rebuild. Call
  // UpdateVertexData after editing so the next draw takes them.
  TextInfo& mutableTextInfo() { return info_; }
  void UpdateVertexData() { quadsDirty_ = true; }

  // Appends the text's quads in screen space (see TextLayout::AppendQuads). They are kept
  // between frames and copied as they are while meshes, placement, clip, visible count and
  // alpha stay the same.
  void AppendQuads(DrawList& list, const TextLayout::ToScreen& toScreen, const UiRect& clip, uint64_t sortKey,
                   int32_t maxVisibleCharacters = INT32_MAX, float alpha = 1);

  // The widest line without wrapping, and the height when wrapped in `width` (the current
  // width when negative). Both from the cached shaping.
  float PreferredWidth(FontLibrary& library = FontLibrary::Global());
  float PreferredHeight(float width = -1, FontLibrary& library = FontLibrary::Global());

  // How often each stage ran (tests and benchmarks); a layout that found its lines kept
  // counts no line breaking.
  uint32_t parseCount() const { return parses_; }
  uint32_t lineBreakCount() const { return lineBreaks_; }
  uint32_t shapeCount() const { return shapes_; }
  uint32_t layoutCount() const { return layouts_; }
  uint32_t meshCount() const { return meshes_; }

 private:
  void UpdateShaping(FontLibrary& library);
  // The lines in `width`, broken again only when the shaping, wrapping or spacing changed
  // since, or the width did and moves a break: a label whose rect only moved or changed
  // height keeps its lines, and lines that did not break keep for any width they fit.
  const TextLines& LinesAt(float width);

  std::string text_;
  bool richText_ = true;
  const TextStyleSheet* sheet_ = nullptr;
  TextLayoutSettings settings_;
  ParsedText parsed_;
  ShapedText shaped_;
  TextInfo info_;
  TextLines lines_;
  float linesWidth_ = -1;
  bool linesDirty_ = true;
  bool parseDirty_ = true, shapeDirty_ = true, layoutDirty_ = true, meshDirty_ = true, quadsDirty_ = true;
  DrawList quads_;
  TextLayout::ToScreen quadsToScreen_;
  UiRect quadsClip_;
  uint64_t quadsSortKey_ = 0;
  int32_t quadsVisible_ = 0;
  float quadsAlpha_ = 1;
  float preferredWidth_ = -1;
  float preferredHeightWidth_ = -1, preferredHeight_ = -1;
  uint32_t parses_ = 0, shapes_ = 0, layouts_ = 0, meshes_ = 0, lineBreaks_ = 0;
};

}  // namespace platform
