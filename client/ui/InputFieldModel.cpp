/*
 * Holds the editing state of a text field apart from its drawing: the text in UTF-16, an anchor
 * and a focus counted in code units, and a layout that maps drawn characters to those units. Keys,
 * pointer hits and clipboard calls change this state, and Redraw then cuts surplus lines,
 * refreshes the mention spans and raises the selection events. A string position counts units of
 * the text, while a caret index counts entries of the layout, and the two differ as soon as the
 * text has tags or surrogate pairs. Any change of the text must be followed by Relayout before a
 * caret index is used again.
 */
#include "client/ui/InputFieldModel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "client/ui/FWK_Clipboard.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/ValueExtensions.h"
#include "platform/text/Bidi.h"
#include "platform/text/Regex.h"
#include "platform/text/Utf.h"
#include "platform/ui/text/TextInfo.h"

namespace {

using platform::input::KeyCode;

// Marks the closing entry of a layout, the place of the caret after the last character. A layout
// thus has one entry more than the characters it shows.
constexpr char16_t kZeroWidthSpace = u'\u200B';

std::u16string ToU16(std::string_view text) { return platform::text::Utf8ToUtf16(text); }
std::string ToU8(std::u16string_view text) { return platform::text::Utf16ToUtf8(text); }

// A character beyond U+FFFF takes two units, a high surrogate followed by a low one. The moves and
// deletions look for the pair so as not to leave half a character behind.
bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Gives one unit for a letter such as A and two for U+1F600; Insert counts these units against
// characterLimit.
std::u16string Encode16(char32_t c) {
  std::string utf8;
  platform::text::AppendUtf8(utf8, c);
  return ToU16(utf8);
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Position of `pattern` in `text` at or after `from`, ASCII letters compared without case (the
// style tags are ASCII); npos when absent.
size_t FindIgnoreCase(std::u16string_view text, std::u16string_view pattern, size_t from) {
  // An empty pattern counts as absent, which keeps callers that search on from each hit away from
  // matches of no length.
  if (pattern.empty() || pattern.size() > text.size()) return std::u16string::npos;
  for (size_t i = from; i + pattern.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < pattern.size() && AsciiLower(text[i + k]) == AsciiLower(pattern[k])) ++k;
    if (k == pattern.size()) return i;
  }
  return std::u16string::npos;
}

// One left-to-right pass removing every backslash followed by `letter`; a pair that the
// removal forms anew stays.
std::u16string RemoveEscapePairs(const std::u16string& text, char16_t letter) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // A backslash at the very end has no letter after it and stays. For the letter n, two
    // backslashes followed by two n's come out as one backslash and one n.
    if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == letter) {
      i += 2;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

// The characters that form an escape pair with a backslash in front of them; EscapeChecks asks
// this about the character after the caret when a backslash is typed.
bool IsEscapeLetter(char16_t c) {
  switch (c) {
    case u'B': case u'F': case u'N': case u'R': case u'S': case u'T': case u'V':
    case u'b': case u'f': case u'n': case u'r': case u's': case u't': case u'v': case u'\\':
      return true;
    default:
      return false;
  }
}

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Letters, digits and the characters that join them (apostrophes, hyphens, underscores) form
// words; anything else is a gap between words.
bool IsWordCharacter(char32_t c) {
  if (c == U'\'' || c == U'-' || c == U'_') return true;
  if (c < 128) return IsAsciiLetter(c) || IsDigit(c);
  // Beyond ASCII everything joins a word except the zero-width, no-break and ideographic spaces.
  // Accented and Chinese letters therefore count, as does each half of a surrogate pair, and a
  // word ends at the layout's closing entry because that is a zero-width space.
  return c != 0x200B && c != 0xA0 && c != 0x3000;
}

std::u16string_view Sv(const std::u16string& s) { return s; }

}  // namespace

// Measures without a font: each character is one unit wide and each line one unit high. For a, a
// line break and b, the characters 0 and 1 form the first line, and b with the closing entry, 2
// and 3, the second.
InputFieldLayout BuildPlainLayout(std::u16string_view text, bool richText) {
  InputFieldLayout layout;
  int32_t line = 0, lineFirst = 0;
  float x = 0;
  for (size_t i = 0; i < text.size();) {
    // A tag gets no entry but still counts in the indices: in a three-unit tag, x and a four-unit
    // tag, x has index 3 and the closing entry index 8. An opening bracket that meets another one,
    // or the end of the text, before its closing bracket is kept as a plain character.
    if (richText && text[i] == u'<') {
      size_t j = i + 1;
      while (j < text.size() && text[j] != u'>' && text[j] != u'<') ++j;
      if (j < text.size() && text[j] == u'>') {
        i = j + 1;
        continue;
      }
    }
    InputFieldCharacter c;
    c.index = static_cast<int32_t>(i);
    c.length = 1;
    c.character = text[i];
    if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) {
      c.length = 2;
      // Joins the two halves: D83D and DE00 give 10000 + F400 + 200 = 1F600, all in hexadecimal.
      c.character = 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    c.isVisible = !(c.character == U' ' || c.character == U'\n' || c.character == U'\t' || c.character == U'\r');
    c.lineNumber = line;
    c.left = x, c.right = x + 1;
    layout.characterInfo.push_back(c);
    x += 1;
    i += static_cast<size_t>(c.length);
    if (c.character == U'\n') {
      // The break is the last character of the line it ends. Heights run downwards from 0, so the
      // line with number 2 spans -2 to -3.
      layout.lineInfo.push_back({lineFirst, layout.characterCount() - 1, static_cast<float>(-line), static_cast<float>(-line - 1)});
      ++line, x = 0, lineFirst = layout.characterCount();
    }
  }
  // Added for an empty text too, so that a layout built here has at least one character and one
  // line for the caret to stand on.
  InputFieldCharacter end;
  end.index = static_cast<int32_t>(text.size());
  end.character = kZeroWidthSpace;
  end.isVisible = false;
  end.lineNumber = line;
  end.left = x, end.right = x;
  layout.characterInfo.push_back(end);
  layout.lineInfo.push_back({lineFirst, layout.characterCount() - 1, static_cast<float>(-line), static_cast<float>(-line - 1)});
  return layout;
}

// Takes over the label's own measurements, so that the caret follows what is drawn, and completes
// them to the form BuildPlainLayout gives: a closing entry at the end and a line that contains it.
InputFieldLayout LayoutFromTextInfo(const platform::TextInfo& info) {
  InputFieldLayout layout;
  layout.characterInfo.reserve(info.characterInfo.size() + 1);
  for (const platform::CharacterInfo& c : info.characterInfo) {
    InputFieldCharacter out;
    out.index = c.index, out.length = c.stringLength, out.character = c.character;
    out.isVisible = c.isVisible, out.lineNumber = c.lineNumber;
    out.left = c.origin, out.right = c.xAdvance;
    layout.characterInfo.push_back(out);
  }
  for (const platform::LineInfo& line : info.lineInfo)
    layout.lineInfo.push_back(
        {line.firstCharacterIndex, line.lastCharacterIndex, line.baseline + line.ascender, line.baseline + line.descender});
  // A text info that already ends in the zero-width space has its closing entry; a second one
  // would add a caret place that does not exist.
  if (layout.characterInfo.empty() || layout.characterInfo.back().character != kZeroWidthSpace) {
    InputFieldCharacter end;
    end.index = info.rawLength;
    end.character = kZeroWidthSpace;
    end.isVisible = false;
    bool newLine = layout.lineInfo.empty();
    if (!layout.characterInfo.empty()) {
      const InputFieldCharacter& last = layout.characterInfo.back();
      newLine = newLine || last.character == U'\n';
      end.lineNumber = last.character == U'\n' ? last.lineNumber + 1 : last.lineNumber;
      // A closing character on a line of its own starts where the first line does.
      end.left = end.right = last.character == U'\n' ? layout.characterInfo.front().left : last.right;
    }
    layout.characterInfo.push_back(end);
    if (newLine) {
      // After a final break the caret stands on a line that has no characters yet, so one is made
      // as high as the line above: below a line from 10 to -6 it spans -6 to -22. With no line
      // above, it spans 0 to -1.
      InputFieldLine added{layout.characterCount() - 1, 0, 0, -1};
      if (!layout.lineInfo.empty()) {
        const InputFieldLine& above = layout.lineInfo.back();
        const float height = above.top - above.bottom;
        added.top = above.bottom, added.bottom = above.bottom - height;
      }
      layout.lineInfo.push_back(added);
    }
    // Stretches the last line over the closing entry, so that a search within that line can reach
    // the end of the text. A line is sure to exist, since newLine is set when there was none.
    layout.lineInfo.back().lastCharacterIndex = layout.characterCount() - 1;
  }
  // Must follow the closing entry, which takes the direction of the last paragraph.
  ResolveCaretDirections(layout);
  return layout;
}

// Works paragraph by paragraph, because a line break ends the reach of the bidirectional rules. An
// odd level means that a character runs from right to left.
void ResolveCaretDirections(InputFieldLayout& layout) {
  auto& chars = layout.characterInfo;
  layout.mixedDirections = false;
  for (InputFieldCharacter& c : chars) c.rightToLeft = false;
  bool any = false;
  for (const InputFieldCharacter& c : chars) any = any || platform::text::MayNeedBidi(c.character);
  // A text with no character that may need reordering stops here with every flag cleared, and
  // CaretX can then use left edges alone.
  if (!any) return;
  layout.mixedDirections = true;
  std::vector<char32_t> paragraph;
  std::vector<uint8_t> levels;
  size_t start = 0;
  while (start < chars.size()) {
    size_t end = start;
    paragraph.clear();
    while (end < chars.size()) {
      const char32_t character = chars[end++].character;
      paragraph.push_back(character);
      if (character == U'\n') break;
    }
    levels.assign(paragraph.size(), 0);
    const bool paragraphRightToLeft = platform::text::ResolveBidiLevels(paragraph, levels) & 1;
    for (size_t i = start; i < end; ++i) {
      const char32_t character = chars[i].character;
      // The break and the closing entry take the paragraph's direction instead of their own level,
      // since the caret on them stands at the paragraph's end. The pass over the lines below reads
      // the direction back from them.
      const bool ending = character == U'\n' || i + 1 == chars.size();
      chars[i].rightToLeft = ending ? paragraphRightToLeft : (levels[i - start] & 1) != 0;
    }
    start = end;
  }
  // Whitespace ending a line is drawn at the line's end in its paragraph's direction.
  const auto blank = [&](int32_t i) {
    const char32_t c = chars[static_cast<size_t>(i)].character;
    return c == U' ' || c == U'\t' || c == U'\n';
  };
  for (const InputFieldLine& line : layout.lineInfo) {
    const int32_t last = std::min(line.lastCharacterIndex, layout.characterCount() - 1);
    if (last < 0 || line.firstCharacterIndex > last) continue;
    int32_t ending = last;  // the character that ends the line's paragraph, which carries its direction
    while (ending + 1 < layout.characterCount() && chars[static_cast<size_t>(ending)].character != U'\n') ++ending;
    const bool paragraphRightToLeft = chars[static_cast<size_t>(ending)].rightToLeft;
    for (int32_t k = last; k >= line.firstCharacterIndex && blank(k); --k)
      chars[static_cast<size_t>(k)].rightToLeft = paragraphRightToLeft;
  }
}

// The caret stands where reading enters its character: at the left edge, or at the right edge of a
// character that runs from right to left.
float CaretX(const InputFieldLayout& layout, int32_t caretIndex) {
  if (layout.characterInfo.empty()) return 0;
  const auto& chars = layout.characterInfo;
  const InputFieldCharacter& c = chars[static_cast<size_t>(std::clamp(caretIndex, 0, layout.characterCount() - 1))];
  if (!layout.mixedDirections) return c.left;
  if (&c != &chars.back()) return c.rightToLeft ? c.right : c.left;
  // The end of the text: the far end of its line in the paragraph's direction.
  float x = c.rightToLeft ? c.right : c.left;
  // The last character in the text need not be the outermost one drawn, so the whole line is
  // searched. For a line whose characters span 0 to 30, the end is at 30 in a left-to-right
  // paragraph and at 0 in a right-to-left one.
  for (size_t i = chars.size() - 1; i-- > 0 && chars[i].lineNumber == c.lineNumber && chars[i].character != U'\n';)
    x = c.rightToLeft ? std::min(x, chars[i].left) : std::max(x, chars[i].right);
  return x;
}

int32_t NearestCaretIndex(const InputFieldLayout& layout, int32_t lineIndex, float x) {
  if (layout.characterInfo.empty() || layout.lineInfo.empty()) return 0;
  const InputFieldLine& line = layout.lineInfo[static_cast<size_t>(std::clamp(lineIndex, 0, layout.lineCount() - 1))];
  const int32_t last = std::min(line.lastCharacterIndex, layout.characterCount() - 1);
  int32_t best = std::clamp(line.firstCharacterIndex, 0, layout.characterCount() - 1);
  float bestDistance = std::abs(CaretX(layout, best) - x);
  const auto middle = [&](int32_t i) {
    const InputFieldCharacter& c = layout.characterInfo[static_cast<size_t>(i)];
    return std::abs((c.left + c.right) / 2 - x);
  };
  for (int32_t i = line.firstCharacterIndex; i <= last; ++i) {
    const float distance = std::abs(CaretX(layout, i) - x);
    // Where directions meet, two characters can share a caret place. If a right-to-left one spans
    // 10 to 20 and a left-to-right one 20 to 30, both carets are at 20; for x = 17 the middles are
    // 2 and 8 away, so the first wins.
    if (distance < bestDistance || (distance == bestDistance && middle(i) < middle(best))) best = i, bestDistance = distance;
  }
  return best;
}

// ---- construction and settings ------------------------------------------------------------

InputFieldModel::InputFieldModel() {
  // The model listens to its own selection events: these handlers keep selectedText, which Copy
  // and Cut read when a candidate list is attached.
  selectionSubscription_ = onTextSelection.Subscribe(
      [this](const std::string& value, int32_t anchor, int32_t focus) { OnTextSelection(value, anchor, focus); });
  endSelectionSubscription_ = onEndTextSelection.Subscribe(
      [this](const std::string& value, int32_t anchor, int32_t focus) { OnEndTextSelection(value, anchor, focus); });
  // Gives the empty field its closing entry, so that caret queries work before any text is set.
  Relayout();
}

InputFieldModel::~InputFieldModel() = default;

void InputFieldModel::SetContentType(ContentType type) {
  contentType_ = type;
  using K = platform::IScreenKeyboard::Type;
  auto set = [this](LineType line, InputType input, K keyboard, CharacterValidation validation) {
    lineType_ = line, inputType_ = input, keyboardType = keyboard, characterValidation_ = validation;
  };
  // Standard and Autocorrected keep the line type they find, so they may have several lines; the
  // presets that go through `set` force a single line. Custom changes none of the parts.
  switch (type) {
    case ContentType::Standard:
      inputType_ = InputType::Standard, keyboardType = K::Default, characterValidation_ = CharacterValidation::None;
      break;
    case ContentType::Autocorrected:
      inputType_ = InputType::AutoCorrect, keyboardType = K::Default, characterValidation_ = CharacterValidation::None;
      break;
    case ContentType::IntegerNumber: set(LineType::SingleLine, InputType::Standard, K::NumberPad, CharacterValidation::Integer); break;
    case ContentType::DecimalNumber:
      set(LineType::SingleLine, InputType::Standard, K::NumbersAndPunctuation, CharacterValidation::Decimal);
      break;
    case ContentType::Alphanumeric: set(LineType::SingleLine, InputType::Standard, K::ASCIICapable, CharacterValidation::Alphanumeric); break;
    case ContentType::Name: set(LineType::SingleLine, InputType::Standard, K::Default, CharacterValidation::Name); break;
    case ContentType::EmailAddress: set(LineType::SingleLine, InputType::Standard, K::EmailAddress, CharacterValidation::EmailAddress); break;
    case ContentType::Password: set(LineType::SingleLine, InputType::Password, K::Default, CharacterValidation::None); break;
    case ContentType::Pin: set(LineType::SingleLine, InputType::Password, K::NumberPad, CharacterValidation::Digit); break;
    case ContentType::Custom: break;
  }
  Redraw();
}

void InputFieldModel::SetLineType(LineType type) {
  lineType_ = type;
  // Only Standard and Autocorrected allow several lines, so a multi-line choice turns another
  // preset into Custom.
  if (multiLine() && contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected)
    contentType_ = ContentType::Custom;
  Redraw();
}

void InputFieldModel::SetInputType(InputType type) {
  inputType_ = type;
  // A part set by hand no longer follows a preset. The redraw is needed because the input type
  // decides whether the text is masked.
  contentType_ = ContentType::Custom;
  Redraw();
}

void InputFieldModel::SetCharacterValidation(CharacterValidation validation) {
  characterValidation_ = validation;
  contentType_ = ContentType::Custom;
}

bool InputFieldModel::IsPasswordField() const { return inputType_ == InputType::Password; }

// ---- text ------------------------------------------------------------------------------------

std::string InputFieldModel::text() const { return ToU8(text_); }

void InputFieldModel::SetText(std::string_view value) { SetTextInternal(ToU16(value), true); }
void InputFieldModel::SetTextWithoutNotify(std::string_view value) { SetTextInternal(ToU16(value), false); }

// The way in for replacing the whole text. Setting the text it already has returns at once, with
// no redraw and no event. The pairs stripped here are a written backslash and the character after
// it, not control characters; those for 0 and v go from every field, those for n, t, r and b from
// a single line only.
void InputFieldModel::SetTextInternal(std::u16string value, bool notify) {
  if (value == text_) return;
  for (char16_t letter : {u'0', u'v'}) value = RemoveEscapePairs(value, letter);
  if (lineType_ == LineType::SingleLine)
    for (char16_t letter : {u'n', u't', u'r', u'b'}) value = RemoveEscapePairs(value, letter);
  text_ = std::move(value);
  Relayout();
  if (keyboard_ && keyboard_->visible()) keyboard_->SetText(text());
  const int32_t size = static_cast<int32_t>(text_.size());
  // An anchor past the new end collapses the selection there, while a focus past it only moves
  // back. With 5 units left, anchor 8 and focus 2 both become 5, but anchor 2 and focus 8 leave 2
  // to 5 selected.
  if (anchor_ > size) {
    anchor_ = focus_ = size;
  } else if (focus_ > size) {
    focus_ = size;
  }
  if (notify && notifyingRedraws_ == 0) {
    RedrawAndNotify();
  } else {
    // Inside a redraw whose caller announces the change: that one event carries this text.
    Redraw();
  }
}

void InputFieldModel::SendOnValueChanged() { onValueChanged.Raise(text()); }

void InputFieldModel::RedrawAndNotify() {
  // The redraw may mend the text it was given (an unclosed mention tag, a line past the limit);
  // owners that save or clean on every change hear of the edit once, with the mended text.
  ++notifyingRedraws_;
  Redraw();
  --notifyingRedraws_;
  // Sent after the counter is down again, so that a listener that sets the text from its handler
  // has that change announced as well.
  SendOnValueChanged();
}

// The range must lie inside the text, as std::u16string::replace throws for a start past the end.
// Anchor and focus are not moved and no event is raised; both are left to the caller.
void InputFieldModel::ReplaceRange(int32_t start, int32_t count, std::u16string_view replacement) {
  text_.replace(static_cast<size_t>(start), static_cast<size_t>(count), replacement);
  Relayout();
  if (keyboard_ && keyboard_->visible()) keyboard_->SetText(text());
}

// ---- layout and positions -------------------------------------------------------------------

void InputFieldModel::SetLayoutProvider(LayoutProvider provider) {
  layoutProvider_ = std::move(provider);
  // Old caret indices refer to the former provider's characters, so the layout is rebuilt at once.
  Relayout();
}

// Lays out the text itself, not the display text: mask characters and an unfinished composition
// are not in the layout, and its indices are positions in text_.
void InputFieldModel::Relayout() {
  layout_ = layoutProvider_ ? layoutProvider_(text_, richText) : BuildPlainLayout(text_, richText);
}

int32_t InputFieldModel::Clamp(int32_t position) const {
  return std::clamp(position, 0, static_cast<int32_t>(text_.size()));
}

// Finds the first entry that starts at or after the position, so a position inside a tag belongs
// to the character behind the tag. With x between a three-unit and a four-unit tag, positions 0 to
// 3 give caret index 0 and positions 4 to 8 give the closing entry, 1.
int32_t InputFieldModel::CaretIndexOf(int32_t position) const {
  const auto& chars = layout_.characterInfo;
  for (size_t i = 0; i < chars.size(); ++i)
    if (chars[i].index >= position) return static_cast<int32_t>(i);
  return std::max(0, layout_.characterCount() - 1);
}

// The position right behind the previous character, ahead of any tag that comes between. For a, a
// three-unit tag and x, caret index 1 gives position 1 here but 4 from CharacterStart.
int32_t InputFieldModel::AfterCharacter(int32_t caretIndex) const {
  const auto& chars = layout_.characterInfo;
  if (chars.empty()) return 0;
  caretIndex = std::clamp(caretIndex, 0, layout_.characterCount() - 1);
  if (caretIndex < 1) return Clamp(chars[0].index);
  const InputFieldCharacter& previous = chars[static_cast<size_t>(caretIndex - 1)];
  return Clamp(previous.index + previous.length);
}

int32_t InputFieldModel::CharacterStart(int32_t caretIndex) const {
  const auto& chars = layout_.characterInfo;
  if (chars.empty()) return 0;
  return Clamp(chars[static_cast<size_t>(std::clamp(caretIndex, 0, layout_.characterCount() - 1))].index);
}

int32_t InputFieldModel::CharacterEnd(int32_t caretIndex) const {
  const auto& chars = layout_.characterInfo;
  if (chars.empty()) return 0;
  const InputFieldCharacter& c = chars[static_cast<size_t>(std::clamp(caretIndex, 0, layout_.characterCount() - 1))];
  return Clamp(c.index + c.length);
}

void InputFieldModel::SetBoth(int32_t position) { anchor_ = focus_ = Clamp(position); }

// With shift the anchor stays and the selection grows or shrinks; without it the selection
// collapses onto the new place.
void InputFieldModel::SetFocusOrBoth(int32_t position, bool shift) {
  focus_ = Clamp(position);
  if (!shift) anchor_ = focus_;
}

int32_t InputFieldModel::caretPosition() const { return CaretIndexOf(focus_); }

// Takes an index into the layout, whereas SetStringPosition takes code units. If the text starts
// with a three-unit tag, index 0 lands on string position 3.
void InputFieldModel::SetCaretPosition(int32_t caretIndex) {
  selectAllMark_ = false;
  SetBoth(CharacterStart(caretIndex));
  Redraw();
}

void InputFieldModel::SetStringPosition(int32_t position) {
  selectAllMark_ = false;
  SetBoth(position);
  Redraw();
}

void InputFieldModel::SetSelectionStringAnchorPosition(int32_t position) {
  anchor_ = Clamp(position);
  Redraw();
}

void InputFieldModel::SetSelectionStringFocusPosition(int32_t position) {
  focus_ = Clamp(position);
  Redraw();
}

void InputFieldModel::SelectAll() {
  anchor_ = 0;
  focus_ = static_cast<int32_t>(text_.size());
  // While this mark is set, Delete takes the selection as it stands, with the tags at its ends.
  // The next key other than Ctrl+A, a pointer press or a set caret clears it.
  selectAllMark_ = true;
  Redraw();
}

void InputFieldModel::MoveTextStart(bool shift) {
  SetFocusOrBoth(0, shift);
  Redraw();
}

void InputFieldModel::MoveTextEnd(bool shift) {
  SetFocusOrBoth(static_cast<int32_t>(text_.size()), shift);
  Redraw();
}

int32_t InputFieldModel::LineOf(int32_t caretIndex) const {
  if (layout_.characterInfo.empty() || layout_.lineInfo.empty()) return 0;
  const int32_t line = layout_.characterInfo[static_cast<size_t>(std::clamp(caretIndex, 0, layout_.characterCount() - 1))].lineNumber;
  return std::clamp(line, 0, layout_.lineCount() - 1);
}

void InputFieldModel::MoveToStartOfLine(bool shift, bool ctrl) {
  if (ctrl || layout_.lineInfo.empty()) return MoveTextStart(shift);
  const int32_t line = LineOf(CaretIndexOf(focus_));
  // The first line starts at 0, not at its first visible character, so that Home also passes tags
  // at the front of the text.
  SetFocusOrBoth(line == 0 ? 0 : CharacterStart(layout_.lineInfo[static_cast<size_t>(line)].firstCharacterIndex), shift);
  Redraw();
}

void InputFieldModel::MoveToEndOfLine(bool shift, bool ctrl) {
  if (ctrl || layout_.lineInfo.empty()) return MoveTextEnd(shift);
  const int32_t line = LineOf(CaretIndexOf(focus_));
  const int32_t last = layout_.lineInfo[static_cast<size_t>(line)].lastCharacterIndex;
  const InputFieldCharacter& c = layout_.characterInfo[static_cast<size_t>(std::clamp(last, 0, layout_.characterCount() - 1))];
  int32_t position = c.index + c.length;
  // Behind the break would already be the next line, so the caret stays in front of it: for ab, a
  // break and cd, the end of the first line is position 2. The closing entry likewise stands at
  // its own index.
  if (c.character == U'\n' || last >= layout_.characterCount() - 1) position = c.index;
  SetFocusOrBoth(position, shift);
  Redraw();
}

// ---- moves -----------------------------------------------------------------------------------

int32_t InputFieldModel::WordStartBefore(int32_t caretIndex) const {
  const auto& chars = layout_.characterInfo;
  // Steps back over the gap, then to the front of the word: in "one two", index 7 leads to 4, and
  // 4 leads to 0.
  int32_t i = caretIndex - 1;
  while (i > 0 && !IsWordCharacter(chars[static_cast<size_t>(i)].character)) --i;
  while (i > 0 && IsWordCharacter(chars[static_cast<size_t>(i - 1)].character)) --i;
  return std::max(i, 0);
}

int32_t InputFieldModel::WordStartAfter(int32_t caretIndex) const {
  const auto& chars = layout_.characterInfo;
  const int32_t last = layout_.characterCount() - 1;
  // Passes the rest of the word and then the gap, so index 0 of "one two" leads to 4. The closing
  // entry is the farthest it goes.
  int32_t i = caretIndex;
  while (i < last && IsWordCharacter(chars[static_cast<size_t>(i)].character)) ++i;
  while (i < last && !IsWordCharacter(chars[static_cast<size_t>(i)].character)) ++i;
  return std::clamp(i, 0, std::max(last, 0));
}

// Returns false when it only collapsed a selection to its near end, and KeyPressed then does no
// snapping. Where rich text may be edited, the step goes through the raw text with its tags;
// elsewhere it goes from one visible character to the next.
bool InputFieldModel::MoveLeft(bool shift, bool ctrl) {
  if (HasSelection() && !shift) {
    SetBoth(std::min(anchor_, focus_));
    return false;
  }
  int32_t position;
  if (isRichTextEditingAllowed) {
    position = focus_;
    if (ctrl) {
      while (position > 0 && !IsWordCharacter(text_[static_cast<size_t>(position - 1)])) --position;
      while (position > 0 && IsWordCharacter(text_[static_cast<size_t>(position - 1)])) --position;
    } else if (position > 0) {
      --position;
      // One step back has landed between the halves of a surrogate pair, so a second one follows.
      if (position > 0 && IsLow(text_[static_cast<size_t>(position)]) && IsHigh(text_[static_cast<size_t>(position - 1)])) --position;
    }
  } else {
    const int32_t caret = CaretIndexOf(focus_);
    // Passes a tag in front of the character together with it. For a, a three-unit tag, x and a
    // four-unit tag, Left from the end at 9 goes to 1.
    position = AfterCharacter(ctrl ? WordStartBefore(caret) : std::max(caret - 1, 0));
  }
  SetFocusOrBoth(position, shift);
  return true;
}

bool InputFieldModel::MoveRight(bool shift, bool ctrl) {
  if (HasSelection() && !shift) {
    SetBoth(std::max(anchor_, focus_));
    return false;
  }
  const int32_t size = static_cast<int32_t>(text_.size());
  int32_t position;
  if (isRichTextEditingAllowed) {
    position = focus_;
    if (ctrl) {
      while (position < size && IsWordCharacter(text_[static_cast<size_t>(position)])) ++position;
      while (position < size && !IsWordCharacter(text_[static_cast<size_t>(position)])) ++position;
    } else if (position < size) {
      ++position;
      if (position < size && IsLow(text_[static_cast<size_t>(position)]) && IsHigh(text_[static_cast<size_t>(position - 1)])) ++position;
    }
  } else {
    const int32_t caret = CaretIndexOf(focus_);
    // For the same text, Right from 1 goes to 5: behind x, but still ahead of the closing tag.
    position = AfterCharacter(ctrl ? WordStartAfter(caret) : caret + 1);
  }
  SetFocusOrBoth(position, shift);
  return true;
}

void InputFieldModel::MoveVertical(bool up, bool shift, int32_t lines) {
  if (layout_.characterInfo.empty()) return;
  const int32_t caret = CaretIndexOf(focus_);
  const int32_t target = LineOf(caret) + (up ? -lines : lines);
  int32_t position;
  // Past the first line the caret goes to the start of the text, past the last line to its end, so
  // Up on the first line acts like a move to the start.
  if (target < 0) {
    position = 0;
  } else if (target >= layout_.lineCount()) {
    position = static_cast<int32_t>(text_.size());
  } else {
    // The column is read from the caret at each move and is not kept from earlier ones. Of two
    // places equally near, the earlier in the text wins.
    const float x = CaretX(layout_, caret);
    const InputFieldLine& line = layout_.lineInfo[static_cast<size_t>(target)];
    int32_t best = line.firstCharacterIndex;
    for (int32_t i = line.firstCharacterIndex; i <= line.lastCharacterIndex && i < layout_.characterCount(); ++i)
      if (std::abs(CaretX(layout_, i) - x) < std::abs(CaretX(layout_, best) - x)) best = i;
    position = isRichTextEditingAllowed ? CharacterStart(best) : AfterCharacter(best);
  }
  SetFocusOrBoth(position, shift);
}

// Keeps a moved caret out of the inside of a mention. For a mention from 3 to 12, a focus at 7
// goes to 3 with Left, or with Up and shift, and to 13 with the other moves. It relies on the
// spans of the last redraw, which still hold because a move changes no text.
void InputFieldModel::SnapAfterMove(KeyCode key, bool shift) {
  int32_t start = -1, end = -1;
  if (!mentionPanel || !IsPositionInMentionTag(focus_, start, end)) return;
  int32_t target = end + 1;
  if (key == KeyCode::LeftArrow || (key == KeyCode::UpArrow && shift)) target = start;
  SetFocusOrBoth(target, shift);
}

// ---- keys ------------------------------------------------------------------------------------

InputFieldModel::EditState InputFieldModel::KeyPressed(const KeyEvent& event) {
  const auto& m = event.modifiers;
  const bool shift = m.shift, ctrl = m.control;
  // Alt is excluded because Windows reports AltGr as Ctrl+Alt, and such presses type characters.
  const bool ctrlOnly = ctrl && !shift && !m.alt;
  const KeyCode key = event.key;
  if (!(key == KeyCode::A && ctrlOnly)) selectAllMark_ = false;

  switch (key) {
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      // While the candidate list is open and allowSubmit is off, Enter is used up here: it neither
      // submits nor breaks the line.
      if (!allowSubmit && mentionPanel && mentionPanel->isOpen()) return EditState::Continue;
      if (lineType_ == LineType::MultiLineNewline) {
        CharacterPath(event.character ? event.character : U'\r', shift);
        return EditState::Continue;
      }
      // Tells Unfocus to drop the selection even when resetOnDeActivation is off.
      releaseSelection_ = true;
      return EditState::Finish;
    case KeyCode::Escape:
      releaseSelection_ = true;
      // Makes ProcessKey skip onSubmit, and lets Unfocus bring back the text from before the edit.
      wasCanceled_ = true;
      return EditState::Finish;
    case KeyCode::Backspace:
      Backspace();
      return EditState::Continue;
    case KeyCode::Delete:
      DeleteKey();
      return EditState::Continue;
    case KeyCode::A:
    case KeyCode::C:
    case KeyCode::X:
      if (ctrlOnly) {
        if (key == KeyCode::A) SelectAll();
        else if (key == KeyCode::C) Copy();
        else Cut();
        return EditState::Continue;
      }
      break;
    case KeyCode::V:
      if (ctrlOnly) {
        Paste();
        return EditState::Continue;
      }
      // A plain V can complete an escape pair like the keys below, so it takes the same check.
      [[fallthrough]];
    case KeyCode::B:
    case KeyCode::F:
    case KeyCode::N:
    case KeyCode::R:
    case KeyCode::S:
    case KeyCode::T:
    case KeyCode::Backslash:
      if (!EscapeChecks(event)) CharacterPath(event.character, shift);
      return EditState::Continue;
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
      if (allowUpAndDownNavigation) {
        MoveVertical(key == KeyCode::UpArrow, shift, 1);
        SnapAfterMove(key, shift);
      }
      return EditState::Continue;
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
      if (key == KeyCode::LeftArrow ? MoveLeft(shift, ctrl) : MoveRight(shift, ctrl)) SnapAfterMove(key, shift);
      return EditState::Continue;
    case KeyCode::Home:
      MoveToStartOfLine(shift, ctrl);
      return EditState::Continue;
    case KeyCode::End:
      MoveToEndOfLine(shift, ctrl);
      return EditState::Continue;
    case KeyCode::PageUp:
    case KeyCode::PageDown:
      // Until a page height is known, a page is the whole layout, which moves the caret to the
      // start or the end of the text.
      MoveVertical(key == KeyCode::PageUp, shift, pageLineCount > 0 ? pageLineCount : std::max(layout_.lineCount(), 1));
      SnapAfterMove(key, shift);
      return EditState::Continue;
    default:
      break;
  }
  CharacterPath(event.character, shift);
  return EditState::Continue;
}

// Keeps typing from forming an escape pair, and returns true when the key is used up. A backslash
// typed in front of an n deletes that n and is itself dropped; an n typed behind a backslash
// deletes the backslash and is dropped too.
bool InputFieldModel::EscapeChecks(const KeyEvent& event) {
  const size_t focus = static_cast<size_t>(focus_);
  if (event.key == KeyCode::Backslash && focus < text_.size() && IsEscapeLetter(text_[focus])) {
    if (MoveRight(false, false)) SnapAfterMove(KeyCode::RightArrow, false);
    Backspace();
    return true;
  }
  if (focus > 0 && focus <= text_.size() && text_[focus - 1] == u'\\') {
    Backspace();
    return true;
  }
  return false;
}

void InputFieldModel::ProcessKey(const KeyEvent& event) {
  if (KeyPressed(event) == EditState::Finish) {
    // onSubmit comes before Unfocus, so listeners hear of the submission first and of onEndEdit
    // after it.
    if (!wasCanceled_) onSubmit.Raise(text());
    Unfocus(false);
    return;
  }
  Redraw();
}

void InputFieldModel::TypeText(std::string_view utf8) {
  // Typed text ends the composition; left in place, the draft would be drawn next to its result.
  composition_.clear();
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = platform::text::DecodeUtf8(utf8, pos);
    KeyEvent event;
    event.character = c;
    // The letter key codes are the lower-case ASCII values: A is 0x41, and 0x41 | 0x20 is 0x61.
    // With the key filled in, typed letters meet the same escape checks as key presses, and with
    // control off a typed c does not copy.
    if (IsAsciiLetter(c)) {
      event.key = static_cast<KeyCode>(c | 0x20);
      event.modifiers.shift = c < U'a';
    } else if (c == U'\\') {
      event.key = KeyCode::Backslash;
    }
    ProcessKey(event);
  }
}

void InputFieldModel::SetComposition(std::string_view utf8) {
  // The draft is kept out of text_; only DisplayText puts it in, so no change is announced until
  // the text is typed.
  composition_ = ToU16(utf8);
  Redraw();
}

void InputFieldModel::CharacterPath(char32_t c, bool shift) {
  if (lineType_ == LineType::SingleLine) {
    if (c == 9 || c == 10 || c == 11 || c == 13) return;
    if (c == 3) c = 10;
  } else {
    // Several lines still take no tabs. Carriage return and code 3 become a line feed, so the text
    // knows one kind of line break; with RejectEnterKeyForMentions on, breaks are dropped instead.
    if (c == 9 || c == 11) return;
    if (RejectEnterKeyForMentions) {
      if (c == 3 || c == 10 || c == 13) return;
    } else if (c == 13 || c == 3) {
      c = 10;
    }
    if (shift && c == 13) c = 10;
  }
  // Zero means a key without a character and 127 is the delete control code, so neither is
  // inserted. A zero during a composition only redraws the draft.
  if (c != 0 && c != 127) {
    Append(c);
  } else if (c == 0 && !composition_.empty()) {
    Redraw();
  }
}

void InputFieldModel::Append(char32_t c) {
  if (readOnly) return;
  const int32_t position = std::min(anchor_, focus_);
  // Entries in this list replace the built-in validation. They run in order, each on the character
  // the one before returned, and a zero from one of them drops it.
  if (!onValidateInput.empty()) {
    const std::string current = text();
    for (const OnValidateInput& validate : onValidateInput) {
      if (!validate) continue;
      c = validate(current, position, c);
      if (c == 0) return;
    }
  } else if (characterValidation_ != CharacterValidation::None) {
    c = Validate(c);
  }
  if (c == 0) return;
  Insert(c);
}

void InputFieldModel::Insert(char32_t c) {
  if (readOnly) return;
  const std::u16string units = Encode16(c);
  Delete();
  // Checked after Delete, so that replaced text makes room: with a limit of 10, a full text with 3
  // units selected has 7 left and takes the letter. The limit counts units, so at 9 of 10 a
  // surrogate pair is refused whole.
  if (characterLimit > 0 && static_cast<int32_t>(text_.size() + units.size()) > characterLimit) return;
  ReplaceRange(focus_, 0, units);
  SetBoth(focus_ + static_cast<int32_t>(units.size()));
  // There is no redraw here: ProcessKey and InsertText do one when they finish, however many
  // characters went in.
  SendOnValueChanged();
}

// Feeds the string through the path of typed characters, so that the line type, the validators and
// the limit apply to each one. A refused character is left out and the rest goes on.
void InputFieldModel::AppendString(std::u16string_view value) {
  for (size_t i = 0; i < value.size();) {
    char32_t c = value[i];
    size_t units = 1;
    if (IsHigh(value[i]) && i + 1 < value.size() && IsLow(value[i + 1])) {
      c = 0x10000 + ((static_cast<char32_t>(value[i]) - 0xD800) << 10) + (value[i + 1] - 0xDC00);
      units = 2;
    }
    // A pasted Windows line end is one line break, not two.
    const bool crBeforeLf = c == U'\r' && i + 1 < value.size() && value[i + 1] == u'\n';
    i += units;
    if (crBeforeLf) continue;
    // Control characters other than tab and the line ends are dropped before CharacterPath, which
    // decides about those three by line type.
    if (c >= 32 || c == U'\t' || c == U'\n' || c == U'\r') CharacterPath(c, false);
  }
}

// Returns the character to insert, perhaps in another case, or 0 to refuse it. The place judged is
// the start of the selection.
char32_t InputFieldModel::Validate(char32_t c) const {
  const int32_t pos = std::min(anchor_, focus_);
  const size_t at = static_cast<size_t>(pos);
  const char16_t before = at > 0 && at <= text_.size() ? text_[at - 1] : u'\0';
  const char16_t next = at < text_.size() ? text_[at] : u'\0';
  const bool startsWithMinus = !text_.empty() && text_[0] == u'-';
  // A selection that starts at 0 covers a leading minus, which goes when the character is
  // inserted, so a digit or a new minus may take its place.
  const bool selectionAtStart = std::min(anchor_, focus_) == 0 && HasSelection();
  switch (characterValidation_) {
    case CharacterValidation::None:
      return c;
    case CharacterValidation::Digit:
      return IsDigit(c) ? c : 0;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // No character may go in front of a leading minus.
      if (pos == 0 && startsWithMinus && !selectionAtStart) return 0;
      if (IsDigit(c)) return c;
      if (c == U'-' && pos == 0 && (!startsWithMinus || selectionAtStart)) return c;
      // One separator in all, point or comma: once the text is 1.5, both are refused.
      if (characterValidation_ == CharacterValidation::Decimal && (c == U'.' || c == U',') &&
          text_.find_first_of(u".,") == std::u16string::npos)
        return c;
      return 0;
    }
    case CharacterValidation::Alphanumeric:
      return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case CharacterValidation::Name: {
      // At the start the name behaves as after a space: capital first, no apostrophe.
      const char16_t previous = pos > 0 ? before : u' ';
      // Beyond ASCII, everything from C0 on counts as a letter except the multiplication sign D7
      // and the division sign F7. The case of these letters is left as typed.
      const bool letter = IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
      if (letter) {
        const bool lower = c >= U'a' && c <= U'z';
        const bool upper = c >= U'A' && c <= U'Z';
        // Typing "mary ann" gives "Mary Ann", and "MARY" gives "Mary". After an apostrophe the
        // case stays as typed, so the N of O'Neil survives.
        if (lower && (pos == 0 || previous == u' ')) return c - 32;
        if (upper && pos > 0 && previous != u' ' && previous != u'\'') return c + 32;
        return c;
      }
      // One apostrophe per name, and not next to a space. The space rule below likewise refuses a
      // first, a double or an apostrophe-side space.
      if (c == U'\'' && previous != u' ' && previous != u'\'' && next != u'\'' && text_.find(u'\'') == std::u16string::npos)
        return c;
      if (c == U' ' && pos != 0 && previous != u' ' && previous != u'\'' && next != u' ' && next != u'\'') return c;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsAsciiLetter(c) || IsDigit(c)) return c;
      // The rules look at one character at a time: a single at sign and no two dots side by side,
      // but no check that the address is complete.
      if (c == U'@') return text_.find(u'@') == std::u16string::npos ? c : 0;
      if (std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos) return c;
      if (c == U'.') return before != u'.' && next != u'.' ? c : 0;
      return 0;
    }
    case CharacterValidation::Regex: {
      std::string one;
      platform::text::AppendUtf8(one, c);
      // The pattern is tried on the new character alone, so it describes allowed characters, not
      // the form of the whole text.
      return platform::text::Regex(regexValue).Matches(one) ? c : 0;
    }
    case CharacterValidation::CustomValidator:
      return inputValidator ? inputValidator(text(), pos, c) : c;
  }
  return c;
}

// ---- deleting --------------------------------------------------------------------------------

bool InputFieldModel::BackspaceFails(int32_t start, int32_t count, bool topPath) {
  // A layout provider may report characters that do not match the text; such a range would make
  // ReplaceRange fail. True means that it was logged and reported, and that nothing may be
  // deleted.
  if (start >= 0 && count >= 0 && start + count <= static_cast<int32_t>(text_.size())) return false;
  // A password never reaches the log or a report; its length tells as much as the report needs.
  const std::string shown =
      IsPasswordField() ? "[hidden, " + std::to_string(text_.size()) + " characters]" : text();
  const int32_t caret = CaretIndexOf(focus_);
  std::string message;
  if (topPath) {
    message = "Error removing " + std::to_string(count) + " characters from " + shown + " at string position " +
              std::to_string(start) + ", caret position " + std::to_string(caret) + ", top path";
  } else {
    message = "Error removing " + std::to_string(count) + " characters from \"" + shown +
              "\" len=" + std::to_string(text_.size()) + " at string position " + std::to_string(anchor_) +
              ", caret position " + std::to_string(caret) +
              ", char info len = " + std::to_string(layout_.characterCount());
  }
  ILogger& log = environment().logger();
  log.LogError(message);
  log.LogError("FWK_InputField: removal range " + std::to_string(start) + "+" + std::to_string(count) +
               " lies outside a text of " + std::to_string(text_.size()) + " code units");
  environment().FileBugReport(std::string(BackspaceErrorTitle), message);
  return true;
}

void InputFieldModel::AfterDeletion() { RedrawAndNotify(); }

void InputFieldModel::Backspace() {
  if (readOnly) return;
  TextBeforeLatestKeypress = text();
  if (HasSelection()) {
    // Takes the exact string range, tags included, whereas DeleteKey goes through Delete, which
    // can spare the tags at the ends.
    DeleteByStringPositions();
    AfterDeletion();
    return;
  }
  if (isRichTextEditingAllowed) {
    if (focus_ == 0) return;
    int32_t count = 1;
    const size_t f = static_cast<size_t>(focus_);
    if (f >= 2 && f <= text_.size() && IsLow(text_[f - 1]) && IsHigh(text_[f - 2])) count = 2;
    const int32_t start = focus_ - count;
    if (BackspaceFails(start, count, true)) return;
    ReplaceRange(start, count, {});
    SetBoth(start);
  } else {
    const int32_t caret = CaretIndexOf(focus_);
    if (caret > 0 && caret <= layout_.characterCount()) {
      // Removes the previous visible character, not the previous unit. With x between a three-unit
      // and a four-unit tag and the caret at the end, x at index 3 goes, both tags stay, and the
      // caret lands on 3.
      const InputFieldCharacter& previous = layout_.characterInfo[static_cast<size_t>(caret - 1)];
      const int32_t start = previous.index, count = previous.length;
      if (BackspaceFails(start, count, false)) return;
      ReplaceRange(start, count, {});
      SetBoth(start);
    }
  }
  AfterDeletion();
}

void InputFieldModel::DeleteKey() {
  if (readOnly) return;
  if (HasSelection()) {
    Delete();
    AfterDeletion();
    return;
  }
  if (isRichTextEditingAllowed) {
    const size_t f = static_cast<size_t>(focus_);
    if (f >= text_.size()) return;
    TextBeforeLatestKeypress = text();
    const int32_t count = f + 1 < text_.size() && IsHigh(text_[f]) && IsLow(text_[f + 1]) ? 2 : 1;
    ReplaceRange(focus_, count, {});
  } else {
    const int32_t caret = CaretIndexOf(focus_);
    // The closing entry is no character of the text, so at the end there is nothing to delete.
    if (caret >= layout_.characterCount() - 1) return;
    // Must be a copy: ReplaceRange rebuilds the layout, and the index is still needed afterwards.
    const InputFieldCharacter c = layout_.characterInfo[static_cast<size_t>(caret)];
    if (c.index < 0 || c.index + c.length > static_cast<int32_t>(text_.size())) {
      environment().logger().LogWarning("FWK_InputField: Delete skipped, the label's characters do not match the text");
      return;
    }
    TextBeforeLatestKeypress = text();
    ReplaceRange(c.index, c.length, {});
    SetBoth(c.index);
  }
  AfterDeletion();
}

// Raises no event and does not redraw; both are left to the caller.
void InputFieldModel::Delete() {
  if (readOnly || !HasSelection()) return;
  TextBeforeLatestKeypress = text();
  int32_t start = std::min(anchor_, focus_), end = std::max(anchor_, focus_);
  // Narrows the range to the visible characters. For x, a three-unit tag, y, a four-unit tag and
  // z, a selection from 1 to 9 loses only y, at 4, and both tags stay. If no visible character
  // lies in between, the string range is used as it is.
  if (!isRichTextEditingAllowed && !selectAllMark_) {
    // Mark-up just outside the first and last selected visible character stays.
    const int32_t low = std::min(CaretIndexOf(anchor_), CaretIndexOf(focus_));
    const int32_t high = std::max(CaretIndexOf(anchor_), CaretIndexOf(focus_));
    if (high > low) start = CharacterStart(low), end = CharacterEnd(high - 1);
  }
  selectAllMark_ = false;
  if (end > start) ReplaceRange(start, end - start, {});
  SetBoth(start);
}

// Deletes what lies between anchor and focus unit for unit, with any tags there, and collapses the
// caret to the start.
void InputFieldModel::DeleteByStringPositions() {
  if (readOnly || !HasSelection()) return;
  TextBeforeLatestKeypress = text();
  const int32_t start = std::min(anchor_, focus_), end = std::max(anchor_, focus_);
  ReplaceRange(start, end - start, {});
  SetBoth(start);
  selectAllMark_ = false;
}

void InputFieldModel::ProcessCut() {
  Delete();
  RedrawAndNotify();
}

// ---- clipboard -------------------------------------------------------------------------------

std::string InputFieldModel::Encode(const std::string& value) const {
  return mentionPanel ? mentionPanel->mentionsProvider().EncodeText(value) : value;
}

std::string InputFieldModel::Decode(const std::string& value) const {
  return mentionPanel ? mentionPanel->mentionsProvider().DecodeText(value) : value;
}

// Reads the live anchor and focus, while selectedText dates from the last redraw of a focused
// field.
std::string InputFieldModel::SelectedSubstring() const {
  const int32_t start = std::min(anchor_, focus_), end = std::max(anchor_, focus_);
  return ToU8(Sv(text_).substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
}

void InputFieldModel::Copy() {
  if (mentionPanel) {
    if (selectedText.empty()) return;
    // Angle brackets suggest mentions in the selection, so it is turned into codes first and the
    // clipboard gets those in place of style tags.
    if (selectedText.find_first_of("<>") != std::string::npos) {
      UpdateMentionsStats();
      const std::string encoded = Encode(selectedText);
      if (!encoded.empty()) FWK_Clipboard::SetClipboard(encoded);
      return;
    }
    FWK_Clipboard::SetClipboard(SelectedSubstring());
    return;
  }
  // On this path a password field passes an empty string in place of its characters.
  FWK_Clipboard::SetClipboard(IsPasswordField() ? std::string() : SelectedSubstring());
}

void InputFieldModel::Cut() {
  if (mentionPanel) {
    if (selectedText.empty()) return;
    if (selectedText.find_first_of("<>") == std::string::npos) {
      FWK_Clipboard::SetClipboard(selectedText);
    } else {
      UpdateMentionsStats();
      const std::string encoded = Encode(selectedText);
      if (!encoded.empty()) FWK_Clipboard::SetClipboard(encoded);
    }
  } else {
    FWK_Clipboard::SetClipboard(IsPasswordField() ? std::string() : SelectedSubstring());
  }
  // The clipboard is filled first, since the deletion ends the selection the text is taken from.
  ProcessCut();
}

void InputFieldModel::Paste() {
  const std::string clip = FWK_Clipboard::Clipboard();
  if (mentionPanel) {
    if (clip.empty()) return;
    // With a candidate list, text with tags is refused and the error sound plays; mentions arrive
    // as codes and are decoded after they are in.
    if (SharedUtils::ContainsLessThanAndGreaterThanTags(clip)) {
      environment().PlaySound(ErrorSound);
      return;
    }
    PasteOrInsert(ToU16(clip), false);
    return;
  }
  // Tags may come in only where raw mark-up can be edited; elsewhere the player could not reach
  // them with the caret.
  if (isRichTextEditingAllowed || !SharedUtils::ContainsLessThanAndGreaterThanTags(clip)) {
    AppendString(ToU16(clip));
  } else {
    OnPlayErrorSound.Raise();
  }
}

void InputFieldModel::InsertText(std::string_view value) {
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(value)) {
    environment().PlaySound(ErrorSound);
    return;
  }
  PasteOrInsert(ToU16(value), true);
  // Needed because SetTextInternal returns early when decoding changed nothing, and the new
  // characters would then not be drawn yet.
  Redraw();
}

// Puts the codes in as if typed, decodes the whole text into its rich form, and sets the caret
// behind the addition. An insert deletes the selection but can keep tags at its ends; a paste
// removes the exact string range.
void InputFieldModel::PasteOrInsert(std::u16string value, bool insert) {
  if (insert) {
    Delete();
  } else {
    DeleteByStringPositions();
  }
  const int32_t p = focus_;
  const size_t at = static_cast<size_t>(p);
  std::u16string lead, trail;
  if (insert && at > 0 && at <= text_.size() && text_[at - 1] != u' ') lead = u" ";
  // A paste pads only before a letter; an insert pads before a space too, so the mention
  // stands clear of the word that follows once the player types on.
  if (at < text_.size() && !SharedUtils::IsPunctuation(text_[at]) && (insert || text_[at] != u' ') &&
      !value.empty() && value.back() != u' ')
    trail = u" ";
  // Inserting [[@1]] between hi and you gives "hi [[@1]] you", with a space added on either side.
  const std::u16string added = lead + value + trail;
  AppendString(added);
  // The caret needs the decoded length, since a short code may become a long piece of mark-up.
  const int32_t decodedLength = static_cast<int32_t>(platform::text::Utf16Length(Decode(ToU8(added))));
  SetTextInternal(ToU16(Decode(text())), true);
  // Set last, because the new text and its redraw can move anchor and focus themselves. SetBoth
  // keeps the result inside the text if characters were refused.
  SetBoth(p + decodedLength);
}

// ---- mention spans ---------------------------------------------------------------------------

void InputFieldModel::UpdateMentionsStats() {
  if (!mentionPanel) return;
  mentions.clear();
  IMentionsProviderSeam& provider = mentionPanel->mentionsProvider();
  const std::string open = provider.styleTagOpen(), close = provider.styleTagClose();
  const std::string current = text();
  countOfOpeningTags = ValueExtensions::CountOccurrences(current, open);
  countOfClosingTags = ValueExtensions::CountOccurrences(current, close);
  countOfSelectionOpeningTags = ValueExtensions::CountOccurrences(selectedText, open);
  countOfSelectionClosingTags = ValueExtensions::CountOccurrences(selectedText, close);
  const std::u16string open16 = ToU16(open), close16 = ToU16(close);
  // Without both tags no span can be found, so the list stays empty.
  if (open16.empty() || close16.empty()) return;

  for (size_t s = FindIgnoreCase(text_, open16, 0); s != std::u16string::npos; s = FindIgnoreCase(text_, open16, s + 1)) {
    const size_t e = FindIgnoreCase(text_, close16, s + 1);
    if (e != std::u16string::npos) {
      // A span runs from the first unit of the opening tag to the last of the closing one, both
      // included. An opening tag at 2 and a 15-unit closing tag at 20 give 2 to 34.
      mentions.push_back({static_cast<int32_t>(s), static_cast<int32_t>(e + close16.size() - 1)});
      continue;
    }
    // No closing tag follows, so no opening tag from here on has one: drop those tags alone
    // and keep the text the player wrote after them.
    std::u16string mended = text_.substr(0, s);
    std::vector<std::pair<int32_t, int32_t>> removed;  // (position, units) in the old text
    for (size_t i = s; i < text_.size();) {
      if (FindIgnoreCase(Sv(text_).substr(i, open16.size()), open16, 0) == 0) {
        removed.emplace_back(static_cast<int32_t>(i), static_cast<int32_t>(open16.size()));
        i += open16.size();
      } else {
        mended.push_back(text_[i++]);
      }
    }
    // Carries a position over into the mended text. With a 15-unit tag dropped at 10, position 30
    // becomes 15, while 12, inside the tag, becomes 10.
    auto shift = [&removed](int32_t position) {
      int32_t result = position;
      for (const auto& [at, units] : removed)
        if (position > at) result -= std::min(units, position - at);
      return result;
    };
    environment().logger().LogWarning("FWK_InputField: a mention at string position " + std::to_string(s) +
                                      " has no closing tag; its opening tag was dropped");
    // Moved before the text is set, because SetTextInternal holds them against the mended length.
    anchor_ = shift(anchor_), focus_ = shift(focus_);
    mentions.clear();
    // The redraw this brings on runs the method again on the mended text and gathers the spans
    // there, so the loop must not go on with old positions.
    SetTextInternal(std::move(mended), true);
    return;
  }
}

bool InputFieldModel::IsPositionInMentionTag(int32_t position, int32_t& start, int32_t& end) const {
  // The spans are those of the last UpdateMentionsStats. When none holds the position, both
  // results are -1.
  for (const MentionItem& m : mentions) {
    if (m.Holds(position)) {
      start = m.StartPosition, end = m.EndPosition;
      return true;
    }
  }
  start = end = -1;
  return false;
}

bool InputFieldModel::SelectMentionAt(int32_t position) {
  int32_t start = -1, end = -1;
  if (!IsPositionInMentionTag(position, start, end)) return false;
  anchor_ = Clamp(start);
  // The span's end is its last unit, while the focus stands behind the selection, hence the 1.
  focus_ = Clamp(end + 1);
  return true;
}

void InputFieldModel::SelectMention(int32_t position) {
  if (SelectMentionAt(position)) Redraw();
}

// ---- pointer ---------------------------------------------------------------------------------

void InputFieldModel::PointerPress(const Hit& hit, bool shift) {
  selectAllMark_ = false;
  if (layout_.characterInfo.empty()) return SetStringPosition(0);
  const int32_t i = std::clamp(hit.character, 0, layout_.characterCount() - 1);
  int32_t position;
  if (isRichTextEditingAllowed) {
    // A hit on the right half means the place before the next character, so the caret passes any
    // tags in between.
    position = CharacterStart(hit.rightSide ? i + 1 : i);
  } else {
    // Here the right half means directly behind the character, ahead of tags that follow, and the
    // left half of the first character means 0, ahead of tags at the front.
    position = hit.rightSide ? CharacterEnd(i) : (i == 0 ? 0 : AfterCharacter(i));
    int32_t start = -1, end = -1;
    // A plain press inside a mention puts the caret behind it. With shift the position stays as
    // hit.
    if (!shift && mentionPanel && IsPositionInMentionTag(position, start, end)) position = end + 1;
  }
  SetFocusOrBoth(position, shift);
  Redraw();
}

bool InputFieldModel::WordAt(int32_t caretIndex, int32_t& first, int32_t& last) const {
  const auto& chars = layout_.characterInfo;
  // The closing entry belongs to no word, so a hit on it fails. First and last are caret indices,
  // both included.
  if (caretIndex < 0 || caretIndex >= layout_.characterCount() - 1) return false;
  if (!IsWordCharacter(chars[static_cast<size_t>(caretIndex)].character)) return false;
  first = last = caretIndex;
  const int32_t line = chars[static_cast<size_t>(caretIndex)].lineNumber;
  // A word stops at the end of its line, even where a long one was wrapped onto the next.
  auto joins = [&](int32_t i) {
    return IsWordCharacter(chars[static_cast<size_t>(i)].character) && chars[static_cast<size_t>(i)].lineNumber == line;
  };
  while (first > 0 && joins(first - 1)) --first;
  while (last + 1 < layout_.characterCount() - 1 && joins(last + 1)) ++last;
  return true;
}

void InputFieldModel::DoublePress(const Hit& hit, bool underPointer, int32_t nearest) {
  selectAllMark_ = false;
  if (layout_.characterInfo.empty()) return;
  int32_t first = 0, last = 0;
  // Tries the word under the pointer first, then a mention at the nearest caret place, and last
  // selects the single character hit. The middle branch is empty because its condition already
  // makes the selection.
  if (underPointer && WordAt(hit.character, first, last)) {
    anchor_ = CharacterStart(first);
    focus_ = CharacterEnd(last);
    // A word inside a mention widens to the whole mention, tags included.
    if (mentionPanel) SelectMentionAt(anchor_);
  } else if (mentionPanel && SelectMentionAt(CharacterStart(nearest))) {
  } else {
    const int32_t i = std::clamp(hit.character, 0, layout_.characterCount() - 1);
    anchor_ = CharacterStart(i);
    focus_ = CharacterEnd(i);
  }
  Redraw();
}

// The character under the pointer becomes part of the selection: the focus goes in front of it
// when dragging back from the anchor and behind it when dragging on. Inside a mention the focus
// goes to the far side, so the mention is taken whole. Over the anchor's own character nothing
// changes.
void InputFieldModel::Drag(int32_t c) {
  if (layout_.characterInfo.empty()) return;
  c = std::clamp(c, 0, layout_.characterCount() - 1);
  const int32_t a = CaretIndexOf(anchor_);
  int32_t start = -1, end = -1;
  int32_t position;
  if (c < a) {
    position = AfterCharacter(c);
    if (mentionPanel && IsPositionInMentionTag(position, start, end)) position = start;
  } else if (c > a) {
    position = CharacterEnd(c);
    if (mentionPanel && IsPositionInMentionTag(position, start, end)) position = end + 1;
  } else {
    return;
  }
  focus_ = Clamp(position);
  Redraw();
}

void InputFieldModel::AutoScrollStep(KeyCode arrow) {
  KeyEvent event;
  event.key = arrow;
  // Acts as an arrow key with shift held, so the selection grows one step and snaps around
  // mentions as usual.
  event.modifiers.shift = true;
  ProcessKey(event);
}

// ---- focus -----------------------------------------------------------------------------------

void InputFieldModel::Focus() {
  // A second call must not replace originalText_, which Escape brings back, with a text already
  // edited.
  if (focused_) return;
  focused_ = true;
  originalText_ = text();
  releaseSelection_ = false;
  wasCanceled_ = false;
  if (onFocusSelectAll) {
    SelectAll();
  } else {
    Redraw();
  }
}

void InputFieldModel::Unfocus(bool clearSelection) {
  // A field without focus has no edit to end, so a repeated call raises no second onEndEdit.
  if (!focused_) return;
  composition_.clear();
  if (wasCanceled_ && restoreOriginalTextOnEscape) {
    TextBeforeLatestKeypress = originalText_;
    SetText(originalText_);
  }
  // ProcessKey passes false after Enter or Escape, which collapses the selection to the caret;
  // true sends the caret to the start.
  if (resetOnDeActivation || releaseSelection_) {
    if (clearSelection) {
      anchor_ = focus_ = 0;
    } else {
      anchor_ = focus_;
    }
    releaseSelection_ = false;
  }
  // Cleared before the redraw, which then reports the end of a selection still standing. onEndEdit
  // comes last, with the text as it finally is.
  focused_ = false;
  Redraw();
  onEndEdit.Raise(text());
}

// ---- drawing ---------------------------------------------------------------------------------

std::u16string InputFieldModel::DisplayText() const {
  std::u16string shown;
  if (IsPasswordField()) {
    const std::u16string star = Encode16(asteriskChar);
    // One mask character per character, so a surrogate pair shows one and not two.
    for (size_t i = 0; i < text_.size(); ++i)
      if (!(IsLow(text_[i]) && i > 0 && IsHigh(text_[i - 1]))) shown += star;
  } else {
    shown = text_;
  }
  if (!composition_.empty()) {
    // The mask has one place per character, so the draft goes in by caret index there and by
    // string position elsewhere. With a surrogate pair and a letter before the caret, the focus is
    // 3 but the place in the mask is 2.
    const size_t at = std::min(static_cast<size_t>(IsPasswordField() ? CaretIndexOf(focus_) : focus_), shown.size());
    shown.insert(at, richText ? u"<u>" + composition_ + u"</u>" : composition_);
  }
  return shown;
}

void InputFieldModel::ForceLabelUpdate() {
  // Makes the next redraw refresh the mention spans even if the shown text is the same.
  labelDirty_ = true;
  Redraw();
}

void InputFieldModel::Redraw() {
  // The flag stops the redraw inside SetTextInternal from cutting again, which could go on without
  // end if a provider kept reporting too many lines.
  if (lineLimit > 0 && layout_.lineCount() > lineLimit && !cuttingForLineLimit_) {
    const InputFieldLine& line = layout_.lineInfo[static_cast<size_t>(lineLimit - 1)];
    const InputFieldCharacter& last =
        layout_.characterInfo[static_cast<size_t>(std::clamp(line.lastCharacterIndex, 0, layout_.characterCount() - 1))];
    // The cut keeps the allowed lines without the break that would start another one.
    const int32_t cut = Clamp(last.character == U'\n' ? last.index : last.index + last.length);
    cuttingForLineLimit_ = true;
    SetTextInternal(text_.substr(0, static_cast<size_t>(cut)), true);
    cuttingForLineLimit_ = false;
    OnPlayErrorSound.Raise();
    // The redraw inside SetTextInternal has done the rest, so nothing below may run for the old
    // text.
    return;
  }
  std::u16string display = DisplayText();
  // A move of the caret alone leaves the shown text as it was and skips the search for mentions.
  if (labelDirty_ || display != lastDisplay_) {
    labelDirty_ = false;
    // Stored before the search, which may mend the text and come back into Redraw; storing it
    // afterwards would overwrite the newer text.
    lastDisplay_ = std::move(display);
    UpdateMentionsStats();
  }
  // Raised at each redraw while a selection stands in a focused field, whereas its end is raised
  // once, when hadSelection_ falls.
  if (focused_ && HasSelection()) {
    hadSelection_ = true;
    onTextSelection.Raise(text(), anchor_, focus_);
  } else if (hadSelection_) {
    hadSelection_ = false;
    onEndTextSelection.Raise(text(), anchor_, focus_);
  }
  // Runs last, when text, spans and selection are settled.
  OnModelRedrawn();
}

// ---- selection tracking ----------------------------------------------------------------------

void InputFieldModel::OnTextSelection(const std::string& value, int32_t anchor, int32_t focus) {
  fullText = value;
  // Keeps the direction of the selection: startPos is the anchor and may lie behind endPos.
  startPos = anchor, endPos = focus;
  length = std::abs(focus - anchor);
  // Anchor and focus count UTF-16 units, so the UTF-8 value is converted back before it is sliced.
  const std::u16string units = ToU16(value);
  const size_t from = static_cast<size_t>(std::clamp(std::min(anchor, focus), 0, static_cast<int32_t>(units.size())));
  selectedText = ToU8(Sv(units).substr(from, static_cast<size_t>(length)));
}

void InputFieldModel::OnEndTextSelection(const std::string&, int32_t anchor, int32_t focus) {
  startPos = anchor, endPos = focus;
  length = std::abs(focus - anchor);
  // With nothing selected, Copy and Cut return early for a field that has a candidate list, and
  // the clipboard keeps what it held.
  selectedText.clear();
}
