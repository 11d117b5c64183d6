#pragma once
// The editing core of the client's text box, without drawing: the text, the anchor and focus,
// the mention spans, and the rules of setting the text, moving the caret, typing, deleting and
// the clipboard. The component (FWK_InputField) feeds it keys, typed text and pointer hits and
// draws what it says; tests drive it directly.
//
// Positions. A string position is an index into the raw text (mark-up included) in UTF-16
// code units; a caret index is an index into the label's character list (one entry per
// rendered character, a supplementary character counting one, and a zero-width space after
// the last one, so the caret can stand at the end). The label's geometry comes from a layout
// provider; without one the model lays the text out itself, one unit wide per character,
// breaking lines only at line feeds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/audio/Sounds.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/MentionItem.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/UiInput.h"

namespace platform {
struct TextInfo;
}

// One rendered character of the label.
struct InputFieldCharacter {
  int32_t index = 0;   // string position of its first code unit
  int32_t length = 1;  // its code units in the raw text
  char32_t character = 0;
  bool isVisible = true;  // false for spaces, line breaks and the closing zero-width space
  int32_t lineNumber = 0;
  float left = 0, right = 0;  // horizontal extent in label units, where it is drawn
  // The direction of a caret standing before it: its own bidi direction; a line break's and
  // the closing character's is their paragraph's.
  bool rightToLeft = false;
};

struct InputFieldLine {
  int32_t firstCharacterIndex = 0;
  int32_t lastCharacterIndex = 0;  // inclusive; a line ended by a line feed ends with it
  float top = 0, bottom = 0;       // the line's band in label units, y up
};

struct InputFieldLayout {
  std::vector<InputFieldCharacter> characterInfo;
  std::vector<InputFieldLine> lineInfo;
  int32_t characterCount() const { return static_cast<int32_t>(characterInfo.size()); }
  int32_t lineCount() const { return static_cast<int32_t>(lineInfo.size()); }
  // Whether any caret runs right to left; without one every caret stands at its character's left.
  bool mixedDirections = false;
};

// Works out each character's caret direction from the characters' own text (paragraphs end
// at line breaks; whitespace ending a line takes its paragraph's direction, as it is drawn).
void ResolveCaretDirections(InputFieldLayout& layout);
// Where the caret before a character stands across: at its left edge left to right, at its
// right edge right to left; the closing character's at its line's end in its paragraph's
// direction.
float CaretX(const InputFieldLayout& layout, int32_t caretIndex);
// The caret index on a line whose caret stands nearest to `x`; on a tie the one before the
// character whose middle is nearer.
int32_t NearestCaretIndex(const InputFieldLayout& layout, int32_t line, float x);

// The model's own layout: with rich text on, a '<' ... '>' run without another '<' inside is
// mark-up and renders nothing; every other code point is one character; a zero-width space
// closes the list. Line n spans y from -n - 1 to -n.
InputFieldLayout BuildPlainLayout(std::u16string_view text, bool richText);

// The rich-text label's character and line tables in the model's terms. The label shows the
// text followed by a zero-width space, which becomes the closing character; a table without
// one gets one at the end of the last line.
InputFieldLayout LayoutFromTextInfo(const platform::TextInfo& info);

// What the field reaches beyond itself: sounds, bug reports and the log. The default goes to
// the home services; tests record.
class IInputFieldEnvironment {
 public:
  virtual ~IInputFieldEnvironment() = default;
  virtual void PlaySound(std::string_view sound) = 0;
  virtual void FileBugReport(const std::string& title, const std::string& description) = 0;
  virtual ILogger& logger() = 0;
};
IInputFieldEnvironment& DefaultInputFieldEnvironment();

class InputFieldModel {
 public:
  enum class ContentType : int32_t {
    Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
    Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
  };
  enum class InputType : int32_t { Standard = 0, AutoCorrect = 1, Password = 2 };
  enum class CharacterValidation : int32_t {
    None = 0, Digit = 1, Integer = 2, Decimal = 3, Alphanumeric = 4, Name = 5, Regex = 6,
    EmailAddress = 7, CustomValidator = 8
  };
  enum class LineType : int32_t { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class EditState : int32_t { Continue = 0, Finish = 1 };

  // (text, character index, added character) -> the character to add, 0 to refuse it.
  using OnValidateInput = std::function<char32_t(const std::string& text, int32_t charIndex, char32_t addedChar)>;
  using LayoutProvider = std::function<InputFieldLayout(std::u16string_view rawText, bool richText)>;

  struct KeyEvent {
    platform::input::KeyCode key = platform::input::KeyCode::None;
    char32_t character = 0;
    platform::KeyModifiers modifiers;
  };

  // A pointer hit on the label: the character under (or nearest to) the pointer and the side.
  struct Hit {
    int32_t character = 0;
    bool rightSide = false;
  };

  static constexpr std::string_view ErrorSound = Sounds::ERROR;
  static constexpr std::string_view BackspaceErrorTitle = "FWK_InputField Backspace Error 1";

  InputFieldModel();
  virtual ~InputFieldModel();
  InputFieldModel(const InputFieldModel&) = delete;
  InputFieldModel& operator=(const InputFieldModel&) = delete;

  // ---- events ----
  platform::Event<const std::string&> onValueChanged;
  platform::Event<const std::string&> onEndEdit;
  platform::Event<const std::string&> onSubmit;
  platform::Event<const std::string&> onSelect;
  platform::Event<const std::string&> onDeselect;
  // (text, anchor, focus) while there is a selection, at each redraw of a focused field.
  platform::Event<const std::string&, int32_t, int32_t> onTextSelection;
  // Once when the selection ends or is released.
  platform::Event<const std::string&, int32_t, int32_t> onEndTextSelection;
  platform::Event<platform::IScreenKeyboard::Status> onTouchScreenKeyboardStatusChanged;
  // Raised when the field refuses or cuts input; owners play the error sound.
  platform::Event<> OnPlayErrorSound;
  // Consulted in order for every typed character; each sees the previous one's result, and a
  // 0 refuses the character. When empty, the character validation applies instead.
  std::vector<OnValidateInput> onValidateInput;

  // ---- settings ----
  int32_t characterLimit = 0;  // in code units; 0: none
  int32_t lineLimit = 0;       // 0: none
  bool readOnly = false;
  bool richText = true;
  bool isRichTextEditingAllowed = false;
  bool onFocusSelectAll = true;
  bool resetOnDeActivation = true;
  bool restoreOriginalTextOnEscape = true;
  char32_t asteriskChar = U'*';
  platform::IScreenKeyboard::Type keyboardType = platform::IScreenKeyboard::Type::Default;
  std::string regexValue;              // for CharacterValidation::Regex
  OnValidateInput inputValidator;      // for CharacterValidation::CustomValidator
  int32_t pageLineCount = 0;           // lines per page move; 0: the whole text

  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type);
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType type);
  InputType inputType() const { return inputType_; }
  void SetInputType(InputType type);
  CharacterValidation characterValidation() const { return characterValidation_; }
  void SetCharacterValidation(CharacterValidation validation);
  bool multiLine() const { return lineType_ != LineType::SingleLine; }
  bool IsPasswordField() const;

  // ---- mention and selection fields ----
  std::string selectedText;
  std::string fullText;
  int32_t startPos = 0;
  int32_t endPos = 0;
  int32_t length = 0;
  int32_t countOfOpeningTags = 0;
  int32_t countOfClosingTags = 0;
  int32_t countOfSelectionOpeningTags = 0;
  int32_t countOfSelectionClosingTags = 0;
  std::vector<MentionItem> mentions;
  IMentionPanelSeam* mentionPanel = nullptr;  // none for a plain text box; its owner outlives the field
  std::string TextBeforeLatestKeypress;
  bool allowUpAndDownNavigation = true;
  bool allowSubmit = true;
  bool RejectEnterKeyForMentions = false;

  // ---- text ----
  std::string text() const;
  const std::u16string& textUtf16() const { return text_; }
  // Both go through the text-setting rule; SetText notifies onValueChanged.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);

  // ---- positions ----
  int32_t caretPosition() const;  // caret index of the focus
  void SetCaretPosition(int32_t caretIndex);
  int32_t stringPosition() const { return focus_; }
  void SetStringPosition(int32_t position);
  int32_t selectionStringAnchorPosition() const { return anchor_; }
  void SetSelectionStringAnchorPosition(int32_t position);
  int32_t selectionStringFocusPosition() const { return focus_; }
  void SetSelectionStringFocusPosition(int32_t position);
  int32_t selectionAnchorPosition() const { return CaretIndexOf(anchor_); }
  int32_t selectionFocusPosition() const { return CaretIndexOf(focus_); }
  bool HasSelection() const { return anchor_ != focus_; }
  void SelectAll();
  void MoveTextStart(bool shift);
  void MoveTextEnd(bool shift);
  void MoveToStartOfLine(bool shift, bool ctrl);
  void MoveToEndOfLine(bool shift, bool ctrl);

  // ---- focus (the component defers activation to its late update) ----
  bool isFocused() const { return focused_; }
  bool IsReleased() const { return releaseSelection_; }
  bool wasCanceled() const { return wasCanceled_; }
  void Focus();
  void Unfocus(bool clearSelection);
  // Set by the end of an edit that was not a key (the touch keyboard closing): the selection
  // is released at the next unfocus, and a cancelled edit restores the text from before it.
  void MarkSelectionForRelease() { releaseSelection_ = true; }
  void MarkCanceled() { wasCanceled_ = true; }

  // ---- keys and typing ----
  EditState KeyPressed(const KeyEvent& event);
  // A key as the event processing handles it: the table, then on Finish the submit (unless
  // cancelled) and the end of editing, on Continue a redraw.
  void ProcessKey(const KeyEvent& event);
  // Committed text from the platform (typed characters, input-method results), one character
  // at a time through the same table as keys.
  void TypeText(std::string_view utf8);
  // The input method's pending composition; empty: none.
  void SetComposition(std::string_view utf8);
  const std::u16string& compositionString() const { return composition_; }

  // ---- deleting ----
  void Backspace();
  void DeleteKey();
  void Delete();
  void DeleteByStringPositions();
  void ProcessCut();

  // ---- clipboard ----
  void Copy();
  void Cut();
  void Paste();
  void InsertText(std::string_view value);

  // ---- mention spans ----
  void UpdateMentionsStats();
  bool IsPositionInMentionTag(int32_t position, int32_t& start, int32_t& end) const;
  void SelectMention(int32_t position);

  // ---- pointer ----
  void PointerPress(const Hit& hit, bool shift);
  // `hit` is the character under the pointer, `nearest` the one nearest to it (invisible ones
  // included); `underPointer` false when no character is under the pointer.
  void DoublePress(const Hit& hit, bool underPointer, int32_t nearest);
  void Drag(int32_t caretIndexUnderPointer);
  // One auto-scroll step while dragging outside the viewport, moved as Shift with an arrow.
  void AutoScrollStep(platform::input::KeyCode arrow);
  float AutoScrollInterval() const { return multiLine() ? 0.1f : 0.05f; }

  // ---- drawing ----
  // The label's text: the raw text (or its mask) with the composition at the caret.
  std::u16string DisplayText() const;
  bool ShowsPlaceholder() const { return text_.empty() && composition_.empty(); }
  const InputFieldLayout& layout() const { return layout_; }
  void SetLayoutProvider(LayoutProvider provider);
  void Redraw();
  // Redraws as if the label's text had changed (the spans are scanned again).
  void ForceLabelUpdate();

  void SetEnvironment(IInputFieldEnvironment* environment) { environment_ = environment; }
  IInputFieldEnvironment& environment() const { return environment_ ? *environment_ : DefaultInputFieldEnvironment(); }
  void SetScreenKeyboard(platform::IScreenKeyboard* keyboard) { keyboard_ = keyboard; }

 protected:
  // Hooks for the component: the text or positions changed (redraw the label, adjust the
  // viewport).
  virtual void OnModelRedrawn() {}
  // Asks the layout provider again (the label laid its text out anew); positions stay.
  void RefreshLayout() { Relayout(); }

 private:
  void SetTextInternal(std::u16string value, bool notify);
  void SendOnValueChanged();
  void RedrawAndNotify();
  void ReplaceRange(int32_t start, int32_t count, std::u16string_view replacement);
  int32_t Clamp(int32_t position) const;
  int32_t CaretIndexOf(int32_t position) const;
  // String position right after character caretIndex - 1 (the first character's own position
  // for 0); the start and the end of a character.
  int32_t AfterCharacter(int32_t caretIndex) const;
  int32_t CharacterStart(int32_t caretIndex) const;
  int32_t CharacterEnd(int32_t caretIndex) const;
  int32_t LineOf(int32_t caretIndex) const;
  void SetBoth(int32_t position);
  void SetFocusOrBoth(int32_t position, bool shift);
  void Relayout();

  // False when the key only collapsed a selection (that is never snapped to a mention).
  bool MoveLeft(bool shift, bool ctrl);
  bool MoveRight(bool shift, bool ctrl);
  void MoveVertical(bool up, bool shift, int32_t lines);
  void SnapAfterMove(platform::input::KeyCode key, bool shift);
  int32_t WordStartBefore(int32_t caretIndex) const;
  int32_t WordStartAfter(int32_t caretIndex) const;
  bool WordAt(int32_t caretIndex, int32_t& first, int32_t& last) const;
  bool SelectMentionAt(int32_t position);

  bool EscapeChecks(const KeyEvent& event);
  void CharacterPath(char32_t character, bool shift);
  void Append(char32_t character);
  void AppendString(std::u16string_view value);
  void Insert(char32_t character);
  char32_t Validate(char32_t character) const;
  bool BackspaceFails(int32_t start, int32_t count, bool topPath);
  void AfterDeletion();
  std::string Encode(const std::string& value) const;
  std::string Decode(const std::string& value) const;
  std::string SelectedSubstring() const;
  void PasteOrInsert(std::u16string value, bool insert);

  void OnTextSelection(const std::string& value, int32_t anchor, int32_t focus);
  void OnEndTextSelection(const std::string& value, int32_t anchor, int32_t focus);

  std::u16string text_;
  std::u16string composition_;
  std::u16string lastDisplay_;
  int32_t anchor_ = 0;
  int32_t focus_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  InputType inputType_ = InputType::Standard;
  CharacterValidation characterValidation_ = CharacterValidation::None;
  bool focused_ = false;
  bool releaseSelection_ = false;
  bool wasCanceled_ = false;
  bool selectAllMark_ = false;
  bool hadSelection_ = false;
  bool cuttingForLineLimit_ = false;
  int32_t notifyingRedraws_ = 0;  // redraws whose caller raises onValueChanged after them
  bool labelDirty_ = false;
  std::string originalText_;
  InputFieldLayout layout_;
  LayoutProvider layoutProvider_;
  IInputFieldEnvironment* environment_ = nullptr;
  platform::IScreenKeyboard* keyboard_ = nullptr;
  platform::Subscription selectionSubscription_;
  platform::Subscription endSelectionSubscription_;
};
