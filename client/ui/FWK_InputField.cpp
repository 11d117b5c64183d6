/*
 * Turns pointer, key, text and screen-keyboard input into edits of a text model, and keeps the
 * label, the scroll position and the drawn caret or selection in step with them. Toolkit callbacks
 * are packed into one event type and handed to OnInputEvent, which stamps the time and calls the
 * model. Asking for activation only sets a flag; the next late update takes the focus, and later
 * ones poll the screen keyboard. The model's redraw hook writes the label, refreshes the layout
 * and scrolls the caret into view, after which the late update rebuilds the highlight quads.
 * Positions pass between layout space and view space through one pair of conversions, which must
 * stay exact inverses.
 */
#include "client/ui/FWK_InputField.h"

#include <algorithm>
#include <cmath>

#include "client/shell/HomeLogging.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/game/GameInterfaceService.h"
#include "platform/core/Engine.h"
#include "platform/text/Utf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

// Sounds, reports and lines go to the home services of the moment.
class HomeInputFieldEnvironment final : public IInputFieldEnvironment {
 public:
  void PlaySound(std::string_view sound) override { Service::Home().AudioService().PlaySound(sound, false, 1, 1); }
  void FileBugReport(const std::string& title, const std::string& description) override {
    Homewise::FileBugReport(title, description);
  }
  // The logger is looked up on each call, so one installed later is picked up; until then lines go
  // to the member NullLogger, and callers get a valid reference either way.
  ILogger& logger() override {
    if (ILogger* log = Service::Home().LoggingService().logger) return *log;
    return fallback_;
  }

 private:
  NullLogger fallback_;
};

}  // namespace

// Built on the first call and then shared by every caller for the rest of the program.
IInputFieldEnvironment& DefaultInputFieldEnvironment() {
  static HomeInputFieldEnvironment environment;
  return environment;
}

FWK_InputField::FWK_InputField() {
  // The choice between label and plain layout is made on each call, so a label attached after
  // construction is used from the next layout on.
  SetLayoutProvider([this](std::u16string_view rawText, bool rich) {
    return UsesLabel() ? LabelLayout(rawText) : BuildPlainLayout(rawText, rich);
  });
}
FWK_InputField::~FWK_InputField() = default;

void FWK_InputField::Debug(const std::string& line) const { environment().logger().LogVerbose("FWK_InputField: " + line); }

bool FWK_InputField::CanActivate() const {
  // A field built without a scene object (a bare model in a test) is active by itself.
  const bool active = !gameObject() || isActiveAndEnabled();
  // With a scene object the toolkit's IsInteractable decides; a bare model has only its own
  // interactable flag to go by.
  const bool canInteract = gameObject() ? IsInteractable() : interactable();
  if (active && canInteract) return true;
  Debug(std::string("activation refused (label ") + (textComponent ? "set" : "missing") + ", font present, active " +
        (active ? "yes" : "no") + ", interactable " + (canInteract ? "yes" : "no") + ")");
  return false;
}

// Takes no focus itself: it checks that the field may be activated and leaves a flag that
// LateFocusAndKeyboard consumes. Several requests before the next late update therefore end in one
// activation.
void FWK_InputField::ActivateInputField() {
  Debug("activation attempted");
  if (!CanActivate()) return;
  // A keyboard the user closed while the field kept the focus comes back with the text.
  if (isFocused() && touchKeyboard_ && !touchKeyboard_->visible()) {
    // This has to happen here, because the late update calls FocusNow only for a field without
    // focus, and a focused one would otherwise get no keyboard.
    touchKeyboard_->Open(text(), keyboardType, multiLine(), IsPasswordField(), shouldHideMobileInput);
  }
  activatePending_ = true;
  Debug("activation requested for the next late update");
}

// Makes the field the selected object, opens one source of text and then focuses the model. If
// selecting the object leads to OnSelect, that asks for activation again; the next late update
// then finds the field focused and merely clears the flag.
void FWK_InputField::FocusNow() {
  if (gameObject()) {
    if (platform::EventSystem* system = platform::EventSystem::current();
        system && system->currentSelectedGameObject() != gameObject())
      system->SetSelectedGameObject(gameObject());
  }
  platform::IScreenKeyboard& screenKeyboard = platform::CurrentScreenKeyboard();
  // Screen keyboard and text input host exclude each other. With a screen keyboard supported but
  // shouldHideSoftKeyboard set, neither is started and the field is focused all the same.
  if (screenKeyboard.IsSupported()) {
    if (!shouldHideSoftKeyboard) {
      screenKeyboard.Open(text(), keyboardType, multiLine(), IsPasswordField(), shouldHideMobileInput);
      touchKeyboard_ = &screenKeyboard;
      SetScreenKeyboard(touchKeyboard_);  // edits while it is up reach its text
    }
  } else {
    platform::CurrentTextInputHost().StartTextInput(CaretScreenRect());
    // Remembered so that DeactivateInputField stops text input only when this field started it.
    textInputStarted_ = true;
  }
  Focus();
  Debug("focused");
}

// The order matters: the layout is brought up to date first, then focus and keyboard text may
// change the caret, and the highlight is built last from the result, so it shows in the same
// frame.
void FWK_InputField::LateUpdate() {
  FollowLabelLayout();
  LateFocusAndKeyboard();
  UpdateHighlight(static_cast<float>(platform::Time::unscaledTime()));
}

// One pass does one thing: an activation ends the pass, so a keyboard opened by FocusNow is first
// polled in the next late update.
void FWK_InputField::LateFocusAndKeyboard() {
  if (activatePending_) {
    activatePending_ = false;
    Debug("late update: activation");
    if (!isFocused()) FocusNow();
    return;
  }
  if (!isFocused()) return;
  if (touchKeyboard_) {
    // A keyboard found closed at the start of the pass goes through KeyboardClosed, which takes
    // its last text and reports the status.
    if (!touchKeyboard_->visible()) {
      KeyboardClosed(*touchKeyboard_);
      return;
    }
    TakeKeyboardText(*touchKeyboard_);
    // Taking the text runs validators and may raise the error sound event, and such handlers can
    // release the keyboard, so the pointer is tested again before use.
    if (touchKeyboard_ && !touchKeyboard_->visible()) {
      if (touchKeyboard_->status() == platform::IScreenKeyboard::Status::Canceled) MarkCanceled();
      DeselectFromLateUpdate();
    }
    return;
  }
  // On a phone a focused field whose keyboard is gone (or never came) ends its edit.
  if (platform::CurrentScreenKeyboard().IsSupported() && !shouldHideSoftKeyboard) DeselectFromLateUpdate();
}

// Returns the keyboard's text with only the changed middle part validated. From "cat" to "cart"
// the common prefix is "ca" and the common suffix "t", so just the "r" is checked. The field
// itself is not changed.
std::string FWK_InputField::CheckKeyboardText(const std::string& incoming) const {
  const std::u32string before = [&] {
    std::u32string out;
    const std::string current = text();
    for (size_t i = 0; i < current.size();) out.push_back(platform::text::DecodeUtf8(current, i));
    return out;
  }();
  // Both texts are compared as whole code points, so the prefix or suffix cannot end inside a
  // multi-byte character.
  std::u32string after;
  for (size_t i = 0; i < incoming.size();) after.push_back(platform::text::DecodeUtf8(incoming, i));
  // Only the part the keyboard changed is checked: what stayed was checked when it came in.
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  // The suffix may not overlap the prefix in either text. From "aa" to "aaa" the prefix takes both
  // old letters, which leaves no suffix, and the third "a" is checked as new.
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  std::string result;
  for (size_t i = 0; i < prefix; ++i) platform::text::AppendUtf8(result, after[i]);
  for (size_t i = prefix; i < after.size() - suffix; ++i) {
    char32_t c = after[i];
    // Null and delete characters are dropped before any validator sees them.
    if (c == 0 || c == 127) continue;
    if (mentionPanel && (c == U'<' || c == U'>')) continue;
    // The validators form a chain: each gets the character the one before it returned, along with
    // the text accepted so far and its length in UTF-16 units as the position. A returned 0 drops
    // the character and ends the chain.
    for (const OnValidateInput& validate : onValidateInput) {
      if (c == 0) break;
      if (validate) c = validate(result, static_cast<int32_t>(platform::text::Utf16Length(result)), c);
    }
    if (c != 0) platform::text::AppendUtf8(result, c);
  }
  for (size_t i = after.size() - suffix; i < after.size(); ++i) platform::text::AppendUtf8(result, after[i]);
  // The limit counts UTF-16 units and applies to the whole text, so an insertion into a full field
  // pushes characters off the end: with a limit of 5, an "x" put before "hello" leaves "xhell".
  // Zero or less means no limit.
  if (characterLimit > 0) result = platform::text::CutUtf16(result, static_cast<size_t>(characterLimit));
  return result;
}

// Called once per late update while the keyboard is up. Unchanged text returns at once, so the
// keyboard's selection is taken over only together with a change of text.
void FWK_InputField::TakeKeyboardText(platform::IScreenKeyboard& keyboard) {
  const std::string incoming = keyboard.text();
  if (incoming == text()) return;
  if (readOnly) {
    // A read-only field undoes the edit by writing its own text back to the keyboard.
    keyboard.SetText(text());
    return;
  }
  const std::string checked = CheckKeyboardText(incoming);
  if (checked != incoming) {
    // The corrected text goes back to the keyboard; otherwise the next poll would meet the same
    // rejected characters and raise the error sound again on every frame.
    keyboard.SetText(checked);
    OnPlayErrorSound.Raise();
  }
  SetText(checked);
  const platform::IScreenKeyboard::Selection selection = keyboard.selection();
  // The positions refer to the new text, so they are set after SetText. The keyboard gives a start
  // and a length: start 3 and length 2 put the anchor at 3 and the focus at 5.
  SetSelectionStringAnchorPosition(selection.start);
  SetSelectionStringFocusPosition(selection.start + selection.length);
  Redraw();
}

// Takes the last text first, so that the submit handlers get the final version, then reports how
// the keyboard was closed, and ends the edit whatever the status.
void FWK_InputField::KeyboardClosed(platform::IScreenKeyboard& keyboard) {
  using Status = platform::IScreenKeyboard::Status;
  if (!readOnly) {
    // Kept before the text is replaced, so it holds the text as it was before the keyboard's last
    // change.
    TextBeforeLatestKeypress = text();
    const std::string incoming = keyboard.text();
    // The text is checked as in TakeKeyboardText, but nothing is written back and no error sound
    // is raised, since the keyboard is already closed.
    if (incoming != text()) SetText(CheckKeyboardText(incoming));
  }
  const Status status = keyboard.status();
  switch (status) {
    case Status::Done:
      // The selection is marked before the handlers run, for Done and Canceled alike; LostFocus
      // leaves it unmarked and only raises the status event.
      MarkSelectionForRelease();
      onTouchScreenKeyboardStatusChanged.Raise(status);
      Debug("submit");
      onSubmit.Raise(text());
      break;
    case Status::Canceled:
      MarkSelectionForRelease();
      MarkCanceled();
      onTouchScreenKeyboardStatusChanged.Raise(status);
      break;
    case Status::LostFocus:
      onTouchScreenKeyboardStatusChanged.Raise(status);
      break;
    case Status::Visible:
      break;
  }
  DeselectFromLateUpdate();
}

// Goes through OnDeselect instead of deactivating directly, so an open mention list keeps the
// field focused here too and the deselect event is raised as for any other loss of selection.
void FWK_InputField::DeselectFromLateUpdate() {
  Debug("late update: deselect");
  platform::BaseEventData eventData(platform::EventSystem::current());
  OnDeselect(eventData);
}

// Does nothing without a keyboard, so it can be called repeatedly. Both this field's pointer and
// the one given to the model are cleared, so later edits no longer reach the closed keyboard.
void FWK_InputField::ReleaseKeyboard() {
  if (!touchKeyboard_) return;
  touchKeyboard_->Close();
  touchKeyboard_ = nullptr;
  SetScreenKeyboard(nullptr);
}

// Without a game interface no list counts as open, and OnDeselect then goes ahead.
bool FWK_InputField::AnyMentionListOpen() const {
  if (!gameInterface) return false;
  return gameInterface->IsChatMentionsListOpen.Get() || gameInterface->IsLastWillMentionsListOpen.Get() ||
         gameInterface->IsDeathNoteMentionsListOpen.Get() || gameInterface->IsNotepadMentionsListOpen.Get();
}

void FWK_InputField::DeactivateInputField(bool clearSelection) {
  // Cleared before the focus test, so an activation asked for earlier in the frame is cancelled
  // even though the field has not taken the focus yet.
  activatePending_ = false;
  if (!isFocused()) return;
  Debug("deactivated");
  dragging_ = false;
  ReleaseKeyboard();
  Unfocus(clearSelection);
  if (textInputStarted_) {
    platform::CurrentTextInputHost().StopTextInput();
    textInputStarted_ = false;
  }
}

// Needs a label on a canvas and a caret that Draw has handled at least once. When something is
// missing it logs an error and returns a default position, which a caller cannot tell from a real
// one by its value.
platform::Vector2 FWK_InputField::GetCursorScreenPosition() const {
  platform::Canvas* canvas = textComponent ? textComponent->canvas() : nullptr;
  if (!canvas) {
    environment().logger().LogError("FWK_InputField::GetCursorScreenPosition has null m_TextComponent.canvas");
    return {};
  }
  const platform::Camera* camera =
      canvas->renderMode() == platform::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
  // Where the caret stands now, not where it was last drawn: text typed since the last frame
  // (the keystroke that opens the mention menu) has already moved it.
  const platform::UiRect caret = caretDrawn_ ? CaretRect() : platform::UiRect{};
  platform::Vector2 screen;
  // An overlay canvas is converted without a camera, while any other render mode needs the
  // canvas's world camera.
  if ((canvas->renderMode() != platform::RenderMode::ScreenSpaceOverlay && !camera) || !caretDrawn_ ||
      !textComponent->LocalPointToScreen({caret.x, caret.y}, camera, screen)) {
    environment().logger().LogError("FWK_InputField::GetCursorScreenPosition has null m_CachedInputRenderer or m_CursorVerts");
    return {};
  }
  return screen;
}

// Converts two opposite corners and spans the rectangle between them, so a scaled label gives a
// scaled caret. Without a label or canvas, or when a conversion fails, the rectangle is returned
// in view space.
platform::UiRect FWK_InputField::CaretScreenRect() const {
  const platform::UiRect local = CaretRect();
  platform::Vector2 low, high;
  if (textComponent && textComponent->canvas() &&
      textComponent->LocalPointToScreen({local.x, local.y}, nullptr, low) &&
      textComponent->LocalPointToScreen({local.xMax(), local.yMax()}, nullptr, high))
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  return local;
}

void FWK_InputField::OnInputEvent(const platform::UiInputEvent& event, float now) {
  using Kind = platform::UiInputEvent::Kind;
  // OnModelRedrawn has no time argument and restarts the blink from this value, so it must be set
  // before the model is called.
  lastNow_ = now;
  switch (event.kind) {
    case Kind::KeyDown:
      if (!isFocused()) return;
      ProcessKey({event.key, event.character, event.modifiers});
      break;
    case Kind::TextInput:
      if (isFocused()) TypeText(event.text);
      break;
    case Kind::Composition:
      if (isFocused()) SetComposition(event.text);
      break;
    case Kind::PointerDown: {
      if (event.button != platform::PointerButton::Left) return;
      // A focused field with an activation still pending is treated as unfocused, so the
      // select-all test below applies to that press as well.
      const bool focused = isFocused() && !activatePending_;
      if (!focused) ActivateInputField();
      dragging_ = true;
      dragPoint_ = event.position;
      nextAutoScroll_ = now;
      // A press that focuses a select-all field leaves the caret to the activation.
      if (!focused && onFocusSelectAll) return;
      bool underPointer = false;
      int32_t nearest = 0;
      const Hit hit = HitAt(event.position, underPointer, nearest);
      // Setting the time back to -1000 after a double press makes the next one single again. With
      // a delay of 0.5, presses at 10.0, 10.2 and 10.4 count as single, double and single.
      if (now - lastPressTime_ <= doublePressDelay) {
        DoublePress(hit, underPointer, nearest);
        lastPressTime_ = -1000;
      } else {
        // Only the single press uses the direction-aware caret hit; the double press above works
        // with the character hit itself.
        PointerPress(CaretHitAt(event.position, hit), event.modifiers.shift);
        lastPressTime_ = now;
      }
      break;
    }
    case Kind::PointerMove:
      if (!dragging_ || !isFocused()) return;
      // The point is stored also when it lies outside the view: Tick reads it to scroll on while
      // the pointer rests there, and only points inside the view extend the selection directly.
      dragPoint_ = event.position;
      if (VisibleRect().Contains(event.position)) {
        bool underPointer = false;
        int32_t nearest = 0;
        HitAt(event.position, underPointer, nearest);
        Drag(nearest);
      }
      break;
    case Kind::PointerUp:
      dragging_ = false;
      break;
    case Kind::Scroll:
      if (multiLine()) {
        const int32_t lines = static_cast<int32_t>(std::lround(event.scrollDelta.y * scrollSensitivity));
        firstVisibleLine_ = std::clamp(firstVisibleLine_ - lines, 0, std::max(0, layout().lineCount() - 1));
        ApplyScroll();
      }
      break;
    default:
      break;
  }
  // The host is told where the caret stands after the event, since typing, dragging or scrolling
  // may have moved it.
  if (isFocused() && textInputStarted_) platform::CurrentTextInputHost().SetTextInputRect(CaretScreenRect());
}

// Auto-scroll for a drag held outside the view: one arrow step, then a wait of AutoScrollInterval
// before the next. It needs regular calls, because a resting pointer sends no events.
void FWK_InputField::Tick(float now) {
  lastNow_ = now;
  const platform::UiRect view = VisibleRect();
  if (!dragging_ || !isFocused() || view.Contains(dragPoint_) || now < nextAutoScroll_) return;
  using platform::input::KeyCode;
  KeyCode arrow;
  if (multiLine()) {
    // Above and below are tested before the sides, so in a multi-line field a pointer beyond a
    // corner scrolls by lines.
    if (dragPoint_.y >= view.yMax()) arrow = KeyCode::UpArrow;
    else if (dragPoint_.y < view.yMin()) arrow = KeyCode::DownArrow;
    else arrow = dragPoint_.x < view.xMin() ? KeyCode::LeftArrow : KeyCode::RightArrow;
  } else {
    arrow = dragPoint_.x < view.xMin() ? KeyCode::LeftArrow : KeyCode::RightArrow;
  }
  AutoScrollStep(arrow);
  nextAutoScroll_ = now + AutoScrollInterval();
}

// Gives two answers for one point: the returned hit, for placing the caret, and the nearest
// character by its middle, for dragging. An empty layout returns a default hit with nearest 0 and
// underPointer false.
FWK_InputField::Hit FWK_InputField::HitAt(platform::Vector2 point, bool& underPointer, int32_t& nearest) const {
  const InputFieldLayout& l = layout();
  underPointer = false;
  nearest = 0;
  if (l.characterInfo.empty() || l.lineInfo.empty()) return {};
  const platform::Vector2 p = ViewToLayout(point);
  // The line whose band holds the point; above the first line the first, below the last the last.
  int32_t lineIndex = l.lineCount() - 1;
  for (int32_t i = 0; i < l.lineCount(); ++i)
    if (p.y >= l.lineInfo[static_cast<size_t>(i)].bottom) {
      lineIndex = i;
      break;
    }
  const InputFieldLine& line = l.lineInfo[static_cast<size_t>(lineIndex)];
  const float x = p.x;
  Hit hit;
  float bestDistance = 1e30f;
  nearest = std::clamp(line.firstCharacterIndex, 0, l.characterCount() - 1);
  for (int32_t i = line.firstCharacterIndex; i <= line.lastCharacterIndex && i < l.characterCount(); ++i) {
    const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(i)];
    const float mid = (c.left + c.right) / 2;
    const float distance = std::abs(mid - x);
    if (distance < bestDistance) bestDistance = distance, nearest = i;
    // The layout's last character stands for the end of the text, so a point on it is not counted
    // as being on a character and is resolved by the nearest one below.
    if (x >= c.left && x < c.right && i < l.characterCount() - 1) {
      underPointer = true;
      hit.character = i;
      // For a character from 2 to 3 the middle is 2.5, so a press at 2.7 is on the right side and
      // one at 2.3 on the left.
      hit.rightSide = x >= mid;
    }
  }
  if (!underPointer) {
    hit.character = nearest;
    const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(nearest)];
    hit.rightSide = x >= (c.left + c.right) / 2;
  }
  return hit;
}

FWK_InputField::Hit FWK_InputField::CaretHitAt(platform::Vector2 point, const Hit& hit) const {
  const InputFieldLayout& l = layout();
  if (!l.mixedDirections || l.characterInfo.empty()) return hit;
  // With right-to-left runs the halves of a character no longer say which caret is nearer:
  // the caret index whose caret stands nearest the point.
  const int32_t character = std::clamp(hit.character, 0, l.characterCount() - 1);
  // The first value is now a caret index and not a character under the pointer, and the side is
  // false so that it adds no further step.
  return {NearestCaretIndex(l, l.characterInfo[static_cast<size_t>(character)].lineNumber, ViewToLayout(point).x), false};
}

void FWK_InputField::SetGlobalFontAsset(std::string_view font) {
  if (textComponent) textComponent->SetFont(font);
  if (placeholder) placeholder->SetFont(font);
  ForceLabelUpdate();
}

void FWK_InputField::SetGlobalPointSize(float size) {
  pointSize = size;
  if (textComponent) textComponent->SetFontSize(size);
  if (placeholder) placeholder->SetFontSize(size);
  ForceLabelUpdate();
}

// ---- geometry ------------------------------------------------------------------------------
//
// The model's layout is in layout space: the label's local space with a label, else one unit
// per character with line n from y -n - 1 to -n. Pointer positions and quads are in view
// space: the label's local space with a label (scrolling moves the label itself, so the two
// spaces stay one), else the viewport's, where the layout is scrolled by hand.

bool FWK_InputField::LabelRect(platform::UiRect& rect) const {
  // On failure the rectangle is left untouched, and the callers put the viewport in its place.
  platform::RectTransform* transform = textComponent ? textComponent->rectTransform() : nullptr;
  if (!transform) return false;
  rect = transform->rect();
  return true;
}

float FWK_InputField::ScrollY() const {
  const InputFieldLayout& l = layout();
  if (l.lineInfo.empty()) return 0;
  const int32_t first = std::clamp(firstVisibleLine_, 0, l.lineCount() - 1);
  return l.lineInfo.front().top - l.lineInfo[static_cast<size_t>(first)].top;
}

platform::Vector2 FWK_InputField::LayoutToView(platform::Vector2 p) const {
  if (UsesLabel()) return p;
  return {p.x + viewport.x - scrollX_, p.y + viewport.yMax() + ScrollY()};
}

// Must undo LayoutToView term by term, or presses land beside the characters drawn.
platform::Vector2 FWK_InputField::ViewToLayout(platform::Vector2 p) const {
  if (UsesLabel()) return p;
  return {p.x - viewport.x + scrollX_, p.y - viewport.yMax() - ScrollY()};
}

platform::UiRect FWK_InputField::VisibleRect() const {
  platform::UiRect rect;
  if (!LabelRect(rect)) rect = viewport;
  // The label moved left and up by the scroll; what shows of it moved the other way.
  if (UsesLabel()) rect.x += scrollX_, rect.y -= ScrollY();
  return rect;
}

platform::UiRect FWK_InputField::CaretRect() const {
  const InputFieldLayout& l = layout();
  // One pixel a unit of width on a label; a tenth of a character without one.
  const float width = (UsesLabel() ? 1.0f : 0.1f) * static_cast<float>(caretWidth);
  // With no characters laid out there is no line to measure, so the caret is one unit high at the
  // top left of the view.
  if (l.characterInfo.empty() || l.lineInfo.empty()) {
    const platform::UiRect view = VisibleRect();
    return {view.x, view.yMax() - 1, width, 1};
  }
  // The clamp puts a caret at or past the end of the text on the layout's closing character, whose
  // line then gives the height.
  const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(std::clamp(caretPosition(), 0, l.characterCount() - 1))];
  const InputFieldLine& line = l.lineInfo[static_cast<size_t>(std::clamp(c.lineNumber, 0, l.lineCount() - 1))];
  const platform::Vector2 low = LayoutToView({CaretX(l, caretPosition()), line.bottom});
  return {low.x, low.y, width, line.top - line.bottom};
}

// Scrolls no further than needed to bring the caret into view and leaves the position alone when
// it already is.
void FWK_InputField::AdjustViewport() {
  const InputFieldLayout& l = layout();
  if (l.characterInfo.empty() || l.lineInfo.empty()) return;
  const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(std::clamp(caretPosition(), 0, l.characterCount() - 1))];
  platform::UiRect shown;
  const bool hasRect = LabelRect(shown);
  if (!hasRect) shown = viewport;
  // Where the unscrolled view starts in layout space.
  const float left = hasRect ? shown.x : 0;
  const float top = hasRect ? shown.yMax() : 0;
  if (!multiLine()) {
    // The whole caret stays in view, not only its left edge.
    const float caret = CaretRect().width;
    const float x = CaretX(l, caretPosition());
    // With a view 10 wide, left at 0 and a caret 0.1 wide at 12, the scroll becomes 2.1; moving
    // the caret back to 1 then lowers it to 1. The left edge is handled last, so it wins in a view
    // narrower than the caret.
    if (x + caret - left - scrollX_ > shown.width) scrollX_ = x + caret - left - shown.width;
    if (x - left < scrollX_) scrollX_ = std::max(0.0f, x - left);
  } else {
    const int32_t caretLine = std::clamp(c.lineNumber, 0, l.lineCount() - 1);
    // A caret above the view becomes the first visible line at once. Downwards, each step changes
    // what ScrollY returns, and the 0.01 margin keeps rounding from costing an extra line.
    if (caretLine < firstVisibleLine_) firstVisibleLine_ = caretLine;
    // Scrolls down a line at a time until the caret's line ends inside the view.
    while (firstVisibleLine_ < caretLine &&
           l.lineInfo[static_cast<size_t>(caretLine)].bottom + ScrollY() < top - shown.height - 0.01f)
      ++firstVisibleLine_;
  }
  ApplyScroll();
}

// Moves the label by the difference from the scroll applied last, so its own placement is kept:
// from 3 to 5 it shifts 2 to the left. Without a label LayoutToView applies the scroll instead.
void FWK_InputField::ApplyScroll() {
  platform::RectTransform* transform = textComponent ? textComponent->rectTransform() : nullptr;
  if (!transform) return;
  const platform::Vector2 scroll{scrollX_, ScrollY()};
  if (scroll.x == appliedScroll_.x && scroll.y == appliedScroll_.y) return;
  platform::Vector2 at = transform->anchoredPosition();
  at.x -= scroll.x - appliedScroll_.x;
  at.y += scroll.y - appliedScroll_.y;
  transform->SetAnchoredPosition(at);
  appliedScroll_ = scroll;
}

// Lays the text out through the label and maps the result back to raw positions, because the model
// counts in raw text while the label may show a mask or a composition. Call it only with a label
// set.
InputFieldLayout FWK_InputField::LabelLayout(std::u16string_view rawText) {
  const std::u16string shown = DisplayText();
  textComponent->SetText(platform::text::Utf16ToUtf8(shown) + "\u200B");
  const platform::TextInfo& info = textComponent->textInfo();
  // Records which layout the model is built on; FollowLabelLayout and OnModelRedrawn compare
  // against it to notice a newer one.
  labelLayoutSeen_ = textComponent->layoutCache().layoutCount();
  InputFieldLayout laid = LayoutFromTextInfo(info);
  if (shown == rawText) return laid;

  // The label shows more or other than the raw text (a mask, a pending composition): keep the
  // characters that stand for raw ones, at the raw positions.
  std::vector<std::pair<int32_t, int32_t>> rawCharacters;  // start, length in code units
  for (size_t i = 0; i < rawText.size();) {
    // A surrogate pair counts as one character of length 2: a letter, a pair and a letter give
    // starts 0, 1 and 3 with lengths 1, 2 and 1.
    const bool pair = i + 1 < rawText.size() && rawText[i] >= 0xD800 && rawText[i] < 0xDC00 && rawText[i + 1] >= 0xDC00 &&
                      rawText[i + 1] < 0xE000;
    rawCharacters.emplace_back(static_cast<int32_t>(i), pair ? 2 : 1);
    i += pair ? 2 : 1;
  }
  const bool masked = IsPasswordField();
  size_t prefix = 0;
  while (prefix < shown.size() && prefix < rawText.size() && shown[prefix] == rawText[prefix]) ++prefix;
  // The composition is taken to be the surplus after the common prefix. For raw "abcd" shown as
  // "abXYcd" the prefix is 2 and the surplus 2, so X and Y are left out and "c" moves from index 4
  // back to 2.
  const auto inserted = static_cast<int32_t>(shown.size() > rawText.size() ? shown.size() - rawText.size() : 0);
  InputFieldLayout out;
  out.mixedDirections = laid.mixedDirections;
  size_t maskIndex = 0;
  const int32_t closing = laid.characterCount() - 1;
  for (int32_t i = 0; i < laid.characterCount(); ++i) {
    InputFieldCharacter c = laid.characterInfo[static_cast<size_t>(i)];
    if (i == closing) {
      // The added zero-width space stands for the end of the raw text and has no length of its
      // own.
      c.index = static_cast<int32_t>(rawText.size()), c.length = 0;
    } else if (masked) {
      // Mask characters are matched to raw ones in order, and any beyond the raw text are left
      // out.
      if (maskIndex >= rawCharacters.size()) continue;
      c.index = rawCharacters[maskIndex].first, c.length = rawCharacters[maskIndex].second;
      ++maskIndex;
    } else {
      const auto at = static_cast<int32_t>(prefix);
      if (c.index >= at && c.index < at + inserted) continue;  // the composition's own characters
      if (c.index >= at + inserted) c.index -= inserted;
    }
    out.characterInfo.push_back(c);
  }
  // Lines again over the characters kept, with the bands they had.
  for (int32_t i = 0; i < out.characterCount(); ++i) {
    const int32_t number = out.characterInfo[static_cast<size_t>(i)].lineNumber;
    if (i > 0 && out.characterInfo[static_cast<size_t>(i - 1)].lineNumber == number) {
      out.lineInfo.back().lastCharacterIndex = i;
      continue;
    }
    // The band 0 to -1 remains only for a line number the label's layout does not have.
    InputFieldLine line{i, i, 0, -1};
    if (number >= 0 && number < laid.lineCount()) {
      line.top = laid.lineInfo[static_cast<size_t>(number)].top;
      line.bottom = laid.lineInfo[static_cast<size_t>(number)].bottom;
    }
    out.lineInfo.push_back(line);
  }
  // Line numbers follow the lines kept.
  for (size_t line = 0; line < out.lineInfo.size(); ++line)
    for (int32_t i = out.lineInfo[line].firstCharacterIndex; i <= out.lineInfo[line].lastCharacterIndex; ++i)
      out.characterInfo[static_cast<size_t>(i)].lineNumber = static_cast<int32_t>(line);
  return out;
}

void FWK_InputField::FollowLabelLayout() {
  if (!textComponent) return;
  (void)textComponent->textInfo();
  // An equal count means the model already uses the label's latest layout, which keeps the
  // per-frame call cheap.
  if (textComponent->layoutCache().layoutCount() == labelLayoutSeen_) return;
  RefreshLayout();
  AdjustViewport();
}

// Brings everything shown up to date after a change in the model: label text first, then the
// layout made from it, and the scroll last, because it needs the caret's new position.
void FWK_InputField::OnModelRedrawn() {
  // The closing zero-width space gives the caret a character to stand before at the end.
  if (textComponent) textComponent->SetText(platform::text::Utf16ToUtf8(DisplayText()) + "\u200B");
  if (placeholder) placeholder->SetEnabled(ShowsPlaceholder());
  // A composition that moved, or a label laid out again, gives the label new positions.
  if (textComponent) {
    (void)textComponent->textInfo();
    if (textComponent->layoutCache().layoutCount() != labelLayoutSeen_) RefreshLayout();
  }
  AdjustViewport();
  // The caret shows at once after every edit or move, then blinks.
  blinkStart_ = lastNow_;
}

// Produces either selection quads or a caret, not both, and nothing without focus. It changes no
// text or scroll, only the note that the caret has been drawn.
void FWK_InputField::Draw(platform::DrawList& list, float now) const {
  if (!isFocused()) return;
  const InputFieldLayout& l = layout();
  if (l.characterInfo.empty() || l.lineInfo.empty()) return;
  const platform::UiRect noTexture{0, 0, 1, 1};
  const platform::UiRect view = VisibleRect();
  // Quads are cut to the view, so a scrolled-off part of a selection draws nothing.
  auto add = [&](const platform::UiRect& rect, platform::Color color, uint64_t key) {
    const platform::UiRect cut = platform::UiRect::Intersect(rect, view);
    if (cut.width <= 0 || cut.height <= 0) return;
    list.AddRect(cut, color, nullptr, noTexture, view, key);
  };
  if (HasSelection()) {
    const int32_t from = std::min(selectionAnchorPosition(), selectionFocusPosition());
    const int32_t to = std::max(selectionAnchorPosition(), selectionFocusPosition());
    // The end is exclusive: a selection from 2 to 5 paints characters 2, 3 and 4, each as tall as
    // its line.
    for (int32_t i = from; i < to && i < l.characterCount(); ++i) {
      const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(i)];
      const InputFieldLine& line = l.lineInfo[static_cast<size_t>(std::clamp(c.lineNumber, 0, l.lineCount() - 1))];
      const platform::Vector2 low = LayoutToView({c.left, line.bottom});
      add({low.x, low.y, c.right - c.left, line.top - line.bottom}, selectionColor, 0);
    }
    return;
  }
  const float period = caretBlinkRate > 0 ? 1.0f / caretBlinkRate : 0;
  // A rate of 2 gives a period of 0.5 seconds with the caret shown during the first 0.25. A rate
  // of zero or less keeps it lit.
  const bool on = period <= 0 || std::fmod(std::max(0.0f, now - blinkStart_), period) < period / 2;
  // Set also in the dark half of the blink, because GetCursorScreenPosition needs to know that the
  // caret has a place, not that it is visible right now.
  caretDrawn_ = true;
  if (on) add(CaretRect(), caretColor, 1);
}

// Rebuilds the quads on each late update but marks the graphic for a new mesh only when they
// differ. Losing the focus gives an empty list, which removes the old caret or selection.
void FWK_InputField::UpdateHighlight(float now) {
  if (!caretGraphic) return;
  // The graphic shares the label's local space by having the label's rect.
  if (textComponent) {
    platform::RectTransform* from = textComponent->rectTransform();
    platform::RectTransform* to = caretGraphic->rectTransform();
    if (from && to && from != to) {
      // Copied every time, since ApplyScroll moves the label and the highlight must move with it.
      to->SetAnchorMin(from->anchorMin());
      to->SetAnchorMax(from->anchorMax());
      to->SetPivot(from->pivot());
      to->SetSizeDelta(from->sizeDelta());
      to->SetAnchoredPosition(from->anchoredPosition());
    }
  }
  platform::DrawList next;
  Draw(next, now);
  // Compares corner positions and colours only, which is what changes when the caret blinks or
  // moves or a selection grows.
  const auto same = [](const platform::DrawList& a, const platform::DrawList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      for (int v = 0; v < 4; ++v) {
        const platform::UiVertex& x = a.quads()[i].vertices[v];
        const platform::UiVertex& y = b.quads()[i].vertices[v];
        if (x.x != y.x || x.y != y.y || x.rgba != y.rgba) return false;
      }
    return true;
  };
  if (same(next, highlight_)) return;
  highlight_ = std::move(next);
  caretGraphic->SetVerticesDirty();
}

// Copies the quads stored by UpdateHighlight, already in the label's space. A field that is gone
// leaves the mesh empty.
void InputFieldCaretGraphic::OnPopulateMesh(platform::UiMesh& mesh) {
  mesh.Clear();
  const FWK_InputField* owner = field.Get();
  if (!owner) return;
  for (const platform::DrawQuad& quad : owner->highlight().quads()) {
    platform::DrawQuad local = quad;
    // Draw has already cut each quad to the view, so the clip is not needed again.
    local.clip = {};
    local.sortKey = 0;
    mesh.AddQuad(local);
  }
}

// ---- the toolkit's events ------------------------------------------------------------------

namespace {
// Real time, as in LateUpdate, so blinking and double presses also work while the game's time
// scale is 0. Event times and late-update times must come from the same clock.
float Now() { return static_cast<float>(platform::Time::unscaledTime()); }
}  // namespace

// Brings a screen point into the label's local space, the view space that HitAt and VisibleRect
// expect. Without a label, or when the conversion fails, the point passes through unchanged.
platform::Vector2 FWK_InputField::FieldPoint(platform::Vector2 screen) const {
  platform::Vector2 local;
  if (textComponent && textComponent->ScreenPointToLocal(screen, nullptr, local)) return local;
  return screen;
}

void FWK_InputField::Forward(platform::UiInputEvent::Kind kind, const platform::PointerEventData& eventData) {
  platform::UiInputEvent e;
  e.kind = kind;
  e.position = FieldPoint(eventData.position);
  e.button = eventData.button;
  e.pointerId = eventData.pointerId;
  e.scrollDelta = eventData.scrollDelta;
  OnInputEvent(e, Now());
}

void FWK_InputField::OnPointerDown(platform::PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  Forward(platform::UiInputEvent::Kind::PointerDown, eventData);
}

// The press has already gone through OnInputEvent; a completed left click asks for activation
// again, which does no harm when the request is still pending.
void FWK_InputField::OnPointerClick(platform::PointerEventData& eventData) {
  if (eventData.button != platform::PointerButton::Left) return;
  Debug("pointer click");
  if (mentionPanel && mentionPanel->isOpen()) {
    // With the candidate list open only a tap on the label counts: it closes the list.
    platform::GameObject* target = eventData.pointerCurrentRaycast.gameObject;
    // The test goes by the object's name, so a label object called anything but "Text" would no
    // longer close the list.
    if (!target || target->name() != "Text") return;
    mentionPanel->Close();
  }
  ActivateInputField();
}

// Empty because the drag state is already set up by the press in OnInputEvent.
void FWK_InputField::OnBeginDrag(platform::PointerEventData&) {}

void FWK_InputField::OnDrag(platform::PointerEventData& eventData) {
  Forward(platform::UiInputEvent::Kind::PointerMove, eventData);
}

void FWK_InputField::OnEndDrag(platform::PointerEventData& eventData) {
  Forward(platform::UiInputEvent::Kind::PointerUp, eventData);
}

void FWK_InputField::OnScroll(platform::PointerEventData& eventData) {
  Forward(platform::UiInputEvent::Kind::Scroll, eventData);
}

// Listeners hear of the selection before the field has the focus, which it takes in the next late
// update.
void FWK_InputField::OnSelect(platform::BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  onSelect.Raise(text());
  ActivateInputField();
}

void FWK_InputField::OnDeselect(platform::BaseEventData& eventData) {
  const bool listOpen = AnyMentionListOpen();
  Debug(std::string("deselect (mention list open: ") + (listOpen ? "yes" : "no") + ")");
  // Picking a candidate selects another element; the edit goes on.
  if (listOpen) return;
  // Runs before onDeselect is raised, so listeners find the field already without focus and the
  // keyboard released.
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
  onDeselect.Raise(text());
}

// Refuses when the field is inactive or not interactable. A submit on an unfocused field also asks
// for the focus, and the event is raised in both cases.
void FWK_InputField::OnSubmit(platform::BaseEventData&) {
  const bool active = !gameObject() || isActiveAndEnabled();
  if (!active || !(gameObject() ? IsInteractable() : interactable())) return;
  Debug("submit");
  if (!isFocused()) activatePending_ = true;
  onSubmit.Raise(text());
}

void FWK_InputField::OnUpdateSelected(platform::BaseEventData&) { Tick(Now()); }

// Key releases, and keys while unfocused, are left unused so that others can handle them; a
// handled press is marked as used.
void FWK_InputField::OnKey(platform::KeyEventData& eventData) {
  if (!eventData.down || !isFocused()) return;
  platform::UiInputEvent e;
  e.kind = platform::UiInputEvent::Kind::KeyDown;
  e.key = eventData.key, e.character = eventData.character, e.modifiers = eventData.modifiers;
  OnInputEvent(e, Now());
  eventData.Use();
}

// Committed text arrives here separately from key presses and is typed only while the field has
// the focus.
void FWK_InputField::OnTextInput(platform::TextEventData& eventData) {
  if (!isFocused()) return;
  platform::UiInputEvent e;
  e.kind = platform::UiInputEvent::Kind::TextInput, e.text = eventData.text;
  OnInputEvent(e, Now());
  eventData.Use();
}

// Passes on text still being composed; the model shows it as pending, and LabelLayout leaves its
// characters out of the raw positions.
void FWK_InputField::OnComposition(platform::TextEventData& eventData) {
  if (!isFocused()) return;
  platform::UiInputEvent e;
  e.kind = platform::UiInputEvent::Kind::Composition, e.text = eventData.text;
  e.compositionCursor = eventData.compositionCursor;
  OnInputEvent(e, Now());
  eventData.Use();
}
