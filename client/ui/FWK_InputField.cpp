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
#include "platform/ui/TextLabel.h"

namespace {

// Sounds, reports and lines go to the home services of the moment.
class HomeInputFieldEnvironment final : public IInputFieldEnvironment {
 public:
  void PlaySound(std::string_view sound) override { Service::Home().AudioService().PlaySound(sound, false, 1, 1); }
  void FileBugReport(const std::string& title, const std::string& description) override {
    Homewise::FileBugReport(title, description);
  }
  ILogger& logger() override {
    if (ILogger* log = Service::Home().LoggingService().logger) return *log;
    return fallback_;
  }

 private:
  NullLogger fallback_;
};

}  // namespace

IInputFieldEnvironment& DefaultInputFieldEnvironment() {
  static HomeInputFieldEnvironment environment;
  return environment;
}

FWK_InputField::FWK_InputField() = default;
FWK_InputField::~FWK_InputField() = default;

void FWK_InputField::Debug(const std::string& line) const { environment().logger().LogVerbose("FWK_InputField: " + line); }

bool FWK_InputField::CanActivate() const {
  // A field built without a scene object (a bare model in a test) is active by itself.
  const bool active = !gameObject() || isActiveAndEnabled();
  const bool canInteract = gameObject() ? IsInteractable() : interactable();
  if (active && canInteract) return true;
  Debug(std::string("activation refused (label ") + (textComponent ? "set" : "missing") + ", font present, active " +
        (active ? "yes" : "no") + ", interactable " + (canInteract ? "yes" : "no") + ")");
  return false;
}

void FWK_InputField::ActivateInputField() {
  Debug("activation attempted");
  if (!CanActivate()) return;
  // A keyboard the user closed while the field kept the focus comes back with the text.
  if (isFocused() && touchKeyboard_ && !touchKeyboard_->visible()) {
    touchKeyboard_->Open(text(), keyboardType, multiLine(), IsPasswordField(), shouldHideMobileInput);
  }
  activatePending_ = true;
  Debug("activation requested for the next late update");
}

void FWK_InputField::FocusNow() {
  if (gameObject()) {
    if (platform::EventSystem* system = platform::EventSystem::current();
        system && system->currentSelectedGameObject() != gameObject())
      system->SetSelectedGameObject(gameObject());
  }
  platform::IScreenKeyboard& screenKeyboard = platform::CurrentScreenKeyboard();
  if (screenKeyboard.IsSupported()) {
    if (!shouldHideSoftKeyboard) {
      screenKeyboard.Open(text(), keyboardType, multiLine(), IsPasswordField(), shouldHideMobileInput);
      touchKeyboard_ = &screenKeyboard;
      SetScreenKeyboard(touchKeyboard_);  // edits while it is up reach its text
    }
  } else {
    platform::CurrentTextInputHost().StartTextInput(CaretScreenRect());
    textInputStarted_ = true;
  }
  Focus();
  Debug("focused");
}

void FWK_InputField::LateUpdate() {
  if (activatePending_) {
    activatePending_ = false;
    Debug("late update: activation");
    if (!isFocused()) FocusNow();
    return;
  }
  if (!isFocused()) return;
  if (touchKeyboard_) {
    if (!touchKeyboard_->visible()) {
      KeyboardClosed(*touchKeyboard_);
      return;
    }
    TakeKeyboardText(*touchKeyboard_);
    if (touchKeyboard_ && !touchKeyboard_->visible()) {
      if (touchKeyboard_->status() == platform::IScreenKeyboard::Status::Canceled) MarkCanceled();
      DeselectFromLateUpdate();
    }
    return;
  }
  // On a phone a focused field whose keyboard is gone (or never came) ends its edit.
  if (platform::CurrentScreenKeyboard().IsSupported() && !shouldHideSoftKeyboard) DeselectFromLateUpdate();
}

std::string FWK_InputField::CheckKeyboardText(const std::string& incoming) const {
  const std::u32string before = [&] {
    std::u32string out;
    const std::string current = text();
    for (size_t i = 0; i < current.size();) out.push_back(platform::text::DecodeUtf8(current, i));
    return out;
  }();
  std::u32string after;
  for (size_t i = 0; i < incoming.size();) after.push_back(platform::text::DecodeUtf8(incoming, i));
  // Only the part the keyboard changed is checked: what stayed was checked when it came in.
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
    ++suffix;
  std::string result;
  for (size_t i = 0; i < prefix; ++i) platform::text::AppendUtf8(result, after[i]);
  for (size_t i = prefix; i < after.size() - suffix; ++i) {
    char32_t c = after[i];
    if (c == 0 || c == 127) continue;
    if (mentionPanel && (c == U'<' || c == U'>')) continue;
    for (const OnValidateInput& validate : onValidateInput) {
      if (c == 0) break;
      if (validate) c = validate(result, static_cast<int32_t>(platform::text::Utf16Length(result)), c);
    }
    if (c != 0) platform::text::AppendUtf8(result, c);
  }
  for (size_t i = after.size() - suffix; i < after.size(); ++i) platform::text::AppendUtf8(result, after[i]);
  if (characterLimit > 0) result = platform::text::CutUtf16(result, static_cast<size_t>(characterLimit));
  return result;
}

void FWK_InputField::TakeKeyboardText(platform::IScreenKeyboard& keyboard) {
  const std::string incoming = keyboard.text();
  if (incoming == text()) return;
  if (readOnly) {
    keyboard.SetText(text());
    return;
  }
  const std::string checked = CheckKeyboardText(incoming);
  if (checked != incoming) {
    keyboard.SetText(checked);
    OnPlayErrorSound.Raise();
  }
  SetText(checked);
  const platform::IScreenKeyboard::Selection selection = keyboard.selection();
  SetSelectionStringAnchorPosition(selection.start);
  SetSelectionStringFocusPosition(selection.start + selection.length);
  Redraw();
}

void FWK_InputField::KeyboardClosed(platform::IScreenKeyboard& keyboard) {
  using Status = platform::IScreenKeyboard::Status;
  if (!readOnly) {
    TextBeforeLatestKeypress = text();
    const std::string incoming = keyboard.text();
    if (incoming != text()) SetText(CheckKeyboardText(incoming));
  }
  const Status status = keyboard.status();
  switch (status) {
    case Status::Done:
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

void FWK_InputField::DeselectFromLateUpdate() {
  Debug("late update: deselect");
  platform::BaseEventData eventData(platform::EventSystem::current());
  OnDeselect(eventData);
}

void FWK_InputField::ReleaseKeyboard() {
  if (!touchKeyboard_) return;
  touchKeyboard_->Close();
  touchKeyboard_ = nullptr;
  SetScreenKeyboard(nullptr);
}

bool FWK_InputField::AnyMentionListOpen() const {
  if (!gameInterface) return false;
  return gameInterface->IsChatMentionsListOpen.Get() || gameInterface->IsLastWillMentionsListOpen.Get() ||
         gameInterface->IsDeathNoteMentionsListOpen.Get() || gameInterface->IsNotepadMentionsListOpen.Get();
}

void FWK_InputField::DeactivateInputField(bool clearSelection) {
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

platform::Vector2 FWK_InputField::GetCursorScreenPosition() const {
  platform::Canvas* canvas = textComponent ? textComponent->canvas() : nullptr;
  if (!canvas) {
    environment().logger().LogError("FWK_InputField::GetCursorScreenPosition has null m_TextComponent.canvas");
    return {};
  }
  const platform::Camera* camera =
      canvas->renderMode() == platform::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera();
  platform::Vector2 screen;
  if ((canvas->renderMode() != platform::RenderMode::ScreenSpaceOverlay && !camera) || !caretDrawn_ ||
      !textComponent->LocalPointToScreen({lastCaret_.x, lastCaret_.y}, camera, screen)) {
    environment().logger().LogError("FWK_InputField::GetCursorScreenPosition has null m_CachedInputRenderer or m_CursorVerts");
    return {};
  }
  return screen;
}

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
      if (now - lastPressTime_ <= doublePressDelay) {
        DoublePress(hit, underPointer, nearest);
        lastPressTime_ = -1000;
      } else {
        PointerPress(hit, event.modifiers.shift);
        lastPressTime_ = now;
      }
      break;
    }
    case Kind::PointerMove:
      if (!dragging_ || !isFocused()) return;
      dragPoint_ = event.position;
      if (viewport.Contains(event.position)) {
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
      }
      break;
    default:
      break;
  }
  if (isFocused() && textInputStarted_) platform::CurrentTextInputHost().SetTextInputRect(CaretScreenRect());
}

void FWK_InputField::Tick(float now) {
  lastNow_ = now;
  if (!dragging_ || !isFocused() || viewport.Contains(dragPoint_) || now < nextAutoScroll_) return;
  using platform::input::KeyCode;
  KeyCode arrow;
  if (multiLine()) {
    if (dragPoint_.y >= viewport.yMax()) arrow = KeyCode::UpArrow;
    else if (dragPoint_.y < viewport.yMin()) arrow = KeyCode::DownArrow;
    else arrow = dragPoint_.x < viewport.xMin() ? KeyCode::LeftArrow : KeyCode::RightArrow;
  } else {
    arrow = dragPoint_.x < viewport.xMin() ? KeyCode::LeftArrow : KeyCode::RightArrow;
  }
  AutoScrollStep(arrow);
  nextAutoScroll_ = now + AutoScrollInterval();
}

FWK_InputField::Hit FWK_InputField::HitAt(platform::Vector2 point, bool& underPointer, int32_t& nearest) const {
  const InputFieldLayout& l = layout();
  underPointer = false;
  nearest = 0;
  if (l.characterInfo.empty() || l.lineInfo.empty()) return {};
  const float x = point.x - viewport.x + scrollX_;
  const int32_t row = static_cast<int32_t>(std::floor(viewport.yMax() - point.y));
  const int32_t lineIndex = std::clamp(firstVisibleLine_ + row, 0, l.lineCount() - 1);
  const InputFieldLine& line = l.lineInfo[static_cast<size_t>(lineIndex)];
  Hit hit;
  float bestDistance = 1e30f;
  for (int32_t i = line.firstCharacterIndex; i <= line.lastCharacterIndex && i < l.characterCount(); ++i) {
    const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(i)];
    const float mid = (c.left + c.right) / 2;
    const float distance = std::abs(mid - x);
    if (distance < bestDistance) bestDistance = distance, nearest = i;
    if (x >= c.left && x < c.right && i < l.characterCount() - 1) {
      underPointer = true;
      hit.character = i;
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

platform::UiRect FWK_InputField::CaretRect() const {
  const InputFieldLayout& l = layout();
  if (l.characterInfo.empty()) return {viewport.x, viewport.yMax() - 1, 0.1f * static_cast<float>(caretWidth), 1};
  const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(std::clamp(caretPosition(), 0, l.characterCount() - 1))];
  const float x = viewport.x + c.left - scrollX_;
  const float y = viewport.yMax() - static_cast<float>(c.lineNumber - firstVisibleLine_ + 1);
  return {x, y, 0.1f * static_cast<float>(caretWidth), 1};
}

void FWK_InputField::AdjustViewport() {
  const InputFieldLayout& l = layout();
  if (l.characterInfo.empty()) return;
  const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(std::clamp(caretPosition(), 0, l.characterCount() - 1))];
  if (!multiLine()) {
    if (c.left - scrollX_ > viewport.width) scrollX_ = c.left - viewport.width;
    if (c.left < scrollX_) scrollX_ = c.left;
    return;
  }
  const int32_t shown = std::max(1, static_cast<int32_t>(viewport.height));
  if (c.lineNumber < firstVisibleLine_) firstVisibleLine_ = c.lineNumber;
  if (c.lineNumber >= firstVisibleLine_ + shown) firstVisibleLine_ = c.lineNumber - shown + 1;
}

void FWK_InputField::OnModelRedrawn() {
  // The closing zero-width space gives the caret a character to stand before at the end.
  if (textComponent) textComponent->SetText(platform::text::Utf16ToUtf8(DisplayText()) + "\u200B");
  if (placeholder) placeholder->SetEnabled(ShowsPlaceholder());
  AdjustViewport();
  // The caret shows at once after every edit or move, then blinks.
  blinkStart_ = lastNow_;
}

void FWK_InputField::Draw(platform::DrawList& list, float now) const {
  if (!isFocused()) return;
  const InputFieldLayout& l = layout();
  if (l.characterInfo.empty()) return;
  const platform::UiRect noTexture{0, 0, 1, 1};
  if (HasSelection()) {
    const int32_t from = std::min(selectionAnchorPosition(), selectionFocusPosition());
    const int32_t to = std::max(selectionAnchorPosition(), selectionFocusPosition());
    for (int32_t i = from; i < to && i < l.characterCount(); ++i) {
      const InputFieldCharacter& c = l.characterInfo[static_cast<size_t>(i)];
      const float y = viewport.yMax() - static_cast<float>(c.lineNumber - firstVisibleLine_ + 1);
      list.AddRect({viewport.x + c.left - scrollX_, y, c.right - c.left, 1}, selectionColor, nullptr, noTexture, viewport, 0);
    }
    return;
  }
  const float period = caretBlinkRate > 0 ? 1.0f / caretBlinkRate : 0;
  const bool on = period <= 0 || std::fmod(std::max(0.0f, now - blinkStart_), period) < period / 2;
  lastCaret_ = CaretRect();
  caretDrawn_ = true;
  if (on) list.AddRect(lastCaret_, caretColor, nullptr, noTexture, viewport, 1);
}

// ---- the toolkit's events ------------------------------------------------------------------

namespace {
float Now() { return static_cast<float>(platform::Time::unscaledTime()); }
}  // namespace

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

void FWK_InputField::OnPointerClick(platform::PointerEventData& eventData) {
  if (eventData.button != platform::PointerButton::Left) return;
  Debug("pointer click");
  if (mentionPanel && mentionPanel->isOpen()) {
    // With the candidate list open only a tap on the label counts: it closes the list.
    platform::GameObject* target = eventData.pointerCurrentRaycast.gameObject;
    if (!target || target->name() != "Text") return;
    mentionPanel->Close();
  }
  ActivateInputField();
}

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
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
  onDeselect.Raise(text());
}

void FWK_InputField::OnSubmit(platform::BaseEventData&) {
  const bool active = !gameObject() || isActiveAndEnabled();
  if (!active || !(gameObject() ? IsInteractable() : interactable())) return;
  Debug("submit");
  if (!isFocused()) activatePending_ = true;
  onSubmit.Raise(text());
}

void FWK_InputField::OnUpdateSelected(platform::BaseEventData&) { Tick(Now()); }

void FWK_InputField::OnKey(platform::KeyEventData& eventData) {
  if (!eventData.down || !isFocused()) return;
  platform::UiInputEvent e;
  e.kind = platform::UiInputEvent::Kind::KeyDown;
  e.key = eventData.key, e.character = eventData.character, e.modifiers = eventData.modifiers;
  OnInputEvent(e, Now());
  eventData.Use();
}

void FWK_InputField::OnTextInput(platform::TextEventData& eventData) {
  if (!isFocused()) return;
  platform::UiInputEvent e;
  e.kind = platform::UiInputEvent::Kind::TextInput, e.text = eventData.text;
  OnInputEvent(e, Now());
  eventData.Use();
}

void FWK_InputField::OnComposition(platform::TextEventData& eventData) {
  if (!isFocused()) return;
  platform::UiInputEvent e;
  e.kind = platform::UiInputEvent::Kind::Composition, e.text = eventData.text;
  e.compositionCursor = eventData.compositionCursor;
  OnInputEvent(e, Now());
  eventData.Use();
}
