/*
 * Holds integer helpers for ring counters and bit flags, and text cleaners that work either on
 * bytes or on decoded code points. The cleaners look for something to change before they rebuild a
 * string. Line-break handling goes through a shared repeat-until-gone replacement, and the
 * character strippers share one template that takes a predicate. No state is kept between calls,
 * but inside the cleaners the order of replacements decides the result.
 */
#include "foundation/text/ValueExtensions.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdlib>

#include "foundation/text/Replace.h"
#include "foundation/text/TextCompare.h"
#include "platform/text/Utf.h"

namespace {

constexpr std::string_view kEscapedR = "\\r";
constexpr std::string_view kEscapedN = "\\n";
constexpr std::string_view kEscapedRN = "\\r\\n";
constexpr std::string_view kReplacementChar = "\xEF\xBF\xBD";  // U+FFFD

bool Holds(std::string_view text, std::string_view pattern) { return text.find(pattern) != std::string_view::npos; }


// Replaces until no occurrence is left. A replacement that itself holds the pattern would
// never finish, so it gets a single pass instead of hanging the caller.
std::string ReplaceRepeatedly(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern is found in every text, so it is turned away before any search.
  if (from.empty()) return text;
  if (Holds(to, from)) return Holds(text, from) ? ReplaceAll(text, from, to) : text;
  while (Holds(text, from)) text = ReplaceAll(text, from, to);
  return text;
}

using TextCompare::FoldCase;
using TextCompare::IsWhiteSpace;

// Copies the text without the code points the predicate picks; hands the text back
// untouched when it picks none. Bytes of kept characters are copied as they were.
template <typename Pred>
std::string StripCodePoints(std::string text, Pred remove) {
  // The first pass only looks for a code point to remove. The predicate sees that code point again
  // in the second pass, so it must give the same answer each time.
  size_t pos = 0;
  size_t first = std::string::npos;
  while (pos < text.size()) {
    const size_t start = pos;
    if (remove(platform::text::DecodeUtf8(text, pos))) {
      first = start;
      break;
    }
  }
  if (first == std::string::npos) return text;
  // Everything before the first hit is kept, so it is copied in one piece.
  std::string out(text, 0, first);
  pos = first;
  while (pos < text.size()) {
    const size_t start = pos;
    const char32_t cp = platform::text::DecodeUtf8(text, pos);
    if (!remove(cp)) out.append(text, start, pos - start);
  }
  return out;
}

}  // namespace

namespace ValueExtensions {

// The sum is computed as int, and the cast back drops the carry: 255 + 1 = 256 becomes 0.
void WrappedIncrement(uint8_t& value) { value = static_cast<uint8_t>(value + 1); }
void WrappedIncrement(uint16_t& value) { value = static_cast<uint16_t>(value + 1); }

uint16_t WrappedDistance(const uint16_t& value, uint16_t other) {
  const int32_t lo = std::min<int32_t>(value, other);
  const int32_t hi = std::max<int32_t>(value, other);
  // Compares the direct way with the way through the wrap: for 65530 and 5 these are 65525 and 11,
  // so the result is 11. It never exceeds 32768.
  return static_cast<uint16_t>(std::min(hi - lo, lo - hi + 65536));
}

bool WrappedIsGreaterThan(const uint16_t& value, uint16_t other) {
  const int32_t d = static_cast<int32_t>(value) - static_cast<int32_t>(other);
  // Less than half the ring apart, plain order holds. Otherwise the smaller number has wrapped and
  // is ahead: 5 against 65530 gives d = -65525, so true. At exactly half, the smaller number also
  // counts as ahead, so one of the two always leads.
  if (std::abs(d) < 0x8000) return d > 0;
  return d <= 0;
}

void SetBitmask(int32_t& value, int32_t mask) { value |= mask; }
void ClearBitmask(int32_t& value, int32_t mask) { value &= ~mask; }

namespace {
// The mask keeps the shift below 32, where it is defined: 33 selects bit 1 and -1 selects bit 31.
// Shifting an unsigned 1 keeps bit 31 clear of signed overflow.
uint32_t Bit(int32_t bit) { return 1u << (static_cast<uint32_t>(bit) & 31u); }
}  // namespace

bool IsFlagSet(const int32_t& value, int32_t bit) { return (static_cast<uint32_t>(value) & Bit(bit)) != 0; }
void SetFlag(int32_t& value, int32_t bit) { value = static_cast<int32_t>(static_cast<uint32_t>(value) | Bit(bit)); }
void ClearFlag(int32_t& value, int32_t bit) { value = static_cast<int32_t>(static_cast<uint32_t>(value) & ~Bit(bit)); }

std::string RemoveEscCharacters(std::string text) {
  if (text.find('\x1B') == std::string::npos) return text;
  text.erase(std::remove(text.begin(), text.end(), '\x1B'), text.end());
  return text;
}

int32_t CountOccurrences(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return 0;
  // Both sides are folded once, so the search compares whole code points, not bytes.
  const std::u32string haystack = FoldCase(text);
  const std::u32string needle = FoldCase(pattern);
  int32_t count = 0;
  size_t pos = 0;
  while (true) {
    const size_t hit = haystack.find(needle, pos);
    if (hit == std::u32string::npos) break;
    ++count;
    // Skipping the whole match keeps hits apart: "aa" is found once in "aaa".
    pos = hit + needle.size();
  }
  return count;
}

std::string RemoveBadCharacters(std::string text, bool allowDoubleSpaces) {
  static constexpr std::string_view kToSpace[] = {
      "\\t", "\\v",
      "\xE2\x80\xA8",  // U+2028 line separator
      "\xE2\x80\x8B",  // U+200B zero-width space
      "\xC2\xAD",      // U+00AD soft hyphen
  };
  for (std::string_view pattern : kToSpace) {
    if (Holds(text, pattern)) text = ReplaceAll(text, pattern, " ");
  }
  // Collapsing comes last, so that spaces just put in merge with their neighbours.
  return allowDoubleSpaces ? text : RemoveDoubleSpaces(std::move(text));
}

std::string RemoveDoubleSpaces(std::string text) {
  if (!Holds(text, "  ")) return text;
  // Collapsing runs in one pass gives what repeated replacing of two spaces by one gives.
  text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
  return text;
}

std::string ConvertRtoN(std::string text) {
  // Pairs go first, or each would turn into two breaks. Repeating also absorbs extra escapes
  // before a pair: "\r\r\n" becomes "\r\n", then "\n".
  text = ReplaceRepeatedly(std::move(text), kEscapedRN, kEscapedN);
  text = ReplaceRepeatedly(std::move(text), kEscapedR, kEscapedN);
  if (!Holds(text, kEscapedN)) return text;
  text = ReplaceAll(text, kEscapedN, kReplacementChar);
  return ReplaceAll(text, kReplacementChar, "\n");
}

bool ContainsNewlines(std::string_view text) {
  // The escaped pair needs no test of its own, since it contains the escaped CR.
  return text.find_first_of("\r\n") != std::string_view::npos || Holds(text, kEscapedR) || Holds(text, kEscapedN);
}

std::string RemoveNewLines(std::string text, std::string_view token) {
  if (!ContainsNewlines(text)) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      out.append(token);
    } else if (c == '\r') {
      out.append(token);
      // CR followed by LF is one break, so the LF is skipped and one token is written.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(c);
    }
  }
  // Pairs must go before single escapes, or one pair would give two tokens. With an empty token,
  // repeating also catches escapes formed by a removal: "\\nn" leaves "\n", which then goes too.
  out = ReplaceRepeatedly(std::move(out), kEscapedRN, token);
  out = ReplaceRepeatedly(std::move(out), kEscapedR, token);
  if (Holds(out, kEscapedN)) {
    // Runs are joined before the token goes in: "a\n\nb" with a space as token gives "a b".
    out = ReplaceRepeatedly(std::move(out), "\\n\\n", kEscapedN);
    out = ReplaceRepeatedly(std::move(out), kEscapedN, token);
  }
  return out;
}

std::string RemoveBlankLines(std::string text) {
  // Removes what the multi-line pattern "^\s*$\n|\r" matches: from a line start, the longest
  // run of white space up to and including its last LF (so several blank lines go at once
  // and the next line keeps its indentation), and every other CR.
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    // Looks at the source text, not the output, so a position just after a removed blank line
    // still counts as a line start.
    const bool lineStart = pos == 0 || text[pos - 1] == '\n';
    if (lineStart) {
      size_t scan = pos;
      size_t lastLf = std::string::npos;
      while (scan < text.size()) {
        size_t next = scan;
        const char32_t cp = platform::text::DecodeUtf8(text, next);
        if (!IsWhiteSpace(cp)) break;
        if (cp == U'\n') lastLf = scan;
        scan = next;
      }
      // With LF as the line break, in "a\n  \n\n  b" the scan from byte 2 finds its last LF at
      // byte 5 and resumes at 6, giving "a\n  b". The next scan finds no LF, so the indentation is
      // copied.
      if (lastLf != std::string::npos) {
        pos = lastLf + 1;
        continue;
      }
    }
    if (text[pos] == '\r') {
      ++pos;
      continue;
    }
    const size_t start = pos;
    platform::text::DecodeUtf8(text, pos);
    out.append(text, start, pos - start);
  }
  // Trailing white space goes too.
  size_t end = 0;
  // Decoding runs forward, so the scan notes the end of the last visible character. Text of white
  // space alone leaves 0 and becomes empty.
  size_t pos2 = 0;
  while (pos2 < out.size()) {
    const char32_t cp = platform::text::DecodeUtf8(out, pos2);
    if (!IsWhiteSpace(cp)) end = pos2;
  }
  out.resize(end);
  return out;
}

}  // namespace ValueExtensions

namespace Server::Shared::Extensions::ExtensionMethods {

std::string StripSpecificPunctuation(std::string text) {
  return StripCodePoints(std::move(text), [](char32_t cp) {
    return cp == U'!' || cp == U',' || cp == U'.' || cp == U':' || cp == U';' || cp == U'?';
  });
}

std::string StripDigits(std::string text) {
  // Other number characters, such as superscript two, are not in this category and stay.
  return StripCodePoints(std::move(text),
                         [](char32_t cp) { return u_charType(static_cast<UChar32>(cp)) == U_DECIMAL_DIGIT_NUMBER; });
}

std::string StripUnicodeOver255(std::string text) {
  // Tests the code point, not its bytes: U+00E9 stays although it takes two bytes in UTF-8.
  return StripCodePoints(std::move(text), [](char32_t cp) { return cp > 0xFF; });
}

bool Contains(const std::string* text, const std::string* part, StringComparison comparison) {
  if (text == nullptr || part == nullptr) return false;
  return Contains(std::string_view(*text), std::string_view(*part), comparison);
}

bool Contains(std::string_view text, std::string_view part, StringComparison comparison) {
  switch (comparison) {
    case StringComparison::CurrentCultureIgnoreCase:
    case StringComparison::InvariantCultureIgnoreCase:
    case StringComparison::OrdinalIgnoreCase:
      return TextCompare::ContainsIgnoreCase(text, part);
    case StringComparison::CurrentCulture:
    case StringComparison::InvariantCulture:
    case StringComparison::Ordinal:
      break;
  }
  // An empty part is found in every text here.
  return Holds(text, part);
}

float RandomRange(IRandom& generator, float min, float max) {
  // One draw is taken even when min equals max, so the generator moves on by the same amount for
  // any range.
  const float d = static_cast<float>(generator.NextDouble());
  return (max - min) * d + min;
}

}  // namespace Server::Shared::Extensions::ExtensionMethods
