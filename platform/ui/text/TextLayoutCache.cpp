#include "platform/ui/text/TextLayoutCache.h"

namespace platform {

void TextLayoutCache::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  parseDirty_ = true;
}

void TextLayoutCache::SetRichText(bool on) {
  if (on != richText_) richText_ = on, parseDirty_ = true;
}

void TextLayoutCache::SetStyleSheet(const TextStyleSheet* sheet) {
  if (sheet != sheet_) sheet_ = sheet, parseDirty_ = true;
}

void TextLayoutCache::SetFont(std::string_view font) {
  if (font != settings_.font) settings_.font = std::string(font), shapeDirty_ = true;
}

void TextLayoutCache::SetFontSize(float size) {
  if (size != settings_.fontSize) settings_.fontSize = size, shapeDirty_ = true;
}

void TextLayoutCache::SetMaterial(std::string_view material) {
  if (material != settings_.material) settings_.material = std::string(material), meshDirty_ = true;
}

void TextLayoutCache::SetColor(Color color) {
  if (color != settings_.color) settings_.color = color, layoutDirty_ = true;
}

void TextLayoutCache::SetRect(const UiRect& rect) {
  if (rect == settings_.rect) return;
  // Only the width changes where lines break; a move or a new height only shifts them. Both
  // need a new layout, but the preferred height stays valid for the same width.
  if (rect.width != settings_.rect.width) preferredHeightWidth_ = -1;
  settings_.rect = rect;
  layoutDirty_ = true;
}

void TextLayoutCache::SetEllipsis(bool on) {
  if (on != settings_.ellipsis) settings_.ellipsis = on, layoutDirty_ = true;
}

void TextLayoutCache::SetWordWrap(bool on) {
  if (on != settings_.wordWrap) settings_.wordWrap = on, layoutDirty_ = linesDirty_ = true, preferredHeightWidth_ = -1;
}

void TextLayoutCache::SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
  if (h != settings_.horizontal || v != settings_.vertical) settings_.horizontal = h, settings_.vertical = v, layoutDirty_ = true;
}

void TextLayoutCache::SetLineSpacing(float em) {
  if (em != settings_.lineSpacing) settings_.lineSpacing = em, layoutDirty_ = linesDirty_ = true, preferredHeightWidth_ = -1;
}

void TextLayoutCache::UpdateShaping(FontLibrary& library) {
  if (parseDirty_) {
    RichTextParser::Parse(text_, parsed_, richText_, sheet_);
    parseDirty_ = false;
    shapeDirty_ = true;
    ++parses_;
  }
  if (shapeDirty_ || shaped_.fontGeneration != library.generation()) {
    TextLayout::Shape(parsed_, settings_.font, settings_.fontSize, shaped_, library);
    shapeDirty_ = false;
    layoutDirty_ = linesDirty_ = true;
    preferredWidth_ = -1, preferredHeightWidth_ = -1;
    ++shapes_;
  }
}

const TextLines& TextLayoutCache::LinesAt(float width) {
  if (linesDirty_ || (width != linesWidth_ && !lines_.SameAtWidth(width, settings_.wordWrap))) {
    TextLayout::BreakLines(parsed_, shaped_, settings_, width, lines_);
    linesWidth_ = width;
    linesDirty_ = false;
    ++lineBreaks_;
  }
  return lines_;
}

bool TextLayoutCache::Update(FontLibrary& library) {
  UpdateShaping(library);
  if (!layoutDirty_) return false;
  TextLayout::Place(parsed_, shaped_, LinesAt(settings_.rect.width), settings_, info_);
  layoutDirty_ = false;
  meshDirty_ = true;
  ++layouts_;
  return true;
}

bool TextLayoutCache::UpdateMeshes(GlyphAtlas& atlas) {
  if (!meshDirty_ && info_.atlasGeneration == atlas.generation()) return false;
  TextLayout::BuildMeshes(parsed_, info_, settings_, atlas);
  meshDirty_ = false;
  quadsDirty_ = true;
  ++meshes_;
  return true;
}

void TextLayoutCache::AppendQuads(DrawList& list, const TextLayout::ToScreen& t, const UiRect& clip, uint64_t sortKey,
                                  int32_t maxVisibleCharacters, float alpha) {
  const bool same = !quadsDirty_ && t.origin == quadsToScreen_.origin && t.xAxis == quadsToScreen_.xAxis &&
                    t.yAxis == quadsToScreen_.yAxis && clip == quadsClip_ && sortKey == quadsSortKey_ &&
                    maxVisibleCharacters == quadsVisible_ && alpha == quadsAlpha_;
  if (!same) {
    quads_.Clear(list.screenWidth(), list.screenHeight());
    TextLayout::AppendQuads(info_, quads_, t, clip, sortKey, maxVisibleCharacters, alpha);
    quadsToScreen_ = t, quadsClip_ = clip, quadsSortKey_ = sortKey, quadsVisible_ = maxVisibleCharacters, quadsAlpha_ = alpha;
    quadsDirty_ = false;
  }
  for (const DrawQuad& q : quads_.quads()) list.Add(q);
}

float TextLayoutCache::PreferredWidth(FontLibrary& library) {
  UpdateShaping(library);
  if (preferredWidth_ < 0) {
    // The lines at the current width, which the layout will most likely want too: when none
    // broke for the width their widest ink is the answer, with no pass of its own.
    const TextLines& lines = LinesAt(settings_.rect.width);
    preferredWidth_ = lines.wrapped ? TextLayout::MeasureWidth(parsed_, shaped_) : lines.widestInk;
  }
  return preferredWidth_;
}

float TextLayoutCache::PreferredHeight(float width, FontLibrary& library) {
  UpdateShaping(library);
  if (width < 0) width = settings_.rect.width;
  // A layout that ends in an ellipsis is cut to the rect's height; the preferred height is the
  // whole text's, from a layout of its own.
  if (preferredHeightWidth_ != width && width == settings_.rect.width && !settings_.ellipsis) {
    // At the current width the drawing layout is the answer; it is needed anyway.
    Update(library);
    preferredHeight_ = info_.renderedHeight;
    preferredHeightWidth_ = width;
  } else if (preferredHeightWidth_ != width) {
    // The whole text's height is its lines'; they serve the layout too when it is at this width.
    preferredHeight_ = LinesAt(width).height;
    preferredHeightWidth_ = width;
  }
  return preferredHeight_;
}

}  // namespace platform
