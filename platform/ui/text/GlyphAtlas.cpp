/*
 * Serves the glyph lookups that miss the recent slots: the map is asked first, and only then does
 * FreeType load, optionally embolden and render the glyph, whose coverage is copied into the
 * texture. Space is handed out in shelves, left to right and then upwards, and no single glyph is
 * ever freed. When no room is left, everything is dropped at once, so a returned pointer or its uv
 * holds only while generation() stays the same.
 */
#include "platform/ui/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/core/PlatformLog.h"
#include "platform/ui/text/FontLibrary.h"

namespace platform {

namespace {
constexpr int32_t kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int32_t size) : texture_(UiTexture::InMemory(size, size, UiTexture::Format::Alpha8)) { Reset(); }

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

// Leaves generation_ alone; a caller that drops glyphs already handed out must bump it.
void GlyphAtlas::Reset() {
  std::fill(texture_.mutablePixels().begin(), texture_.mutablePixels().end(), uint8_t{0});
  glyphs_.clear();
  recent_.fill({});
  // The lower left 2x2 texels are solid ink.
  const int32_t w = texture_.width();
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 2; ++x) texture_.mutablePixels()[static_cast<size_t>(y * w + x)] = 255;
  // The first shelf starts at x = 3, past the ink and its padding, so no glyph overwrites the
  // solid texels.
  shelfX_ = 2 + kPadding, shelfY_ = 0, shelfHeight_ = 2;
  texture_.MarkChanged();
}

UiRect GlyphAtlas::solidUv() const {
  // Spans the centre of texel 0 to the centre of texel 1, so even filtered samples read only ink.
  const float w = static_cast<float>(texture_.width()), h = static_cast<float>(texture_.height());
  return {0.5f / w, 0.5f / h, 1.0f / w, 1.0f / h};
}

bool GlyphAtlas::Place(int32_t w, int32_t h, int32_t& x, int32_t& y) {
  const int32_t size = texture_.width();
  if (w + kPadding > size || h + kPadding > texture_.height()) return false;
  // With size 1024 and shelfX_ 1000, a glyph 30 wide needs 1031, so a new shelf opens above the
  // tallest glyph of this one.
  if (shelfX_ + w + kPadding > size) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = 0, shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > texture_.height()) return false;
  x = shelfX_, y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

const AtlasGlyph* GlyphAtlas::GetSlow(const FontFace& face, uint64_t key, uint32_t glyph, int32_t pixelSize,
                                      bool embolden) {
  RecentSlot& slot = recent_[SlotOf(key)];
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    slot = {key, &it->second};
    return &it->second;
  }

  FT_Face ft = face.ftFace();
  // A failure is not stored, so the same glyph is tried again on the next call.
  if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Glyph(ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
    return nullptr;
  // Must precede rendering, so that the bitmap's size and bearings include the added weight. At 32
  // px the strength is 64 units, one pixel.
  if (embolden && ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
    FT_Outline_Embolden(&ft->glyph->outline, static_cast<FT_Pos>(pixelSize) * 2);  // 26.6: 1/32 em
  if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
  const FT_Bitmap& bitmap = ft->glyph->bitmap;
  const int32_t w = static_cast<int32_t>(bitmap.width), h = static_cast<int32_t>(bitmap.rows);
  AtlasGlyph out;
  out.width = static_cast<float>(w), out.height = static_cast<float>(h);
  out.left = static_cast<float>(ft->glyph->bitmap_left), out.top = static_cast<float>(ft->glyph->bitmap_top);
  if (w > 0 && h > 0) {
    int32_t x = 0, y = 0;
    if (!Place(w, h, x, y)) {
      // Full: start over. Glyphs handed out before are stale; the generation tells their users.
      Reset();
      ++generation_;
      // Failing on an empty atlas means the glyph itself is too big; the earlier glyphs are gone
      // all the same.
      if (!Place(w, h, x, y)) {
        PlatformLog(LogLevel::Warning, "GlyphAtlas: a glyph of " + std::to_string(pixelSize) + " px does not fit");
        return nullptr;
      }
    }
    // FreeType rows go top down, the texture's bottom up.
    std::vector<uint8_t>& pixels = texture_.mutablePixels();
    const int32_t stride = texture_.width();
    for (int32_t row = 0; row < h; ++row) {
      // Rows are stepped by pitch, which may differ from the width.
      const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
      uint8_t* dst = pixels.data() + static_cast<size_t>((y + h - 1 - row) * stride + x);
      std::copy(src, src + w, dst);
    }
    const float tw = static_cast<float>(texture_.width()), th = static_cast<float>(texture_.height());
    out.uv = {static_cast<float>(x) / tw, static_cast<float>(y) / th, static_cast<float>(w) / tw, static_cast<float>(h) / th};
    texture_.MarkChanged();
  }
  // A reset above emptied the slots; this one is refilled with the new entry.
  const AtlasGlyph* added = &glyphs_.emplace(key, out).first->second;
  slot = {key, added};
  return added;
}

}  // namespace platform
