/*
 * Registers scalable fonts from files or memory, picks the face for a name or a character, and
 * turns code point runs into positioned glyphs measured in ems. FreeType supplies a face's
 * metrics, while HarfBuzz answers character coverage and does the shaping over the same bytes.
 * Shaped runs and the ellipsis are cached against a generation number that rises whenever faces,
 * bold links or script fallbacks change, so outdated results are recognised without a sweep.
 * Replaced faces are retired, not destroyed, which keeps older pointers valid until the library
 * goes.
 */
#include "platform/ui/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/PlatformLog.h"

namespace platform {

namespace {
uint32_t NextFaceId() {
  static uint32_t next = 0;
  return ++next;
}
}  // namespace

// Both handles read bytes_ in place. They are released in the destructor body, which runs before
// the members, and so the bytes, are destroyed.
FontFace::~FontFace() {
  if (hb_) hb_font_destroy(hb_);
  if (ft_) FT_Done_Face(ft_);
}

bool FontFace::HasCharacterBeyondLatin1(char32_t cp) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is a font's missing-glyph shape, so a mapping to it counts as not covered.
  return hb_font_get_nominal_glyph(hb_, cp, &glyph) && glyph != 0;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&ft_) != 0) {
    // A null handle makes every later RegisterMemory call return false, leaving the library
    // without faces.
    ft_ = nullptr;
    PlatformLog(LogLevel::Error, "FontLibrary: FreeType failed to start; no text can be drawn");
  }
  buffer_ = hb_buffer_create();
}

FontLibrary::~FontLibrary() {
  // Faces go before the FreeType library that owns their memory.
  faces_.clear();
  retired_.clear();
  hb_buffer_destroy(buffer_);
  if (ft_) FT_Done_FreeType(ft_);
}

FontLibrary& FontLibrary::Global() {
  static FontLibrary library;
  return library;
}

bool FontLibrary::RegisterFile(std::string name, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    PlatformLog(LogLevel::Warning, "FontLibrary: cannot read font file " + path);
    return false;
  }
  // An empty file opens without error and is turned down by RegisterMemory.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return RegisterMemory(std::move(name), std::move(bytes));
}

bool FontLibrary::RegisterMemory(std::string name, std::vector<uint8_t> bytes) {
  if (!ft_ || bytes.empty()) {
    PlatformLog(LogLevel::Warning, "FontLibrary: font " + name + " is empty");
    return false;
  }
  auto face = std::unique_ptr<FontFace>(new FontFace());
  face->bytes_ = std::move(bytes);
  FT_Face ft = nullptr;
  // FreeType reads the buffer without copying it, so the bytes are moved into the face first and
  // must not be resized while the face lives.
  if (FT_New_Memory_Face(ft_, face->bytes_.data(), static_cast<FT_Long>(face->bytes_.size()), 0, &ft) != 0 ||
      !(ft->face_flags & FT_FACE_FLAG_SCALABLE) || ft->units_per_EM == 0) {
    if (ft) FT_Done_Face(ft);
    PlatformLog(LogLevel::Warning, "FontLibrary: " + name + " is not a scalable font");
    return false;
  }
  face->ft_ = ft;
  // The blob also refers to bytes_ without a copy. Each destroy call below only drops the local
  // reference: the face keeps the blob, and the font keeps the face.
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face->bytes_.data()),
                                   static_cast<unsigned>(face->bytes_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* hbFace = hb_face_create(blob, 0);
  hb_blob_destroy(blob);
  face->hb_ = hb_font_create(hbFace);
  hb_face_destroy(hbFace);
  const int upem = ft->units_per_EM;
  // A scale equal to the units per em makes HarfBuzz report positions in font units, which shaping
  // later divides back into ems.
  hb_font_set_scale(face->hb_, upem, upem);
  // Latin-1 covers nearly every character a layout asks about; its answers are read once here
  // instead of through the font's tables for each character of each layout.
  for (char32_t cp = 0; cp < FontFace::kCoveredRange; ++cp) {
    hb_codepoint_t glyph = 0;
    face->covered_[cp] = hb_font_get_nominal_glyph(face->hb_, cp, &glyph) && glyph != 0;
  }
  const float em = static_cast<float>(upem);
  face->ascender_ = static_cast<float>(ft->ascender) / em;
  face->descender_ = static_cast<float>(ft->descender) / em;
  // The descender is negative below the baseline. With ascender 1900, descender -500, height 2500
  // and 2000 units per em, the gap is (2500 - 2400) / 2000 = 0.05; a height smaller than the
  // extent gives 0.
  face->lineGap_ = std::max(0.0f, static_cast<float>(ft->height - (ft->ascender - ft->descender)) / em);
  face->underlinePosition_ = static_cast<float>(ft->underline_position) / em;
  // The floor of 0.02 em keeps an underline visible when the font states a zero or tiny thickness.
  face->underlineThickness_ = std::max(0.02f, static_cast<float>(ft->underline_thickness) / em);
  face->name_ = name;
  face->id_ = NextFaceId();
  bool replaced = false;
  for (auto& f : faces_)
    if (f->name_ == name) {
      // Layouts made before may still point at the old face until they see the new generation.
      retired_.push_back(std::move(f));
      // Reusing the old entry keeps the face's position, which matters because FindOrDefault falls
      // back to the first one.
      f = std::move(face), replaced = true;
      break;
    }
  if (!replaced) faces_.push_back(std::move(face));
  // The new face may be the bold of one already registered, or replace a face that others link to,
  // so all links are rebuilt.
  LinkBoldVariants();
  ++generation_;
  return true;
}

int FontLibrary::RegisterBundledFonts(const std::string& contentRoot) {
  int loaded = 0;
  loaded += RegisterFile("DejaVuSans", contentRoot + "/Fonts/DejaVuSans.ttf") ? 1 : 0;
  loaded += RegisterFile("DejaVuSans-Bold", contentRoot + "/Fonts/DejaVuSans-Bold.ttf") ? 1 : 0;
  // The pairing is recorded even if a file failed to load; it links once both names are
  // registered.
  SetBoldVariant("DejaVuSans", "DejaVuSans-Bold");
  return loaded;
}

// Pairs are kept by name, so they can be set before either font is registered and survive a
// replacement.
void FontLibrary::SetBoldVariant(std::string_view name, std::string_view boldName) {
  for (auto& [n, b] : boldNames_)
    if (n == name) {
      b = std::string(boldName);
      LinkBoldVariants();
      ++generation_;
      return;
    }
  boldNames_.emplace_back(std::string(name), std::string(boldName));
  LinkBoldVariants();
  ++generation_;
}

void FontLibrary::LinkBoldVariants() {
  // All links are cleared first, so a changed pairing or a replaced face leaves no old link among
  // the registered faces. A name paired with itself gets no bold face.
  for (auto& f : faces_) f->bold_ = nullptr, f->isBoldFace_ = false;
  for (auto& f : faces_)
    for (const auto& [n, b] : boldNames_)
      if (n == f->name_)
        if (FontFace* bold = const_cast<FontFace*>(Find(b)); bold && bold != f.get()) {
          f->bold_ = bold;
          bold->isBoldFace_ = true;
        }
}

const FontFace* FontLibrary::Find(std::string_view name) const {
  for (const auto& f : faces_)
    if (f->name_ == name) return f.get();
  return nullptr;
}

// Tries the requested name, then the default font, then the earliest entry; null comes back only
// when no face is registered.
const FontFace* FontLibrary::FindOrDefault(std::string_view name) const {
  if (const FontFace* f = Find(name)) return f;
  if (const FontFace* f = Find(defaultFont_)) return f;
  return faces_.empty() ? nullptr : faces_.front().get();
}

// The order is the primary face, the fallbacks of the character's script, then the general list.
// If none covers the character the primary is returned, so the result is never null for a valid
// primary, but it may still lack the glyph.
const FontFace* FontLibrary::FallbackFaceFor(const FontFace* primary, char32_t cp) const {
  if (primary->HasCharacter(cp)) return primary;
  if (!scriptFallbacks_.empty()) {
    const uint32_t script = hb_unicode_script(hb_unicode_funcs_get_default(), cp);
    for (const auto& [tag, names] : scriptFallbacks_)
      if (tag == script)
        for (const std::string& name : names)
          if (const FontFace* f = Find(name); f && f->HasCharacter(cp)) return f;
  }
  for (const std::string& name : fallbacks_)
    if (const FontFace* f = Find(name); f && f->HasCharacter(cp)) return f;
  return primary;
}

// Keeps a single result, for the last base face and generation. The returned reference is
// overwritten by a call with another base, so callers switching faces must not hold on to it. A
// base with no ellipsis of its own may borrow one from a fallback; failing that, three dots are
// shaped in the base face.
const FontLibrary::EllipsisRun& FontLibrary::Ellipsis(const FontFace& base) {
  if (ellipsis_.base == &base && ellipsis_.generation == generation_) return ellipsis_.run;
  const FontFace* withEllipsis = FaceFor(&base, U'\u2026');
  static constexpr char32_t kEllipsis[] = {U'\u2026'};
  static constexpr char32_t kDots[] = {'.', '.', '.'};
  const bool hasEllipsis = withEllipsis && withEllipsis->HasCharacter(U'\u2026');
  ellipsis_.run.face = hasEllipsis ? withEllipsis : &base;
  Shape(*ellipsis_.run.face, hasEllipsis ? kEllipsis : kDots, hasEllipsis ? 1 : 3, ellipsis_.run.glyphs);
  ellipsis_.base = &base;
  ellipsis_.generation = generation_;
  return ellipsis_.run;
}

void FontLibrary::SetScriptFallbacks(std::string_view script, std::vector<std::string> names) {
  const uint32_t tag = hb_script_from_string(script.data(), static_cast<int>(script.size()));
  // Raised before the search so that both the replacing and the adding path invalidate cached
  // results.
  ++generation_;
  for (auto& [t, n] : scriptFallbacks_)
    if (t == tag) {
      n = std::move(names);
      return;
    }
  scriptFallbacks_.emplace_back(tag, std::move(names));
}

// Replaces the contents of out with the run's glyphs, from the cache when an identical run was
// shaped in this generation, otherwise through HarfBuzz with the result stored for next time.
void FontLibrary::Shape(const FontFace& face, const char32_t* cps, size_t count, std::vector<ShapedGlyph>& out,
                        bool rightToLeft) {
  out.clear();
  if (count == 0) return;
  if (shapeCache_.empty()) shapeCache_.resize(kShapeCacheSlots);
  // FNV-1a over the face and the code points.
  uint64_t hash = 1469598103934665603ull;
  const auto mix = [&hash](uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
  mix(reinterpret_cast<uintptr_t>(&face));
  // The same characters shape differently in each direction, so direction takes part in the hash
  // as well as in the comparison.
  if (rightToLeft) mix(0x52544C);
  for (size_t i = 0; i < count; ++i) mix(cps[i]);
  // Two slots a run: a run that shares its slot with another (a label's text and the same text
  // changed, say) would otherwise push it out each time and both be shaped on every change.
  const size_t pair = ((hash ^ (hash >> 29)) % kShapeCacheSlots) & ~size_t{1};
  // The hash only selects the pair: clearing the low bit sends slot 37 to 36, and slots 36 and 37
  // are both tried. Different runs can land there, so a hit needs the face, generation, direction
  // and every code point to match.
  auto holds = [&](const ShapeCacheSlot& slot) {
    return slot.face == &face && slot.generation == generation_ && slot.rightToLeft == rightToLeft &&
           slot.codePoints.size() == count &&
           std::equal(cps, cps + count, slot.codePoints.begin());
  };
  for (size_t way = 0; way < 2; ++way)
    if (const ShapeCacheSlot& slot = shapeCache_[pair + way]; holds(slot)) {
      out.assign(slot.glyphs.begin(), slot.glyphs.end());
      ++cachedRuns_;
      return;
    }
  // A free or outdated slot of the two, else one of them by the hash.
  size_t way = (hash >> 47) & 1;
  // When both slots are free or outdated the second is taken, as the loop does not stop at the
  // first.
  for (size_t w = 0; w < 2; ++w)
    if (!shapeCache_[pair + w].face || shapeCache_[pair + w].generation != generation_) way = w;
  ShapeCacheSlot& slot = shapeCache_[pair + way];
  ShapeWithHarfBuzz(face, cps, count, out, rightToLeft);
  ++shapedRuns_;
  slot.face = &face;
  slot.generation = generation_;
  slot.rightToLeft = rightToLeft;
  slot.codePoints.assign(cps, cps + count);
  slot.glyphs.assign(out.begin(), out.end());
}

void FontLibrary::ShapeWithHarfBuzz(const FontFace& face, const char32_t* cps, size_t count,
                                    std::vector<ShapedGlyph>& out, bool rightToLeft) {
  hb_buffer_clear_contents(buffer_);
  // This level does not merge clusters by grapheme up front, so a base and its combining mark can
  // keep separate clusters. Values start as indices into cps, letting a glyph be traced back to
  // its characters.
  hb_buffer_set_cluster_level(buffer_, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  static_assert(sizeof(char32_t) == sizeof(uint32_t));
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(cps), static_cast<int>(count), 0,
                      static_cast<int>(count));
  // Fills in the script and language from the text; the direction it guesses is overridden next.
  hb_buffer_guess_segment_properties(buffer_);
  // The direction is the bidi level's (the layout splits runs where it changes), not the
  // script's: digits inside a right-to-left run stay left to right runs of their own.
  hb_buffer_set_direction(buffer_, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_shape(face.hbFont(), buffer_, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &n);
  int xScale = 0, yScale = 0;
  hb_font_get_scale(face.hbFont(), &xScale, &yScale);
  // Dividing by the scale makes the results independent of font size: an advance of 1024 at a
  // scale of 2048 becomes 0.5 em.
  const float em = static_cast<float>(xScale > 0 ? xScale : 1);
  out.reserve(n);
  // After shaping, the codepoint field holds a glyph index, no longer a character.
  for (unsigned i = 0; i < n; ++i)
    out.push_back({info[i].codepoint, info[i].cluster, static_cast<float>(pos[i].x_advance) / em,
                   static_cast<float>(pos[i].x_offset) / em, static_cast<float>(pos[i].y_offset) / em});
}

// Faces move to the retired list, so pointers held by existing layouts stay valid, and the raised
// generation outdates cached runs and the ellipsis. The default font name is kept.
void FontLibrary::Clear() {
  for (auto& f : faces_) retired_.push_back(std::move(f));
  faces_.clear();
  boldNames_.clear();
  fallbacks_.clear();
  scriptFallbacks_.clear();
  ++generation_;
}

}  // namespace platform
