#pragma once
// Bidirectional text (the Unicode bidirectional algorithm, through ICU): the embedding level of
// each character of a paragraph, and the visual order of a line's characters from their
// levels. Text is kept and edited in logical order; a layout shapes each run of one level in
// its direction (odd levels right to left), breaks lines in logical order, then draws each
// line's characters in the order VisualOrder gives.

#include <cstdint>
#include <span>
#include <vector>

namespace platform::text {

// Whether the code point can make a text need the algorithm: a right-to-left letter or an
// embedding, override or isolate control. A text with none of them lays out left to right
// at level 0 throughout, and may skip the rest.
bool MayNeedBidi(char32_t c);

// Fills `levels` (one per code point) for one paragraph, a text with no paragraph separator
// inside, and returns the paragraph's own level: 1 when its first strong character is right
// to left, else 0. Levels are at most 125.
uint8_t ResolveBidiLevels(std::span<const char32_t> paragraph, std::span<uint8_t> levels);

// The visual order of a line whose characters have `levels`: visualToLogical[k] is the line's
// character drawn k-th from the left.
void VisualOrder(std::span<const uint8_t> levels, std::vector<int32_t>& visualToLogical);

}  // namespace platform::text
