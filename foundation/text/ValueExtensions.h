#pragma once
// Small operations on plain values and texts shared by the client and the rules code:
// wrap-around sequence counters, bit masks and flags, the cleaning applied to every chat
// message typed or pasted, the character stripping of the word filter, and the float draw
// behind weighted random choices.
//
// Texts are UTF-8. In the patterns below "\\r", "\\n", "\\t" and "\\v" are the two-character
// escape texts a client can type (a backslash and a letter), not control characters.
// "Replace repeatedly" means: while the text still holds the pattern, replace every
// occurrence, so runs collapse and newly formed occurrences are caught too.
//
// The text operations take their argument by value and hand the same string back when there
// is nothing to change, so a caller that moves its text in allocates nothing in the common
// case.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/codec/Random.h"

namespace ValueExtensions {

// Sequence counters: 255 (or 65535) wraps to 0.
void WrappedIncrement(uint8_t& value);
void WrappedIncrement(uint16_t& value);
// The shorter distance between two points of the 16-bit ring.
uint16_t WrappedDistance(const uint16_t& value, uint16_t other);
// Whether `value` is ahead of `other` on the 16-bit ring (it may have wrapped past it).
bool WrappedIsGreaterThan(const uint16_t& value, uint16_t other);

void SetBitmask(int32_t& value, int32_t mask);
void ClearBitmask(int32_t& value, int32_t mask);
// The bit number is taken modulo 32.
bool IsFlagSet(const int32_t& value, int32_t bit);
void SetFlag(int32_t& value, int32_t bit);
void ClearFlag(int32_t& value, int32_t bit);

// Removes every U+001B.
std::string RemoveEscCharacters(std::string text);
// Non-overlapping occurrences, compared without regard to case. An empty pattern counts 0.
int32_t CountOccurrences(std::string_view text, std::string_view pattern);
// "\\t" and "\\v", line separators, zero-width spaces and soft hyphens become spaces; then,
// unless double spaces are allowed, runs of spaces collapse.
std::string RemoveBadCharacters(std::string text, bool allowDoubleSpaces);
// Every run of spaces becomes one space.
std::string RemoveDoubleSpaces(std::string text);
// Every escaped line break ("\\r\\n", "\\r", "\\n") becomes one LF; a U+FFFD already in the
// text becomes LF too when the text had an escaped break.
std::string ConvertRtoN(std::string text);
// An LF or CR character, or the text "\\r" or "\\n".
bool ContainsNewlines(std::string_view text);
// Every line break, real or escaped, becomes the token (a run of escaped breaks gives one
// token; each real break gives one). An empty token makes breaks disappear.
std::string RemoveNewLines(std::string text, std::string_view token);
// Removes lines that hold only white space, every CR, and trailing white space.
std::string RemoveBlankLines(std::string text);

}  // namespace ValueExtensions

namespace Server::Shared::Extensions::ExtensionMethods {

// The kinds of text comparison. Culture kinds compare like their ordinal counterparts: the
// client has no locale collation of its own.
enum class StringComparison : int32_t {
  CurrentCulture = 0,
  CurrentCultureIgnoreCase = 1,
  InvariantCulture = 2,
  InvariantCultureIgnoreCase = 3,
  Ordinal = 4,
  OrdinalIgnoreCase = 5,
};

template <typename T>
bool IsBetweenInclusive(const T& item, const T& start, const T& end) {
  if (item < start) return false;
  return !(end < item);
}

// Removes ! , . : ; ?
std::string StripSpecificPunctuation(std::string text);
// Removes every decimal digit of any script (Unicode category Nd).
std::string StripDigits(std::string text);
// Removes every character above U+00FF (the whole of a supplementary character).
std::string StripUnicodeOver255(std::string text);
// False when either text is absent.
bool Contains(const std::string* text, const std::string* part, StringComparison comparison);
bool Contains(std::string_view text, std::string_view part, StringComparison comparison);

// (max - min) * d + min with d one double draw of the generator, narrowed to float first.
float RandomRange(IRandom& generator, float min, float max);

}  // namespace Server::Shared::Extensions::ExtensionMethods
