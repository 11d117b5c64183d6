/*
 * Decodes, measures, cuts and converts text between UTF-8 and UTF-16. DecodeUtf8 and AppendUtf8
 * carry the encoding rules: the measuring, validating and UTF-8 reading functions step through a
 * text with the first, and those that build UTF-8 write with the second. Malformed input therefore
 * counts the same in a length, a cut and a copy. CutUtf8Bytes and the case helpers work on raw
 * bytes instead. Nothing is kept between calls.
 */
#include "platform/text/Utf.h"

#include <cstdint>
#include <cstring>

namespace platform::text {

// The caller must ensure pos < s.size(), since the first byte is read unchecked. Each call moves
// pos forward by at least one byte, which is what ends the callers' loops.
char32_t DecodeUtf8(std::string_view s, size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int need;
  char32_t cp;
  // Range allowed for the next continuation byte. Some lead bytes narrow it for the first one,
  // which rejects overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF (F4) before
  // they are assembled.
  unsigned char lo = 0x80, hi = 0xBF;
  // C0 and C1 could start nothing but overlong forms of ASCII, so they fall to the invalid branch
  // with stray continuation bytes.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no encoded surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++pos;
    return ReplacementChar;
  }
  size_t p = pos + 1;
  for (int i = 0; i < need; ++i, ++p) {
    if (p >= s.size()) {
      pos = p;
      return ReplacementChar;
    }
    const auto b = static_cast<unsigned char>(s[p]);
    if (b < lo || b > hi) {
      // For E2 28 the result is U+FFFD with pos at 28, which then decodes as '('.
      pos = p;  // the offending byte starts the next sequence
      return ReplacementChar;
    }
    lo = 0x80;
    hi = 0xBF;
    // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = p;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = ReplacementChar;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

namespace {
size_t Utf8Width(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

// Bytes from the front that are ASCII, eight at a time while it lasts.
size_t AsciiPrefix(std::string_view s) {
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    // The mask tests the top bit of eight bytes at once, so byte order does not matter. On a hit,
    // i stays at the start of the block and the byte loop finds the exact position.
    if (word & 0x8080808080808080ull) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

bool AllAscii(std::string_view s) { return AsciiPrefix(s) == s.size(); }
}  // namespace

bool IsValidUtf8(std::string_view s) {
  size_t pos = AsciiPrefix(s);
  while (pos < s.size()) {
    const size_t start = pos;
    const char32_t cp = DecodeUtf8(s, pos);
    // A replacement character may also be genuine text, encoded as EF BF BD. A failed sequence led
    // by EF consumes at most two bytes, so three bytes from EF mean a real one. The lead must be
    // checked too, because a truncated four-byte sequence can also consume three.
    if (cp == ReplacementChar && !(pos - start == 3 && static_cast<unsigned char>(s[start]) == 0xEF)) return false;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view s) {
  // Received text is nearly always valid: one pass to check it, then one copy of it whole.
  if (IsValidUtf8(s)) return std::string(s);
  std::string out;
  // A starting size, not a bound: one bad byte grows to the three bytes of U+FFFD.
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) AppendUtf8(out, DecodeUtf8(s, pos));
  return out;
}

// Widths are those AppendUtf8 would write: 'a' followed by a stray FF gives 1 + 3 = 4.
size_t SanitizedUtf8Length(std::string_view s) {
  if (AllAscii(s)) return s.size();
  size_t n = 0, pos = 0;
  while (pos < s.size()) n += Utf8Width(DecodeUtf8(s, pos));
  return n;
}

size_t Utf16Length(std::string_view s) {
  size_t n = 0, pos = 0;
  while (pos < s.size()) n += DecodeUtf8(s, pos) >= 0x10000 ? 2 : 1;
  return n;
}

std::string CutUtf16(std::string_view s, size_t maxUnits) {
  // No text has more UTF-16 units than UTF-8 bytes, so a short valid text is kept whole.
  if (s.size() <= maxUnits && IsValidUtf8(s)) return std::string(s);
  std::string out;
  // One UTF-16 unit needs at most three UTF-8 bytes; a four-byte character accounts for two units.
  out.reserve(s.size() < maxUnits * 3 ? s.size() : maxUnits * 3);
  size_t units = 0, pos = 0;
  while (pos < s.size() && units < maxUnits) {
    const char32_t cp = DecodeUtf8(s, pos);
    if (cp >= 0x10000) {
      if (units + 2 > maxUnits) {
        // With maxUnits 2, 'a' followed by U+1F600 has one unit left for a character of two, so
        // the result is 'a' and U+FFFD.
        AppendUtf8(out, ReplacementChar);  // the lone high surrogate left by the cut
        break;
      }
      units += 2;
    } else {
      units += 1;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string_view CutUtf8Bytes(std::string_view s, size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  // s[end] is the first byte dropped. While it is a continuation byte the cut lies inside a
  // character, so it moves back to the lead byte: a two-byte character cut at 1 leaves an empty
  // view. The view still points into the caller's text.
  size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return s.substr(0, end);
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (pos < s.size()) {
    char32_t cp = DecodeUtf8(s, pos);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives D83D DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // The bounds test comes before the look ahead, so a high surrogate at the very end counts as
    // unpaired.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD here
  }
  return out;
}

std::string AsciiLower(std::string_view s) {
  std::string out(s);
  // Bytes from 0x80 up are left alone, so multi-byte characters survive and the result does not
  // depend on the locale.
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string AsciiUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace platform::text
