#pragma once
// Fonts by name: the client registers the font files it ships under content/ and labels name
// them ("DejaVuSans"). A face that lacks a character hands it to the fallback chain, so a
// Latin font still shows Cyrillic, Greek or CJK names when a fallback covers them. Shaping
// (HarfBuzz) gives glyphs and advances; rasterising (FreeType) is the glyph atlas's job.
// Metrics are in em (font units over units per em) so one shaping serves every point size.
// Main thread only.

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct hb_buffer_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

class FontFace {
 public:
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  const std::string& name() const { return name_; }
  // Unique per face for the life of the process (atlas keys).
  uint32_t id() const { return id_; }
  // Line metrics in em: ascender above the baseline (positive), descender below (negative).
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineGap() const { return lineGap_; }
  float underlinePosition() const { return underlinePosition_; }
  float underlineThickness() const { return underlineThickness_; }
  bool HasCharacter(char32_t cp) const { return cp < kCoveredRange ? covered_[cp] : HasCharacterBeyondLatin1(cp); }
  // The bold face registered for this one, or null (bold is then drawn emboldened).
  const FontFace* boldVariant() const { return bold_; }
  // Whether this face is some face's bold variant (its bold needs no emboldening).
  bool isBoldFace() const { return isBoldFace_; }

  hb_font_t* hbFont() const { return hb_; }
  FT_FaceRec_* ftFace() const { return ft_; }

 private:
  friend class FontLibrary;
  FontFace() = default;
  bool HasCharacterBeyondLatin1(char32_t cp) const;

  std::string name_;
  uint32_t id_ = 0;
  std::vector<uint8_t> bytes_;
  hb_font_t* hb_ = nullptr;
  FT_FaceRec_* ft_ = nullptr;
  float ascender_ = 0.8f, descender_ = -0.2f, lineGap_ = 0;
  float underlinePosition_ = -0.1f, underlineThickness_ = 0.05f;
  const FontFace* bold_ = nullptr;
  bool isBoldFace_ = false;
  // Which characters below kCoveredRange the face has a glyph for.
  static constexpr char32_t kCoveredRange = 256;
  std::bitset<kCoveredRange> covered_;
};

// One glyph of shaped text. Advances and offsets in em; `cluster` is the index of the first
// character it came from in the shaped run.
struct ShapedGlyph {
  uint32_t glyph = 0;
  uint32_t cluster = 0;
  float xAdvance = 0, xOffset = 0, yOffset = 0;
};

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The library the labels use.
  static FontLibrary& Global();

  // Loads a font file (TrueType or OpenType) under a name; a name already registered is
  // replaced. False with a log line when the file cannot be read or is no font.
  bool RegisterFile(std::string name, const std::string& path);
  bool RegisterMemory(std::string name, std::vector<uint8_t> bytes);
  // Registers the fonts shipped under `contentRoot`/Fonts: "DejaVuSans" with its bold face.
  // Returns how many loaded.
  int RegisterBundledFonts(const std::string& contentRoot);
  void SetBoldVariant(std::string_view name, std::string_view boldName);
  // Faces tried in order for a character the label's face lacks.
  void SetFallbacks(std::vector<std::string> names) { fallbacks_ = std::move(names), ++generation_; }
  // Faces tried first for characters of one script, by its ISO 15924 code ("Hani", "Hang",
  // "Jpan" is not a script: kana are "Hira"/"Kana"), so Chinese and Japanese names can prefer
  // different fonts for the ideographs they share.
  void SetScriptFallbacks(std::string_view script, std::vector<std::string> names);
  // The face used when a label names none or an unknown one.
  void SetDefaultFont(std::string name) { defaultFont_ = std::move(name); }
  const std::string& defaultFont() const { return defaultFont_; }

  const FontFace* Find(std::string_view name) const;
  // `name`'s face, else the default face, else any face; null only when none is registered.
  const FontFace* FindOrDefault(std::string_view name) const;
  // The face that draws `cp`: `primary` when it has it, else the first fallback that has it,
  // else `primary` (which shows its missing-glyph box).
  const FontFace* FaceFor(const FontFace* primary, char32_t cp) const {
    // Most characters are Latin-1 ones the face has, answered from its table.
    if (!primary || (cp < FontFace::kCoveredRange && primary->covered_[cp])) return primary;
    return FallbackFaceFor(primary, cp);
  }
  // The ellipsis as `base` draws it: U+2026 from the face that has it, else "..." in `base`.
  // Glyphs in em, as Shape gives them; worked out again only when faces change.
  struct EllipsisRun {
    const FontFace* face = nullptr;
    std::vector<ShapedGlyph> glyphs;
  };
  const EllipsisRun& Ellipsis(const FontFace& base);
  // Bumps whenever faces change, so cached layouts know to redo their shaping.
  uint32_t generation() const { return generation_; }

  // Shapes `count` code points with one face, left to right or, for a right-to-left run (odd
  // bidi level), right to left: then the glyphs come in visual order, the run's last character
  // first. Runs shaped before are answered from a cache (see ShapeCacheSlot).
  void Shape(const FontFace& face, const char32_t* cps, size_t count, std::vector<ShapedGlyph>& out,
             bool rightToLeft = false);
  // How many runs HarfBuzz shaped, and how many the cache answered (tests and benchmarks).
  uint64_t shapedRuns() const { return shapedRuns_; }
  uint64_t cachedRuns() const { return cachedRuns_; }

  FT_LibraryRec_* ftLibrary() const { return ft_; }
  void Clear();

 private:
  FT_LibraryRec_* ft_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::vector<std::unique_ptr<FontFace>> retired_;  // replaced faces, kept while layouts may point at them
  std::vector<std::pair<std::string, std::string>> boldNames_;
  std::vector<std::string> fallbacks_;
  std::vector<std::pair<uint32_t, std::vector<std::string>>> scriptFallbacks_;  // by HarfBuzz script tag
  std::string defaultFont_ = "DejaVuSans";
  uint32_t generation_ = 1;
  // The runs shaped lately, by a hash of face and code points, one run a slot (a run that
  // hashes to a taken slot replaces it). A label's text changes mostly in a few characters
  // (a count, a name), and the runs it keeps are answered without HarfBuzz; shaping is a
  // function of face and code points alone, the size is applied by the caller.
  struct ShapeCacheSlot {
    const FontFace* face = nullptr;
    uint32_t generation = 0;
    bool rightToLeft = false;
    std::vector<char32_t> codePoints;
    std::vector<ShapedGlyph> glyphs;
  };
  static constexpr size_t kShapeCacheSlots = 2048;
  std::vector<ShapeCacheSlot> shapeCache_;
  uint64_t shapedRuns_ = 0, cachedRuns_ = 0;

  const FontFace* FallbackFaceFor(const FontFace* primary, char32_t cp) const;
  struct EllipsisSlot {
    const FontFace* base = nullptr;
    uint32_t generation = 0;
    EllipsisRun run;
  };
  EllipsisSlot ellipsis_;

  void ShapeWithHarfBuzz(const FontFace& face, const char32_t* cps, size_t count, std::vector<ShapedGlyph>& out,
                         bool rightToLeft);
  void LinkBoldVariants();
};

}  // namespace platform
