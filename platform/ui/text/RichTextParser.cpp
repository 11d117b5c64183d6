#include "platform/ui/text/RichTextParser.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/text/Utf.h"
#include "platform/ui/text/TextStyleSheet.h"

namespace platform {

namespace {

constexpr size_t kMaxTagBytes = 256;
constexpr int kMaxStyleDepth = 4;
constexpr char32_t kObjectReplacement = 0xFFFC;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// A unit's two lower-case letters at the end, in any case: a byte folds to a letter by setting
// 0x20 only when it is that letter.
inline bool EndsWithUnit(std::string_view s, const char (&unit)[3]) {
  const size_t n = s.size();
  return n >= 2 && (s[n - 2] | 0x20) == unit[0] && (s[n - 1] | 0x20) == unit[1];
}

// Bytes [from, from + n) of `s`, which the caller knows lie inside it: the scan takes many
// slices, and a slice checked again on each costs more than the work on it.
inline std::string_view Slice(std::string_view s, size_t from, size_t n) { return {s.data() + from, n}; }

// Whether an element is laid out as five 64-bit words the ASCII run can write one at a time:
// code point and kind; position and length in UTF-16 units; the same in bytes; format and
// sprite; space before and its unit. Any other layout takes the plain path.
constexpr bool kElementWords =
    std::endian::native == std::endian::little && std::is_trivially_copyable_v<ParsedElement> &&
    sizeof(ParsedElement) == 40 && sizeof(char32_t) == 4 && sizeof(TextElementKind) == 1 &&
    static_cast<int>(TextElementKind::Character) == 0 && offsetof(ParsedElement, codePoint) == 0 &&
    offsetof(ParsedElement, kind) == 4 && offsetof(ParsedElement, rawIndex) == 8 &&
    offsetof(ParsedElement, rawLength) == 12 && offsetof(ParsedElement, utf8Offset) == 16 &&
    offsetof(ParsedElement, utf8Length) == 20 && offsetof(ParsedElement, formatIndex) == 24 &&
    offsetof(ParsedElement, spriteIndex) == 28 && offsetof(ParsedElement, spaceBefore) == 32 &&
    offsetof(ParsedElement, spaceInPixels) == 36 && sizeof(float) == 4 && sizeof(bool) == 1;

// A hex digit's value, -1 for any other byte.
constexpr std::array<int8_t, 256> kHexValue = [] {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int c = 0; c < 10; ++c) t[static_cast<size_t>('0' + c)] = static_cast<int8_t>(c);
  for (int c = 0; c < 6; ++c) t[static_cast<size_t>('a' + c)] = t[static_cast<size_t>('A' + c)] = static_cast<int8_t>(10 + c);
  return t;
}();

// A short decimal ("1.1", "60", "-4") as the quotient of two integers a float holds exactly,
// which the division rounds once, as from_chars does; nullopt for any other form.
std::optional<float> ParseShortDecimal(std::string_view s) {
  size_t i = s.empty() || s[0] != '-' ? 0 : 1;
  uint32_t mantissa = 0, scale = 1;
  int digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      if (++digits > 7) return std::nullopt;
      mantissa = mantissa * 10 + static_cast<uint32_t>(c - '0');
      if (point) scale *= 10;
    } else if (c == '.' && !point && digits > 0 && i + 1 < s.size()) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  const float value = static_cast<float>(mantissa) / static_cast<float>(scale);
  return s[0] == '-' ? -value : value;
}

std::optional<float> ParseNumber(std::string_view s) {
  if (s.empty()) return std::nullopt;
  if (const auto quick = ParseShortDecimal(s)) return *quick > 1e6f || *quick < -1e6f ? std::nullopt : quick;
  float value = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end || !(value == value) || value > 1e6f || value < -1e6f) return std::nullopt;
  return value;
}

// A tag as written: <name>, <name=value>, <name=value key=value ...>, or </name>.
struct Attribute {
  std::string_view key, value;
};

// What a byte can be inside a tag: a letter of a name or key, or the end of an unquoted value.
enum : uint8_t { kNameChar = 1, kValueEnd = 2 };

constexpr std::array<uint8_t, 256> kByteClass = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] = kNameChar;
  for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<size_t>(c)] = kNameChar;
  t['-'] = t['_'] = kNameChar;
  t[' '] = t['>'] = t['<'] = kValueEnd;
  return t;
}();

// The offset of the first byte from `from` that is `stop` or above 0x7F, s.size() when none:
// eight bytes a step, as runs of text and quoted values are mostly a few words long.
inline size_t FindStopOrHigh(std::string_view s, size_t from, unsigned char stop) {
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const char* data = s.data();
  size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    const uint64_t pattern = kOnes * stop;
    for (; i + 8 <= s.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, data + i, sizeof word);
      const uint64_t x = word ^ pattern;
      // The lowest byte flagged is the first match: a borrow only marks bytes above a true one.
      const uint64_t found = ((x - kOnes) & ~x & kHighs) | (word & kHighs);
      if (found) return i + static_cast<size_t>(std::countr_zero(found) >> 3);
    }
  }
  for (; i < s.size(); ++i)
    if (static_cast<unsigned char>(data[i]) == stop || static_cast<unsigned char>(data[i]) >= 0x80) return i;
  return s.size();
}

// The offset of the first "&lt;" or "&gt;" in s[from, to), npos when none.
inline size_t FindBracketEntity(std::string_view s, size_t from, size_t to) {
  for (size_t i = from; i < to;) {
    const void* hit = std::memchr(s.data() + i, '&', to - i);
    if (!hit) break;
    i = static_cast<size_t>(static_cast<const char*>(hit) - s.data());
    if (i + 4 <= s.size() && (s[i + 1] == 'l' || s[i + 1] == 'g') && s[i + 2] == 't' && s[i + 3] == ';') return i;
    ++i;
  }
  return std::string_view::npos;
}

bool IsNameChar(char c) { return kByteClass[static_cast<unsigned char>(c)] & kNameChar; }

// Reads a value at `pos`: "quoted", 'quoted', or up to a space or '>'. Every byte read is or-ed
// into `high`, so the caller learns whether the tag is ASCII without a second pass.
inline bool ReadValue(std::string_view s, size_t& pos, std::string_view& out, unsigned& high) {
  if (pos >= s.size()) return false;
  const char* data = s.data();
  if (s[pos] == '"' || s[pos] == '\'') {
    const char quote = s[pos];
    size_t close = FindStopOrHigh(s, pos + 1, static_cast<unsigned char>(quote));
    while (close < s.size() && data[close] != quote) {
      high |= static_cast<unsigned char>(data[close]);
      close = FindStopOrHigh(s, close + 1, static_cast<unsigned char>(quote));
    }
    if (close >= s.size()) return false;
    out = Slice(s, pos + 1, close - pos - 1);
    pos = close + 1;
    return true;
  }
  const size_t start = pos;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes a step: the value ends at the first ' ', '>' or '<' (each found as a zero byte
    // of the word xor that byte), and a byte above 0x7F before it makes the tag non-ASCII.
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    auto zeros = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
    for (; pos + 8 <= s.size(); pos += 8) {
      uint64_t word;
      std::memcpy(&word, data + pos, sizeof word);
      const uint64_t ends = zeros(word ^ (kOnes * ' ')) | zeros(word ^ (kOnes * '>')) | zeros(word ^ (kOnes * '<'));
      if (!ends) {
        if (word & kHighs) high |= 0x80;
        continue;
      }
      const int at = std::countr_zero(ends) >> 3;
      if (word & kHighs & ((uint64_t{1} << (8 * at)) - 1)) high |= 0x80;
      pos += static_cast<size_t>(at);
      out = Slice(s, start, pos - start);
      return true;
    }
  }
  while (pos < s.size() && !(kByteClass[static_cast<unsigned char>(data[pos])] & kValueEnd))
    high |= static_cast<unsigned char>(data[pos++]);
  out = Slice(s, start, pos - start);
  return true;
}

// The tags the parser knows.
enum class TagKind : uint8_t { Unknown, Bold, Italic, Underline, Color, Size, Link, Font, Indent, Space, Style, Sprite };

// Up to eight letters of a name, each folded to lower case, one byte each from the lowest. A
// name's letters fold exactly by setting 0x20, and '-' and '_' never fold into a letter, so a
// name packs to a keyword's key only when it is that keyword in some case.
constexpr uint64_t PackedKey(std::string_view lower) {
  uint64_t key = 0;
  for (size_t i = 0; i < lower.size() && i < 8; ++i) key |= static_cast<uint64_t>(static_cast<unsigned char>(lower[i])) << (8 * i);
  return key;
}

inline uint64_t FoldedKey(const char* s, size_t n) {
  uint64_t key = 0;
  for (size_t i = 0; i < n; ++i) key |= static_cast<uint64_t>(static_cast<unsigned char>(s[i]) | 0x20) << (8 * i);
  return key;
}

// The kind of the tag whose name starts at `pos` of `s`, with `pos` moved past the name; Unknown
// for a name that is none of ours (`pos` is then of no use).
inline TagKind ReadName(std::string_view s, size_t& pos) {
  const char* name = s.data() + pos;
  uint64_t key;
  size_t n;
  if (std::endian::native == std::endian::little && s.size() - pos >= 8) {
    // Eight bytes at once: the name is the letters before the first byte that is not one (a
    // byte folds into 'a'..'z' by setting 0x20 only when it is a letter).
    uint64_t word;
    std::memcpy(&word, name, sizeof word);
    const uint64_t folded = word | 0x2020202020202020ull, low = folded & 0x7F7F7F7F7F7F7F7Full;
    const uint64_t letters = (low + 0x1F1F1F1F1F1F1F1Full) & ~(low + 0x0505050505050505ull) & ~word & 0x8080808080808080ull;
    n = static_cast<size_t>(std::countr_zero(~letters & 0x8080808080808080ull) >> 3);
    // A name goes on through '-' and '_', and no name of ours has one, nor more than six letters.
    if (n > 6 || name[n] == '-' || name[n] == '_') return TagKind::Unknown;
    key = folded & ((uint64_t{1} << (8 * n)) - 1);
  } else {
    const size_t start = pos;
    while (pos < s.size() && IsNameChar(s[pos])) ++pos;
    n = pos - start;
    pos = start;
    if (n > 6) return TagKind::Unknown;
    key = FoldedKey(name, n);
  }
  pos += n;
  switch (key) {
    case PackedKey("b"): return TagKind::Bold;
    case PackedKey("i"): return TagKind::Italic;
    case PackedKey("u"): return TagKind::Underline;
    case PackedKey("size"): return TagKind::Size;
    case PackedKey("link"): return TagKind::Link;
    case PackedKey("font"): return TagKind::Font;
    case PackedKey("color"): return TagKind::Color;
    case PackedKey("space"): return TagKind::Space;
    case PackedKey("style"): return TagKind::Style;
    case PackedKey("indent"): return TagKind::Indent;
    case PackedKey("sprite"): return TagKind::Sprite;
    default: return TagKind::Unknown;
  }
}

// A tag's attributes stay as written (ReadTag has checked them) and are walked when asked
// for: most tags have none, and a tag read must not allocate.
class AttributeReader {
 public:
  explicit AttributeReader(std::string_view text) : rest_(text) {}
  bool Next(Attribute& a) {
    size_t pos = 0;
    while (pos < rest_.size() && rest_[pos] == ' ') ++pos;
    if (pos >= rest_.size()) return false;
    const size_t keyStart = pos;
    while (pos < rest_.size() && IsNameChar(rest_[pos])) ++pos;
    a.key = rest_.substr(keyStart, pos - keyStart);
    ++pos;  // '='
    unsigned high = 0;
    if (!ReadValue(rest_, pos, a.value, high)) return false;
    rest_.remove_prefix(std::min(pos, rest_.size()));
    return true;
  }

 private:
  std::string_view rest_;
};

struct Tag {
  bool closing = false;
  TagKind kind = TagKind::Unknown;
  bool hasValue = false;
  bool ascii = true;  // every byte of the tag below 0x80: its UTF-16 units are its bytes
  std::string_view value;
  std::string_view attributes;  // from the first key to before '>', empty when there are none
  size_t length = 0;  // bytes, '<' to '>'

  std::optional<std::string_view> Attr(std::string_view key) const {
    AttributeReader reader(attributes);
    for (Attribute a; reader.Next(a);)
      if (IEquals(a.key, key)) return a.value;
    return std::nullopt;
  }
};

// `s` starts at '<'. True only when it is a well-formed tag of a kind we know, closed by '>'
// (any other is not mark-up, whatever it holds).
inline bool ReadTag(std::string_view s, Tag& tag) {
  s = Slice(s, 0, std::min(s.size(), kMaxTagBytes));
  const char* data = s.data();
  size_t pos = 1;
  if (pos < s.size() && data[pos] == '/') tag.closing = true, ++pos;
  tag.kind = ReadName(s, pos);
  if (tag.kind == TagKind::Unknown) return false;
  unsigned high = 0;
  if (pos < s.size() && data[pos] == '=') {
    ++pos;
    tag.hasValue = true;
    if (!ReadValue(s, pos, tag.value, high)) return false;
  }
  size_t attributesStart = std::string_view::npos;
  for (;;) {
    while (pos < s.size() && data[pos] == ' ') ++pos;
    if (pos >= s.size()) return false;
    if (data[pos] == '>') break;
    if (tag.closing) return false;
    const size_t keyStart = pos;
    while (pos < s.size() && IsNameChar(data[pos])) ++pos;
    if (pos == keyStart || pos >= s.size() || data[pos] != '=') return false;
    if (attributesStart == std::string_view::npos) attributesStart = keyStart;
    ++pos;
    std::string_view value;
    if (!ReadValue(s, pos, value, high)) return false;
  }
  if (attributesStart != std::string_view::npos) tag.attributes = Slice(s, attributesStart, pos - attributesStart);
  tag.ascii = high < 0x80;
  tag.length = pos + 1;
  return true;
}

struct SizeSpec {
  float scale = 1, offset = 0;
};

std::optional<SizeSpec> ParseSize(std::string_view v, SizeSpec current) {
  if (v.empty()) return std::nullopt;
  if (v.front() == '+' || v.front() == '-') {
    const auto n = ParseNumber(v.substr(1));
    if (!n) return std::nullopt;
    return SizeSpec{current.scale, current.offset + (v.front() == '+' ? *n : -*n)};
  }
  if (v.back() == '%') {
    const auto n = ParseNumber(v.substr(0, v.size() - 1));
    if (!n || *n < 0) return std::nullopt;
    return SizeSpec{*n / 100.0f, 0};
  }
  if (EndsWithUnit(v, "em")) {
    const auto n = ParseNumber(v.substr(0, v.size() - 2));
    if (!n || *n < 0) return std::nullopt;
    return SizeSpec{*n, 0};
  }
  if (EndsWithUnit(v, "px")) v.remove_suffix(2);
  const auto n = ParseNumber(v);
  if (!n || *n < 0) return std::nullopt;
  return SizeSpec{0, *n};
}

// "1.5em" (em of the base size) or "12" / "12px" (pixels).
bool ParseLength(std::string_view v, float& value, bool& pixels) {
  pixels = !EndsWithUnit(v, "em");
  if (!pixels) v.remove_suffix(2);
  else if (EndsWithUnit(v, "px")) v.remove_suffix(2);
  const auto n = ParseNumber(v);
  if (!n) return false;
  value = *n;
  return true;
}

// Where an element or tag stands in the raw text: UTF-16 index and length, UTF-8 offset and length.
struct RawSpan {
  int32_t u16 = 0, units = 0, u8 = 0, bytes = 0;
};

// The tag stacks of a parse, kept between parses with their capacity: every label that changes
// its text parses it again. A parse that starts inside another gets stacks of its own.
struct ParserStacks {
  std::vector<Color> colors;
  std::vector<SizeSpec> sizes;
  std::vector<int32_t> fonts;
  std::vector<const TextStyle*> openStyles;
  bool inUse = false;
};

class Parser {
 public:
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  ~Parser() {
    if (!own_) stacks_->inUse = false;
  }
  Parser(bool rich, const TextStyleSheet& styles, ParsedText& out) : rich_(rich), styles_(styles), out_(out) {
    out_.formats.clear();
    out_.parsedText.clear();
    out_.rawUtf16Length = out_.rawUtf8Length = 0;
  }

  void Run(std::string_view text) {
    out_.formats.push_back(format_);
    Scan(text, 0, true, 0, 0);
    // A link still open at the end runs to the last element.
    CloseLink();
    out_.elements.resize(elementCount_);
    out_.sprites.resize(spriteCount_);
    out_.links.resize(linkCount_);
    out_.fonts.resize(fontCount_);
    out_.rawUtf8Length = static_cast<int32_t>(text.size());
  }

 private:
  // Scans `text`. From the raw text (`fromRaw`), positions advance with it from (u16, u8);
  // inside a style's definition every element points at the tag at (u16, u8) with length 0.
  void Scan(std::string_view text, int depth, bool fromRaw, int32_t u16, int32_t u8) {
    size_t pos = 0;
    while (pos < text.size()) {
      if (rich_ && text[pos] == '<') {
        // Half of all tags close one: "</name>", maybe with spaces before '>', and nothing else.
        if (pos + 1 < text.size() && text[pos + 1] == '/') {
          const std::string_view capped = Slice(text, pos, std::min(text.size() - pos, kMaxTagBytes));
          size_t end = 2;
          const TagKind kind = ReadName(capped, end);
          while (end < capped.size() && capped[end] == ' ') ++end;
          if (kind != TagKind::Unknown && end < capped.size() && capped[end] == '>') {
            formatMayDiffer_ = true;
            const int32_t length = fromRaw ? static_cast<int32_t>(end + 1) : 0;
            if (ApplyClosing(kind, depth, {u16, length, u8, length})) {
              pos += end + 1;
              u16 += length, u8 += length;
              continue;
            }
          }
        }
        Tag tag;
        if (ReadTag(Slice(text, pos, text.size() - pos), tag)) {
          formatMayDiffer_ = true;
          int32_t tagUnits = 0, tagBytes = 0;
          if (fromRaw) {
            tagBytes = static_cast<int32_t>(tag.length);
            tagUnits = tag.ascii ? tagBytes : static_cast<int32_t>(text::Utf16Length(Slice(text, pos, tag.length)));
          }
          if (Apply(tag, depth, {u16, tagUnits, u8, tagBytes})) {
            pos += tag.length;
            u16 += tagUnits, u8 += tagBytes;
            continue;
          }
        }
      }
      const size_t start = pos;
      const unsigned char byte = static_cast<unsigned char>(text[pos]);
      if (byte < 0x80) {
        // Most text is ASCII, each byte its code point: the run up to the next tag goes in at once.
        // Plain text stops only at a longer character: 0x80 is one of its bytes.
        size_t end = FindStopOrHigh(text, pos + 1, rich_ ? '<' : 0x80);
        if (rich_) {
          // "&lt;" and "&gt;" are how text from outside writes angle brackets that open no tag:
          // each is the one character it names, drawn as text.
          if (const size_t entity = FindBracketEntity(text, pos, end); entity != std::string_view::npos) {
            if (entity == pos) {
              AddElement(text[pos + 1] == 'l' ? U'<' : U'>', TextElementKind::Character,
                         {u16, fromRaw ? 4 : 0, u8, fromRaw ? 4 : 0});
              out_.parsedText.push_back(text[pos + 1] == 'l' ? '<' : '>');
              pos += 4;
              if (fromRaw) u16 += 4, u8 += 4;
              continue;
            }
            end = entity;
          }
        }
        AddAsciiRun(Slice(text, pos, end - pos), fromRaw, u16, u8);
        pos = end;
        if (fromRaw) {
          u16 += static_cast<int32_t>(end - start);
          u8 += static_cast<int32_t>(end - start);
        }
        continue;
      }
      const char32_t cp = text::DecodeUtf8(text, pos);
      const int32_t units = cp >= 0x10000 ? 2 : 1;
      AddElement(cp, TextElementKind::Character, {u16, fromRaw ? units : 0, u8, fromRaw ? static_cast<int32_t>(pos - start) : 0});
      // A decoded character's UTF-8 is the bytes it came from; only a bad sequence becomes U+FFFD.
      if (cp != text::ReplacementChar) out_.parsedText.append(Slice(text, start, pos - start));
      else text::AppendUtf8(out_.parsedText, cp);
      if (fromRaw) {
        u16 += units;
        u8 += static_cast<int32_t>(pos - start);
      }
    }
    if (fromRaw) out_.rawUtf16Length = u16;
  }

  // The format the next element takes: only a tag changes it, so between tags the last holds.
  int32_t CurrentFormat() {
    if (formatMayDiffer_) {
      if (out_.formats.back() != format_) {
        out_.formats.push_back(format_);
        ++formatIndex_;
      }
      formatMayDiffer_ = false;
    }
    return formatIndex_;
  }

  // One element; a character's UTF-8 goes into parsedText by the caller.
  void AddElement(char32_t cp, TextElementKind kind, RawSpan at) {
    ParsedElement e;
    e.codePoint = cp;
    e.kind = kind;
    e.rawIndex = at.u16, e.rawLength = at.units;
    e.utf8Offset = at.u8, e.utf8Length = at.bytes;
    e.formatIndex = CurrentFormat();
    e.spaceBefore = pendingSpace_, e.spaceInPixels = pendingSpaceInPixels_;
    pendingSpace_ = 0, pendingSpaceInPixels_ = false;
    if (elementCount_ < out_.elements.size()) out_.elements[elementCount_] = e;
    else out_.elements.push_back(e);
    ++elementCount_;
  }

  // ASCII characters, one element each, from (u16, u8) in the raw text (or at it, with no
  // length, inside a style's definition); the run's text goes in in one piece. The elements
  // overwrite the last parse's where it had as many, so a text parsed again builds none.
  void AddAsciiRun(std::string_view run, bool fromRaw, int32_t u16, int32_t u8) {
    const int32_t step = fromRaw ? 1 : 0;
    const int32_t format = CurrentFormat();
    std::vector<ParsedElement>& elements = out_.elements;
    if (elements.size() < elementCount_ + run.size()) elements.resize(elementCount_ + run.size());
    ParsedElement* first = elements.data() + elementCount_;
    elementCount_ += run.size();
    if constexpr (kElementWords) {
      // Five 64-bit stores an element: the code point (a character's kind is zero), a position
      // and its length twice (the low half, the position, steps on by itself: positions stay far
      // below 2^31), the format with no sprite, and no space before.
      const uint64_t length = static_cast<uint64_t>(static_cast<uint32_t>(step)) << 32;
      uint64_t raw = length | static_cast<uint32_t>(u16), bytes = length | static_cast<uint32_t>(u8);
      const uint64_t formatWord = static_cast<uint32_t>(format) | (uint64_t{0xFFFFFFFFu} << 32), none = 0;
      char* at = reinterpret_cast<char*>(first);
      for (const char c : run) {
        const uint64_t codePoint = static_cast<unsigned char>(c);
        std::memcpy(at, &codePoint, 8);
        std::memcpy(at + 8, &raw, 8);
        std::memcpy(at + 16, &bytes, 8);
        std::memcpy(at + 24, &formatWord, 8);
        std::memcpy(at + 32, &none, 8);
        raw += static_cast<uint32_t>(step), bytes += static_cast<uint32_t>(step);
        at += sizeof(ParsedElement);
      }
    } else {
      ParsedElement* e = first;
      for (const char c : run) {
        *e = ParsedElement{};
        e->codePoint = static_cast<unsigned char>(c);
        e->rawIndex = u16, e->rawLength = step;
        e->utf8Offset = u8, e->utf8Length = step;
        e->formatIndex = format;
        u16 += step, u8 += step;
        ++e;
      }
    }
    first->spaceBefore = pendingSpace_, first->spaceInPixels = pendingSpaceInPixels_;
    pendingSpace_ = 0, pendingSpaceInPixels_ = false;
    out_.parsedText.append(run);
  }

  void CloseLink() {
    if (format_.linkIndex < 0) return;
    ParsedLink& link = out_.links[static_cast<size_t>(format_.linkIndex)];
    link.elementCount = static_cast<int32_t>(elementCount_) - link.firstElement;
    format_.linkIndex = -1;
  }

  // Applies a tag; false when it is not mark-up we know (it then shows as text). The tags
  // nearly every text is made of (bold, colours, links) are applied here; the rest out of line,
  // which keeps this small enough to sit in the scan loop.
  bool Apply(const Tag& tag, int depth, RawSpan at) {
    if (tag.closing) return !tag.hasValue && ApplyClosing(tag.kind, depth, at);
    switch (tag.kind) {
      case TagKind::Bold:
      case TagKind::Italic:
      case TagKind::Underline:
        if (tag.hasValue || !tag.attributes.empty()) return false;
        if (tag.kind == TagKind::Bold) ++bold_, format_.bold = true;
        else if (tag.kind == TagKind::Italic) ++italic_, format_.italic = true;
        else ++underline_, format_.underline = true;
        return true;
      case TagKind::Color: {
        Color c;
        if (!tag.hasValue || !RichTextParser::ParseColor(tag.value, c)) return false;
        colors_.push_back(c);
        format_.hasColor = true, format_.color = c;
        return true;
      }
      case TagKind::Link: {
        if (!tag.hasValue) return false;
        CloseLink();
        ParsedLink& link = Reuse(out_.links, linkCount_);
        link.id.assign(tag.value);
        link.firstElement = static_cast<int32_t>(elementCount_), link.elementCount = 0;
        format_.linkIndex = static_cast<int32_t>(linkCount_) - 1;
        return true;
      }
      default: return ApplyOther(tag, depth, at);
    }
  }

  // A closing tag, read or not; false when it is none of ours.
  bool ApplyClosing(TagKind kind, int depth, RawSpan at) {
    switch (kind) {
      case TagKind::Bold: return Pop(bold_, format_.bold);
      case TagKind::Italic: return Pop(italic_, format_.italic);
      case TagKind::Underline: return Pop(underline_, format_.underline);
      case TagKind::Color:
        if (!colors_.empty()) colors_.pop_back();
        format_.hasColor = !colors_.empty();
        if (!colors_.empty()) format_.color = colors_.back();
        return true;
      case TagKind::Link: return CloseLink(), true;
      default: return CloseOther(kind, depth, at);
    }
  }

  // The closing tags of sizes, fonts, indents and styles.
  [[gnu::noinline]] bool CloseOther(TagKind kind, int depth, RawSpan at) {
    switch (kind) {
      case TagKind::Size: {
        if (!sizes_.empty()) sizes_.pop_back();
        const SizeSpec s = sizes_.empty() ? SizeSpec{} : sizes_.back();
        format_.sizeScale = s.scale, format_.sizeOffset = s.offset;
        return true;
      }
      case TagKind::Font:
        if (!fonts_.empty()) fonts_.pop_back();
        format_.fontIndex = fonts_.empty() ? -1 : fonts_.back();
        return true;
      case TagKind::Indent:
        format_.indent = 0, format_.indentInPixels = false;
        return true;
      case TagKind::Style: {
        if (openStyles_.empty()) return true;
        const TextStyle* style = openStyles_.back();
        openStyles_.pop_back();
        Expand(style->closingDefinition, depth, at);
        return true;
      }
      default: return false;
    }
  }

  // Sizes, fonts, indents, spaces, styles and sprites.
  [[gnu::noinline]] bool ApplyOther(const Tag& tag, int depth, RawSpan at) {
    switch (tag.kind) {
      case TagKind::Size: {
        if (!tag.hasValue) return false;
        const auto s = ParseSize(tag.value, sizes_.empty() ? SizeSpec{} : sizes_.back());
        if (!s) return false;
        sizes_.push_back(*s);
        format_.sizeScale = s->scale, format_.sizeOffset = s->offset;
        return true;
      }
      case TagKind::Font: {
        if (!tag.hasValue || tag.value.empty()) return false;
        const std::string_view material = tag.Attr("material").value_or("");
        int32_t index = -1;
        for (size_t i = 0; i < fontCount_; ++i)
          if (out_.fonts[i].name == tag.value && out_.fonts[i].material == material) {
            index = static_cast<int32_t>(i);
            break;
          }
        if (index < 0) {
          ParsedFont& f = Reuse(out_.fonts, fontCount_);
          f.name.assign(tag.value), f.material.assign(material);
          index = static_cast<int32_t>(fontCount_) - 1;
        }
        fonts_.push_back(index);
        format_.fontIndex = index;
        return true;
      }
      case TagKind::Indent:
      case TagKind::Space: {
        float value = 0;
        bool pixels = false;
        if (!tag.hasValue || !ParseLength(tag.value, value, pixels)) return false;
        if (tag.kind == TagKind::Indent) format_.indent = value, format_.indentInPixels = pixels;
        else pendingSpace_ += value, pendingSpaceInPixels_ = pixels;
        return true;
      }
      case TagKind::Style: {
        if (!tag.hasValue || depth >= kMaxStyleDepth) return false;
        const TextStyle* style = styles_.Find(tag.value);
        if (!style) return false;
        openStyles_.push_back(style);
        Expand(style->openingDefinition, depth, at);
        return true;
      }
      case TagKind::Sprite: return AddSprite(tag, at);
      default: return false;
    }
  }

  // The next entry of a table whose entries (and their strings' capacity) are kept from the
  // last parse; the entries past `count` are dropped when the parse ends.
  template <typename T>
  static T& Reuse(std::vector<T>& table, size_t& count) {
    if (count == table.size()) table.emplace_back();
    return table[count++];
  }

  bool Pop(int& count, bool& flag) {
    if (count > 0) --count;
    flag = count > 0;
    return true;
  }

  // Whatever a style's definition holds points at the style's tag, with no length of its own.
  void Expand(std::string_view definition, int depth, RawSpan at) {
    if (!definition.empty()) Scan(definition, depth + 1, false, at.u16, at.u8);
  }

  // A sprite is one element whose raw range is its whole tag, so deleting it deletes the tag.
  bool AddSprite(const Tag& tag, RawSpan at) {
    std::string_view sheet, name;
    int32_t spriteIndex = -1;
    bool tint = false, hasColor = false;
    Color color = Color::White();
    if (tag.hasValue) {
      // <sprite=3> names an index of the default sheet; <sprite="Sheet" ...> names the sheet.
      // A sheet's name rarely starts like a number, and then is no index.
      int32_t index = 0;
      const char* end = tag.value.data() + tag.value.size();
      const char first = tag.value.empty() ? '\0' : tag.value.front();
      const bool number = (first >= '0' && first <= '9') || first == '-';
      auto [ptr, ec] = number ? std::from_chars(tag.value.data(), end, index) : std::from_chars_result{end, std::errc::invalid_argument};
      if (ec == std::errc() && ptr == end && tag.attributes.empty()) spriteIndex = index;
      else sheet = tag.value;
    }
    AttributeReader reader(tag.attributes);
    for (Attribute a; reader.Next(a);) {
      if (IEquals(a.key, "name")) {
        name = a.value;
      } else if (IEquals(a.key, "index")) {
        int32_t index = 0;
        const char* end = a.value.data() + a.value.size();
        auto [ptr, ec] = std::from_chars(a.value.data(), end, index);
        if (ec != std::errc() || ptr != end || index < 0) return false;
        spriteIndex = index;
      } else if (IEquals(a.key, "color")) {
        if (!RichTextParser::ParseColor(a.value, color)) return false;
        hasColor = true;
      } else if (IEquals(a.key, "tint")) {
        tint = a.value == "1";
      } else {
        return false;
      }
    }
    if (name.empty() && spriteIndex < 0) return false;
    ParsedSprite& sprite = Reuse(out_.sprites, spriteCount_);
    sprite.sheet.assign(sheet), sprite.name.assign(name);
    sprite.index = spriteIndex, sprite.tint = tint, sprite.hasColor = hasColor, sprite.color = color;
    AddElement(kObjectReplacement, TextElementKind::Sprite, at);
    out_.elements[elementCount_ - 1].spriteIndex = static_cast<int32_t>(spriteCount_) - 1;
    return true;
  }

  bool rich_;
  const TextStyleSheet& styles_;
  ParsedText& out_;
  TextFormat format_;
  int bold_ = 0, italic_ = 0, underline_ = 0;
  ParserStacks* TakeStacks() {
    thread_local ParserStacks shared;
    if (shared.inUse) {
      own_ = std::make_unique<ParserStacks>();
      return own_.get();
    }
    shared.inUse = true;
    shared.colors.clear(), shared.sizes.clear(), shared.fonts.clear(), shared.openStyles.clear();
    return &shared;
  }
  std::unique_ptr<ParserStacks> own_;
  ParserStacks* stacks_ = TakeStacks();
  std::vector<Color>& colors_ = stacks_->colors;
  std::vector<SizeSpec>& sizes_ = stacks_->sizes;
  std::vector<int32_t>& fonts_ = stacks_->fonts;
  std::vector<const TextStyle*>& openStyles_ = stacks_->openStyles;
  float pendingSpace_ = 0;
  bool pendingSpaceInPixels_ = false;
  bool formatMayDiffer_ = false;  // a tag was read since the last element
  int32_t formatIndex_ = 0;       // the last entry of out_.formats
  // Entries of this parse in out_'s tables, which keep the last parse's past them until the end.
  size_t elementCount_ = 0, spriteCount_ = 0, linkCount_ = 0, fontCount_ = 0;
};

}  // namespace

bool RichTextParser::ParseColor(std::string_view v, Color& out) {
  if (v.empty()) return false;
  if (v.front() != '#') {
    // A colour's name is letters only, so it folds to its key exactly (see PackedKey).
    if (v.size() < 3 || v.size() > 6) return false;
    switch (FoldedKey(v.data(), v.size())) {
      case PackedKey("black"): return out = {0, 0, 0, 1}, true;
      case PackedKey("blue"): return out = {0, 0, 1, 1}, true;
      case PackedKey("green"): return out = {0, 1, 0, 1}, true;
      case PackedKey("orange"): return out = {1, 0.5f, 0, 1}, true;
      case PackedKey("purple"): return out = {0.63f, 0.125f, 0.94f, 1}, true;
      case PackedKey("red"): return out = {1, 0, 0, 1}, true;
      case PackedKey("white"): return out = {1, 1, 1, 1}, true;
      case PackedKey("yellow"): return out = {1, 1, 0, 1}, true;
      default: return false;
    }
  }
  v.remove_prefix(1);
  const size_t n = v.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  int digits[8];
  int bad = 0;
  for (size_t i = 0; i < n; ++i) bad |= digits[i] = kHexValue[static_cast<unsigned char>(v[i])];
  if (bad < 0) return false;
  const bool shortForm = n <= 4;
  auto channel = [&](size_t i) -> float {
    const int value = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
    return static_cast<float>(value) / 255.0f;
  };
  const size_t channels = shortForm ? n : n / 2;
  out = {channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
  return true;
}

ParsedText RichTextParser::Parse(std::string_view text, bool richText, const TextStyleSheet* styles) {
  ParsedText out;
  Parse(text, out, richText, styles);
  return out;
}

void RichTextParser::Parse(std::string_view text, ParsedText& out, bool richText, const TextStyleSheet* styles) {
  Parser parser(richText, styles ? *styles : TextStyleSheet::Default(), out);
  parser.Run(text);
}

}  // namespace platform
