#include "platform/ui/text/RichTextParser.h"

#include <charconv>
#include <memory>
#include <optional>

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

bool IEndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && IEquals(s.substr(s.size() - suffix.size()), suffix);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = LowerAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<float> ParseNumber(std::string_view s) {
  if (s.empty()) return std::nullopt;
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

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_'; }

// Reads a value at `pos`: "quoted", 'quoted', or up to a space or '>'.
bool ReadValue(std::string_view s, size_t& pos, std::string_view& out) {
  if (pos >= s.size()) return false;
  if (s[pos] == '"' || s[pos] == '\'') {
    const char quote = s[pos];
    const size_t close = s.find(quote, pos + 1);
    if (close == std::string_view::npos) return false;
    out = s.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    return true;
  }
  const size_t start = pos;
  while (pos < s.size() && s[pos] != ' ' && s[pos] != '>' && s[pos] != '<') ++pos;
  out = s.substr(start, pos - start);
  return true;
}

// The tags the parser knows, told apart by length and letters once per tag.
enum class TagKind : uint8_t { Unknown, Bold, Italic, Underline, Color, Size, Link, Font, Indent, Space, Style, Sprite };

TagKind KindOf(std::string_view n) {
  switch (n.size()) {
    case 1:
      switch (LowerAscii(n[0])) {
        case 'b': return TagKind::Bold;
        case 'i': return TagKind::Italic;
        case 'u': return TagKind::Underline;
        default: return TagKind::Unknown;
      }
    case 4:
      if (IEquals(n, "size")) return TagKind::Size;
      if (IEquals(n, "link")) return TagKind::Link;
      if (IEquals(n, "font")) return TagKind::Font;
      return TagKind::Unknown;
    case 5:
      if (IEquals(n, "color")) return TagKind::Color;
      if (IEquals(n, "space")) return TagKind::Space;
      if (IEquals(n, "style")) return TagKind::Style;
      return TagKind::Unknown;
    case 6:
      if (IEquals(n, "indent")) return TagKind::Indent;
      if (IEquals(n, "sprite")) return TagKind::Sprite;
      return TagKind::Unknown;
    default:
      return TagKind::Unknown;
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
    if (!ReadValue(rest_, pos, a.value)) return false;
    rest_.remove_prefix(std::min(pos, rest_.size()));
    return true;
  }

 private:
  std::string_view rest_;
};

struct Tag {
  bool closing = false;
  TagKind kind = TagKind::Unknown;
  std::string_view name;
  bool hasValue = false;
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

// `s` starts at '<'. Returns a tag only when it is well formed and closed by '>'.
std::optional<Tag> ReadTag(std::string_view s) {
  s = s.substr(0, std::min(s.size(), kMaxTagBytes));
  Tag tag;
  size_t pos = 1;
  if (pos < s.size() && s[pos] == '/') tag.closing = true, ++pos;
  const size_t nameStart = pos;
  while (pos < s.size() && IsNameChar(s[pos])) ++pos;
  if (pos == nameStart) return std::nullopt;
  tag.name = s.substr(nameStart, pos - nameStart);
  if (pos < s.size() && s[pos] == '=') {
    ++pos;
    tag.hasValue = true;
    if (!ReadValue(s, pos, tag.value)) return std::nullopt;
  }
  size_t attributesStart = std::string_view::npos;
  for (;;) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
    if (pos >= s.size()) return std::nullopt;
    if (s[pos] == '>') break;
    if (tag.closing) return std::nullopt;
    const size_t keyStart = pos;
    while (pos < s.size() && IsNameChar(s[pos])) ++pos;
    if (pos == keyStart || pos >= s.size() || s[pos] != '=') return std::nullopt;
    if (attributesStart == std::string_view::npos) attributesStart = keyStart;
    ++pos;
    std::string_view value;
    if (!ReadValue(s, pos, value)) return std::nullopt;
  }
  if (attributesStart != std::string_view::npos) tag.attributes = s.substr(attributesStart, pos - attributesStart);
  tag.kind = KindOf(tag.name);
  tag.length = pos + 1;
  return tag;
}

// UTF-16 units of a tag: its bytes when it is ASCII, as nearly every tag is.
int32_t Utf16Units(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return static_cast<int32_t>(text::Utf16Length(s));
  return static_cast<int32_t>(s.size());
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
  if (IEndsWith(v, "em")) {
    const auto n = ParseNumber(v.substr(0, v.size() - 2));
    if (!n || *n < 0) return std::nullopt;
    return SizeSpec{*n, 0};
  }
  if (IEndsWith(v, "px")) v.remove_suffix(2);
  const auto n = ParseNumber(v);
  if (!n || *n < 0) return std::nullopt;
  return SizeSpec{0, *n};
}

// "1.5em" (em of the base size) or "12" / "12px" (pixels).
bool ParseLength(std::string_view v, float& value, bool& pixels) {
  pixels = !IEndsWith(v, "em");
  if (!pixels) v.remove_suffix(2);
  else if (IEndsWith(v, "px")) v.remove_suffix(2);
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
    out_.elements.clear();
    out_.formats.clear();
    out_.parsedText.clear();
    out_.rawUtf16Length = out_.rawUtf8Length = 0;
  }

  void Run(std::string_view text) {
    out_.formats.push_back(format_);
    Scan(text, 0, true, 0, 0);
    // A link still open at the end runs to the last element.
    CloseLink();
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
        if (const auto tag = ReadTag(text.substr(pos))) {
          formatMayDiffer_ = true;
          const int32_t tagUnits = fromRaw ? Utf16Units(text.substr(pos, tag->length)) : 0;
          const int32_t tagBytes = fromRaw ? static_cast<int32_t>(tag->length) : 0;
          if (Apply(*tag, depth, {u16, tagUnits, u8, tagBytes})) {
            pos += tag->length;
            u16 += tagUnits, u8 += tagBytes;
            continue;
          }
        }
      }
      const size_t start = pos;
      const unsigned char byte = static_cast<unsigned char>(text[pos]);
      if (byte < 0x80) {
        // Most text is ASCII, each byte its code point: the run up to the next tag goes in at once.
        size_t end = pos + 1;
        while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80 && !(rich_ && text[end] == '<')) ++end;
        AddAsciiRun(text.substr(pos, end - pos), fromRaw, u16, u8);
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
      if (fromRaw) {
        u16 += units;
        u8 += static_cast<int32_t>(pos - start);
      }
    }
    if (fromRaw) out_.rawUtf16Length = u16;
  }

  void AddElement(char32_t cp, TextElementKind kind, RawSpan at) {
    // Only a tag changes the format: between tags the last one still holds.
    if (formatMayDiffer_) {
      if (out_.formats.back() != format_) out_.formats.push_back(format_);
      formatMayDiffer_ = false;
    }
    ParsedElement e;
    e.codePoint = cp;
    e.kind = kind;
    e.rawIndex = at.u16, e.rawLength = at.units;
    e.utf8Offset = at.u8, e.utf8Length = at.bytes;
    e.formatIndex = static_cast<int32_t>(out_.formats.size()) - 1;
    e.spaceBefore = pendingSpace_, e.spaceInPixels = pendingSpaceInPixels_;
    pendingSpace_ = 0, pendingSpaceInPixels_ = false;
    if (kind == TextElementKind::Character) {
      if (cp < 0x80) out_.parsedText.push_back(static_cast<char>(cp));
      else text::AppendUtf8(out_.parsedText, cp);
    }
    out_.elements.push_back(e);
  }

  // ASCII characters, one element each, from (u16, u8) in the raw text (or at it, with no
  // length, inside a style's definition).
  void AddAsciiRun(std::string_view run, bool fromRaw, int32_t u16, int32_t u8) {
    const size_t first = out_.elements.size();
    AddElement(static_cast<unsigned char>(run[0]), TextElementKind::Character, {u16, fromRaw ? 1 : 0, u8, fromRaw ? 1 : 0});
    if (run.size() == 1) return;
    out_.elements.resize(first + run.size());
    ParsedElement* e = out_.elements.data() + first;
    const int32_t step = fromRaw ? 1 : 0;
    for (size_t k = 1; k < run.size(); ++k) {
      ParsedElement& x = e[k];
      x = ParsedElement{};
      x.codePoint = static_cast<unsigned char>(run[k]);
      x.rawIndex = u16 + static_cast<int32_t>(k) * step, x.rawLength = step;
      x.utf8Offset = u8 + static_cast<int32_t>(k) * step, x.utf8Length = step;
      x.formatIndex = e[0].formatIndex;
    }
    out_.parsedText.append(run.substr(1));
  }

  void CloseLink() {
    if (format_.linkIndex < 0) return;
    ParsedLink& link = out_.links[static_cast<size_t>(format_.linkIndex)];
    link.elementCount = static_cast<int32_t>(out_.elements.size()) - link.firstElement;
    format_.linkIndex = -1;
  }

  // Applies a tag; false when it is not mark-up we know (it then shows as text).
  bool Apply(const Tag& tag, int depth, RawSpan at) {
    if (tag.closing) {
      if (tag.hasValue) return false;
      switch (tag.kind) {
        case TagKind::Bold: return Pop(bold_, format_.bold);
        case TagKind::Italic: return Pop(italic_, format_.italic);
        case TagKind::Underline: return Pop(underline_, format_.underline);
        case TagKind::Color:
          if (!colors_.empty()) colors_.pop_back();
          format_.hasColor = !colors_.empty();
          if (!colors_.empty()) format_.color = colors_.back();
          return true;
        case TagKind::Size: {
          if (!sizes_.empty()) sizes_.pop_back();
          const SizeSpec s = sizes_.empty() ? SizeSpec{} : sizes_.back();
          format_.sizeScale = s.scale, format_.sizeOffset = s.offset;
          return true;
        }
        case TagKind::Link: return CloseLink(), true;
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
      case TagKind::Size: {
        if (!tag.hasValue) return false;
        const auto s = ParseSize(tag.value, sizes_.empty() ? SizeSpec{} : sizes_.back());
        if (!s) return false;
        sizes_.push_back(*s);
        format_.sizeScale = s->scale, format_.sizeOffset = s->offset;
        return true;
      }
      case TagKind::Link: {
        if (!tag.hasValue) return false;
        CloseLink();
        ParsedLink& link = Reuse(out_.links, linkCount_);
        link.id.assign(tag.value);
        link.firstElement = static_cast<int32_t>(out_.elements.size()), link.elementCount = 0;
        format_.linkIndex = static_cast<int32_t>(linkCount_) - 1;
        return true;
      }
      case TagKind::Font: {
        if (!tag.hasValue || tag.value.empty()) return false;
        const std::string_view material = tag.Attr("material").value_or("");
        int32_t index = -1;
        for (size_t i = 0; i < fontCount_; ++i)
          if (out_.fonts[i].name == tag.value && out_.fonts[i].material == material) index = static_cast<int32_t>(i);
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
  void Expand(std::string_view definition, int depth, RawSpan at) { Scan(definition, depth + 1, false, at.u16, at.u8); }

  // A sprite is one element whose raw range is its whole tag, so deleting it deletes the tag.
  bool AddSprite(const Tag& tag, RawSpan at) {
    std::string_view sheet, name;
    int32_t spriteIndex = -1;
    bool tint = false, hasColor = false;
    Color color = Color::White();
    if (tag.hasValue) {
      // <sprite=3> names an index of the default sheet; <sprite="Sheet" ...> names the sheet.
      int32_t index = 0;
      const char* end = tag.value.data() + tag.value.size();
      auto [ptr, ec] = std::from_chars(tag.value.data(), end, index);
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
    out_.elements.back().spriteIndex = static_cast<int32_t>(spriteCount_) - 1;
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
  size_t spriteCount_ = 0, linkCount_ = 0, fontCount_ = 0;  // entries of this parse in out_'s tables
};

}  // namespace

bool RichTextParser::ParseColor(std::string_view v, Color& out) {
  struct Named {
    const char* name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 1}},       {"blue", {0, 0, 1, 1}},        {"green", {0, 1, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}},   {"purple", {0.63f, 0.125f, 0.94f, 1}}, {"red", {1, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},       {"yellow", {1, 1, 0, 1}},
  };
  if (v.empty()) return false;
  if (v.front() != '#') {
    for (const Named& n : kNames)
      if (IEquals(v, n.name)) return out = n.color, true;
    return false;
  }
  v.remove_prefix(1);
  if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
  for (char c : v)
    if (HexDigit(c) < 0) return false;
  const bool shortForm = v.size() <= 4;
  auto channel = [&](size_t i) -> float {
    const int value = shortForm ? HexDigit(v[i]) * 17 : HexDigit(v[2 * i]) * 16 + HexDigit(v[2 * i + 1]);
    return static_cast<float>(value) / 255.0f;
  };
  const size_t channels = shortForm ? v.size() : v.size() / 2;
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
