#pragma once
// The one text box of the client. Without a mention list it is the plain field of dialogs,
// name entry and the agree box; with one (`mentionPanel`) it is the chat box and the note
// editors, and treats each mention's mark-up run as one unit. Its editing rules are the model's
// (InputFieldModel); this component feeds it the toolkit's input, keeps the label showing the
// text, scrolls the viewport to the caret and draws the caret and the selection.
//
// Keys and typed text: a back end sends a KeyDown for every key and the typed characters as
// TextInput; a KeyDown that carries a character is typed through the key table as well, so a
// back end sends each character one way only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/InputFieldModel.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInput.h"

class GameInterfaceService;
class FWK_InputField;

namespace platform {
class TextLabel;
}

// Draws a field's caret and selection as solid quads. It sits just before the field's label
// under the same parent (so under the text and clipped with it); the field keeps its rect
// equal to the label's, so both share one local space, and marks it dirty when what it shows
// changes (an edit, a move, the caret's blink).
class InputFieldCaretGraphic final : public platform::Graphic {
 public:
  platform::Ref<FWK_InputField> field;

 protected:
  void OnPopulateMesh(platform::UiMesh& mesh) override;
};

class FWK_InputField : public platform::Selectable,
                       public InputFieldModel,
                       public platform::IUpdateSelectedHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler,
                       public platform::IPointerClickHandler,
                       public platform::ISubmitHandler,
                       public platform::IScrollHandler,
                       public platform::IKeyHandler,
                       public platform::ITextInputHandler,
                       public platform::ICompositionHandler {
 public:
  using ContentType = InputFieldModel::ContentType;
  using InputType = InputFieldModel::InputType;
  using CharacterValidation = InputFieldModel::CharacterValidation;
  using LineType = InputFieldModel::LineType;
  using EditState = InputFieldModel::EditState;

  // Standard look.
  platform::Color caretColor{50.0f / 255, 50.0f / 255, 50.0f / 255, 1};
  platform::Color selectionColor{168.0f / 255, 206.0f / 255, 255.0f / 255, 192.0f / 255};
  float caretBlinkRate = 0.85f;
  int32_t caretWidth = 1;
  float pointSize = 14;
  float doublePressDelay = 0.5f;
  float scrollSensitivity = 1;

  // The label that shows the text and the one shown while it is empty; set by the template.
  // With a label the caret moves over the label's own glyph positions, and scrolling moves the
  // label inside its clipping parent; without one the model's one-unit-per-character layout
  // stands in (tests of the editing rules).
  platform::TextLabel* textComponent = nullptr;
  platform::TextLabel* placeholder = nullptr;
  // Draws the caret and the selection in the toolkit's frame; none: only Draw draws them.
  platform::Ref<InputFieldCaretGraphic> caretGraphic;
  // The visible part of the text in label units, for a field without a label with a rect;
  // a label with a rect shows its rect.
  platform::UiRect viewport{0, 0, 20, 1};

  // The in-game interface whose mention-list flags hold the focus while a candidate list is
  // open; none outside a game (then no flag is ever set).
  const GameInterfaceService* gameInterface = nullptr;
  // Keeps the phone's keyboard down while focused (a field with its own entry panel).
  bool shouldHideSoftKeyboard = false;
  bool shouldHideMobileInput = false;

  FWK_InputField();
  ~FWK_InputField() override;

  // Focus: takes effect at the next late update (the toolkit's selection settles first).
  void ActivateInputField();
  void DeactivateInputField(bool clearSelection = false);
  // Closes and forgets the touch keyboard the field opened, if any.
  void ReleaseKeyboard();
  platform::IScreenKeyboard* touchKeyboard() const { return touchKeyboard_; }
  // True while any text box's mention candidate list is open: deselects are ignored then.
  bool AnyMentionListOpen() const;
  // The first corner of the caret as last drawn, in screen pixels; (0, 0) with an error line
  // when the label, its canvas, the camera or a drawn caret is missing.
  platform::Vector2 GetCursorScreenPosition() const;

  // One event from the toolkit while the field is focused (keys, text, composition) or under
  // the pointer (press, drag, release). Pointer positions are in label units.
  void OnInputEvent(const platform::UiInputEvent& event, float now);
  // Per-frame: the drag auto-scroll steps, with `now` in seconds of the frame clock.
  void Tick(float now);

  // Font (by its registered name) and size of the label and the placeholder.
  void SetGlobalFontAsset(std::string_view font);
  void SetGlobalPointSize(float size);

  // The caret's rectangle in label units, for the input method's window and drawing.
  platform::UiRect CaretRect() const;
  // The horizontal scroll of a single-line field and the first shown line of a multi-line one.
  float scrollX() const { return scrollX_; }
  int32_t firstVisibleLine() const { return firstVisibleLine_; }
  // The part of the label in view, in label units.
  platform::UiRect VisibleRect() const;
  // Caret (when shown at `now`) and selection quads, in label units, clipped to the view.
  void Draw(platform::DrawList& list, float now) const;
  // The quads the caret graphic shows, as of the last late update.
  const platform::DrawList& highlight() const { return highlight_; }

  void LateUpdate() override;

  // The toolkit's events, on the frame clock's unscaled time. Pointer positions reach the model
  // in the label's local space when a label is set, else as they come.
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerClick(platform::PointerEventData& eventData) override;
  void OnBeginDrag(platform::PointerEventData& eventData) override;
  void OnDrag(platform::PointerEventData& eventData) override;
  void OnEndDrag(platform::PointerEventData& eventData) override;
  void OnScroll(platform::PointerEventData& eventData) override;
  void OnSelect(platform::BaseEventData& eventData) override;
  void OnDeselect(platform::BaseEventData& eventData) override;
  void OnSubmit(platform::BaseEventData& eventData) override;
  void OnUpdateSelected(platform::BaseEventData& eventData) override;
  void OnKey(platform::KeyEventData& eventData) override;
  void OnTextInput(platform::TextEventData& eventData) override;
  void OnComposition(platform::TextEventData& eventData) override;

 protected:
  void OnModelRedrawn() override;

 private:
  bool UsesLabel() const { return textComponent != nullptr; }
  // The label's rect, when the label has one.
  bool LabelRect(platform::UiRect& rect) const;
  // The label's layout of the shown text, in the model's positions of the raw text.
  InputFieldLayout LabelLayout(std::u16string_view rawText);
  // Lays out again when the label laid its text out anew (a new rect, font or size).
  void FollowLabelLayout();
  // Between the layout's space and the space pointer positions and quads are in.
  platform::Vector2 LayoutToView(platform::Vector2 p) const;
  platform::Vector2 ViewToLayout(platform::Vector2 p) const;
  float ScrollY() const;
  // Moves the label by the scroll not yet applied to it.
  void ApplyScroll();
  void UpdateHighlight(float now);
  Hit HitAt(platform::Vector2 point, bool& underPointer, int32_t& nearest) const;
  // The hit a press places the caret by: `hit` itself, or with right-to-left runs on the
  // line the character whose caret stands nearest the point.
  Hit CaretHitAt(platform::Vector2 point, const Hit& hit) const;
  platform::Vector2 FieldPoint(platform::Vector2 screen) const;
  void Forward(platform::UiInputEvent::Kind kind, const platform::PointerEventData& eventData);
  void AdjustViewport();
  bool CanActivate() const;
  // The late update's activation, touch keyboard and end-of-edit checks.
  void LateFocusAndKeyboard();
  void FocusNow();
  void DeselectFromLateUpdate();
  void TakeKeyboardText(platform::IScreenKeyboard& keyboard);
  void KeyboardClosed(platform::IScreenKeyboard& keyboard);
  // The touch keyboard's text through the field's own checks, relative to the current text.
  std::string CheckKeyboardText(const std::string& incoming) const;
  platform::UiRect CaretScreenRect() const;
  void Debug(const std::string& line) const;

  platform::IScreenKeyboard* touchKeyboard_ = nullptr;
  bool textInputStarted_ = false;
  mutable bool caretDrawn_ = false;

  bool activatePending_ = false;
  bool dragging_ = false;
  platform::Vector2 dragPoint_;
  float lastPressTime_ = -1000;
  float nextAutoScroll_ = 0;
  float blinkStart_ = 0;
  float lastNow_ = 0;
  float scrollX_ = 0;
  int32_t firstVisibleLine_ = 0;
  platform::Vector2 appliedScroll_;  // the scroll the label has been moved by
  uint32_t labelLayoutSeen_ = 0;     // the label's layout count the model's layout came from
  platform::DrawList highlight_;
};
