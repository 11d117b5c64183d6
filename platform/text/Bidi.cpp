/*
 * Converts a paragraph of code points to UTF-16 for ICU, then maps ICU's levels back to one per
 * code point. A second step turns the levels of one line into drawing order. The two steps share
 * no state: ResolveBidiLevels runs on the whole paragraph, and VisualOrder needs just the levels
 * the caller passes. The scratch buffers are per thread, so concurrent calls do not disturb each
 * other.
 */
#include "platform/text/Bidi.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/PlatformLog.h"

namespace platform::text {

bool MayNeedBidi(char32_t c) {
  // Everything below Hebrew, most of any text, without asking ICU.
  if (c < 0x0590) return false;
  if (c >= 0x202A && c <= 0x202E) return true;  // embeddings and overrides
  if (c >= 0x2066 && c <= 0x2069) return true;  // isolates
  const UCharDirection d = u_charDirection(static_cast<UChar32>(c));
  return d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC;
}

namespace {

struct BidiCloser {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

}  // namespace

uint8_t ResolveBidiLevels(std::span<const char32_t> paragraph, std::span<uint8_t> levels) {
  const size_t n = std::min(paragraph.size(), levels.size());
  // Zeroing the whole span first means entries past the paragraph, and the failure return below,
  // read as left to right.
  std::fill(levels.begin(), levels.end(), uint8_t{0});
  if (n == 0) return 0;
  // Scratch kept between calls for its capacity.
  thread_local std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_open());
  thread_local std::vector<UChar> units;
  thread_local std::vector<int32_t> firstUnit;
  units.clear();
  firstUnit.resize(n);
  for (size_t i = 0; i < n; ++i) {
    char32_t c = paragraph[i];
    // A surrogate value passed through could pair up with its neighbour in the UTF-16 text, and
    // ICU would see one character where the caller has two.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    // ICU reports a level per UTF-16 unit, so each code point remembers where it starts: 'a',
    // U+1F600, 'b' start at 0, 1 and 3.
    firstUnit[i] = static_cast<int32_t>(units.size());
    if (c >= 0x10000) {
      units.push_back(static_cast<UChar>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<UChar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<UChar>(c));
    }
  }
  UErrorCode status = U_ZERO_ERROR;
  // ICU refers to the units without copying them, so they must stay unchanged until the levels
  // have been read.
  ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
  const UBiDiLevel* resolved = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
  if (!resolved || U_FAILURE(status)) {
    PlatformLog(LogLevel::Warning, std::string("Bidi: ICU could not resolve a paragraph's levels (") + u_errorName(status) +
                                       "); it is laid out left to right.");
    return 0;
  }
  for (size_t i = 0; i < n; ++i) levels[i] = std::min<uint8_t>(resolved[firstUnit[i]], UBIDI_MAX_EXPLICIT_LEVEL + 1);
  return ubidi_getParaLevel(bidi.get()) & 1;
}

// Levels 0, 1, 1, 0 give 0, 2, 1, 3: the right-to-left pair is drawn reversed.
void VisualOrder(std::span<const uint8_t> levels, std::vector<int32_t>& visualToLogical) {
  visualToLogical.resize(levels.size());
  if (levels.empty()) return;
  ubidi_reorderVisual(reinterpret_cast<const UBiDiLevel*>(levels.data()), static_cast<int32_t>(levels.size()),
                      visualToLogical.data());
}

}  // namespace platform::text
