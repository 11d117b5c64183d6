#include "client/ui/FWK_InputField.h"

#include <algorithm>
#include <cmath>

#include "client/shell/HomeLogging.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "platform/core/Engine.h"
#include "platform/text/Utf.h"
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

void FWK_InputField::ActivateInputField() { activatePending_ = true; }

void FWK_InputField::LateUpdate() {
  if (!activatePending_) return;
  activatePending_ = false;
  Focus();
  platform::CurrentTextInputHost().StartTextInput(CaretRect());
}

void FWK_InputField::DeactivateInputField(bool clearSelection) {
  activatePending_ = false;
  if (!isFocused()) return;
  dragging_ = false;
  Unfocus(clearSelection);
  platform::CurrentTextInputHost().StopTextInput();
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
  if (isFocused()) platform::CurrentTextInputHost().SetTextInputRect(CaretRect());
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
  if (on) list.AddRect(CaretRect(), caretColor, nullptr, noTexture, viewport, 1);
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
  if (eventData.button == platform::PointerButton::Left && !isFocused()) ActivateInputField();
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
  Selectable::OnDeselect(eventData);
  DeactivateInputField();
  onDeselect.Raise(text());
}

void FWK_InputField::OnSubmit(platform::BaseEventData&) {
  if (!isFocused()) ActivateInputField();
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
