#pragma once
// The glyph atlas: one Alpha8 memory texture that every label's glyph quads sample, filled on
// demand as glyphs are first drawn (FreeType renders them, shelves pack them). The window
// uploads it whenever its version changes. When it is full it starts over empty and bumps
// its generation, so labels rebuild their meshes with fresh coordinates. Main thread only.

#include <cstdint>
#include <unordered_map>

#include "platform/ui/DrawList.h"

namespace platform {

class FontFace;

struct AtlasGlyph {
  UiRect uv;             // in the atlas, 0..1
  float width = 0, height = 0;  // bitmap size in pixels
  float left = 0, top = 0;      // from the pen position on the baseline to the bitmap's upper left
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int32_t size = 1024);

  // The glyph at a pixel size, rendered and packed on first use. Null when it cannot be
  // rendered; a glyph with no ink (a space) answers an empty bitmap.
  const AtlasGlyph* Get(const FontFace& face, uint32_t glyph, int32_t pixelSize, bool embolden);
  // A fully covered texel, for underlines and solid quads drawn with the atlas.
  UiRect solidUv() const;

  const UiTexture& texture() const { return texture_; }
  uint32_t generation() const { return generation_; }
  size_t glyphCount() const { return glyphs_.size(); }

  // The atlas the labels share.
  static GlyphAtlas& Shared();

 private:
  void Reset();
  bool Place(int32_t w, int32_t h, int32_t& x, int32_t& y);

  UiTexture texture_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  int32_t shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint32_t generation_ = 1;
};

}  // namespace platform
