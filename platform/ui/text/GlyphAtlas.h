#pragma once
// The glyph atlas: one Alpha8 memory texture that every label's glyph quads sample, filled on
// demand as glyphs are first drawn (FreeType renders them, shelves pack them). The window
// uploads it whenever its version changes. When it is full it starts over empty and bumps
// its generation, so labels rebuild their meshes with fresh coordinates. Main thread only.

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/ui/DrawList.h"
#include "platform/ui/text/FontLibrary.h"

namespace platform {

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
  // A small direct-mapped cache answers the glyphs drawn lately before the map is asked.
  const AtlasGlyph* Get(const FontFace& face, uint32_t glyph, int32_t pixelSize, bool embolden) {
    const uint64_t key = KeyOf(face, glyph, pixelSize, embolden);
    const RecentSlot& slot = recent_[SlotOf(key)];
    if (slot.key == key && slot.glyph) return slot.glyph;
    return GetSlow(face, key, glyph, std::clamp(pixelSize, 1, kMaxPixelSize), embolden);
  }
  // A fully covered texel, for underlines and solid quads drawn with the atlas.
  UiRect solidUv() const;

  const UiTexture& texture() const { return texture_; }
  uint32_t generation() const { return generation_; }
  size_t glyphCount() const { return glyphs_.size(); }

  // The atlas the labels share.
  static GlyphAtlas& Shared();

 private:
  static constexpr int32_t kMaxPixelSize = 512;
  // Face, pixel size (clamped), weight and glyph in one key; face ids are never reused, so a
  // replaced face's glyphs are never answered for its successor.
  static uint64_t KeyOf(const FontFace& face, uint32_t glyph, int32_t pixelSize, bool embolden) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    return (static_cast<uint64_t>(face.id()) << 42) | (static_cast<uint64_t>(pixelSize) << 32) |
           (static_cast<uint64_t>(embolden) << 31) | (glyph & 0x7fffffffu);
  }
  static size_t SlotOf(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)); }
  const AtlasGlyph* GetSlow(const FontFace& face, uint64_t key, uint32_t glyph, int32_t pixelSize, bool embolden);
  void Reset();
  bool Place(int32_t w, int32_t h, int32_t& x, int32_t& y);

  UiTexture texture_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  // Entries point into glyphs_ (its nodes never move); emptied whenever glyphs_ is.
  struct RecentSlot {
    uint64_t key = 0;
    const AtlasGlyph* glyph = nullptr;
  };
  static constexpr int kRecentBits = 10;
  static constexpr size_t kRecentSlots = size_t{1} << kRecentBits;
  std::array<RecentSlot, kRecentSlots> recent_{};
  int32_t shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint32_t generation_ = 1;
};

}  // namespace platform
