/*
 * Per-frame polling and pointer events drive these components, which keep small flags between
 * calls. The text-field guard compares the field's focus with its own flag and adds or removes its
 * input mask only when the two differ. Focus movement reads the keys pressed this frame, finds the
 * selected object in its list and steps to a neighbour. The click components record enter, exit,
 * press and release in their handlers, and their updates or click handlers read those flags to
 * decide what to raise.
 */
#include "client/ui/InputMasks.h"

#include "client/ui/FWK_InputField.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"

namespace {

using platform::input::KeyCode;

bool Down(KeyCode key) { return platform::input::CurrentInput().GetKeyDown(key); }
bool Held(KeyCode key) { return platform::input::CurrentInput().GetKey(key); }

}  // namespace

// ---- InputMaskController

void InputMaskController::Awake() { inputField = GetComponent<FWK_InputField>(); }

void InputMaskController::Update() {
  // A missing field counts as not typing, so a mask added for it is removed as well.
  const FWK_InputField* field = inputField.Get();
  const bool typing = field && field->isFocused();
  if (typing) {
    if (!isInputFieldFocused) {
      isInputFieldFocused = true;
      IInputMaskExtentions::AddInputMask(*this);
    }
  } else if (isInputFieldFocused) {
    // Cleared before the routine starts, because the routine reads it again at the end of the
    // frame to decide whether the mask goes.
    isInputFieldFocused = false;
    StartRoutine(RemoveMaskAtEndOfFrame());
  }
}

platform::Routine InputMaskController::RemoveMaskAtEndOfFrame() {
  co_await platform::EndOfFrame{};
  // Focused again within the same frame: the claim stays.
  if (!isInputFieldFocused) IInputMaskExtentions::RemoveInputMask(*this);
}

// ---- TabBehavior

void TabBehavior::Start() { system = platform::EventSystem::current(); }

platform::Selectable* TabBehavior::Neighbour(size_t from, int step) const {
  const size_t n = TabbableObjects.size();
  size_t j = from;
  for (size_t tries = 0; tries < n; ++tries) {
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n = 4
    // and j = 0, a step back gives (0 + 4 - 1) % 4 = 3. The nth try lands on the starting entry
    // again, so a sole active entry is its own neighbour.
    j = step > 0 ? (j + 1) % n : (j + n - 1) % n;
    platform::Selectable* entry = TabbableObjects[j].Get();
    if (!entry) return nullptr;
    if (entry->isActiveAndEnabled()) return entry;
  }
  return nullptr;
}

void TabBehavior::Update() {
  platform::EventSystem* events = system.Get();
  if (!events) return;
  platform::GameObject* selectedObject = events->currentSelectedGameObject();
  if (!selectedObject) return;

  const bool keysFree = !isMentionPanelOpen;
  const bool tab = keysFree && Down(KeyCode::Tab);
  const bool up = keysFree && allowUpDownArrows && Down(KeyCode::UpArrow);
  const bool down = keysFree && allowUpDownArrows && Down(KeyCode::DownArrow);
  const bool enter = keysFree && allowMoveNextOnEnter && (Down(KeyCode::KeypadEnter) || Down(KeyCode::Return));
  if (!tab && !up && !down && !enter) return;

  auto* current = selectedObject->GetComponent<platform::Selectable>();
  if (!current) return;
  size_t i = TabbableObjects.size();
  for (size_t k = 0; k < TabbableObjects.size(); ++k)
    if (TabbableObjects[k].Get() == current) {
      i = k;
      break;
    }
  // A selected object outside the list keeps the focus.
  if (i == TabbableObjects.size()) return;

  const bool shift = Held(KeyCode::LeftShift) || Held(KeyCode::RightShift);
  // When several keys go down in one frame, Tab wins, then Up; Down and Enter both step forward.
  // Shift reverses Tab alone.
  platform::Selectable* target = nullptr;
  if (tab)
    target = Neighbour(i, shift ? -1 : 1);
  else if (up)
    target = Neighbour(i, -1);
  else
    target = Neighbour(i, 1);
  if (!target) return;

  events->SetSelectedGameObject(target->gameObject());
  if (auto* field = dynamic_cast<FWK_InputField*>(target)) {
    field->ActivateInputField();
    if (moveToEndOfField) field->MoveTextEnd(false);
  }
}

// ---- RaiseEventIfClickedOutside

void RaiseEventIfClickedOutside::OnPointerEnter(platform::PointerEventData&) { MouseOnObject = true; }
void RaiseEventIfClickedOutside::OnPointerExit(platform::PointerEventData&) { MouseOnObject = false; }

void RaiseEventIfClickedOutside::Update() {
  if (platform::input::CurrentInput().GetMouseButtonDown(0) && !MouseOnObject) {
    // Called through a copy, so a handler that replaces onClickedOutside_ does not destroy the
    // function while it is running.
    const std::function<void()> handler = onClickedOutside_;
    handler();
  }
}

// ---- PlayClickSoundOnPointerClick

void PlayClickSoundOnPointerClick::OnPointerClick(platform::PointerEventData&) { PlaySound(kClickSound); }

// ---- ToggleCustomClick

void ToggleCustomClick::OnPointerClick(platform::PointerEventData& eventData) {
  platform::Toggle::OnPointerClick(eventData);
  OnToggleClicked.Raise(*this);
}

// ---- RightClickable

void RightClickable::OnPointerDown(platform::PointerEventData&) {
  timePressStarted = platform::Time::time();
  isPointerDown = true;
  longPress = false;
}

void RightClickable::OnPointerUp(platform::PointerEventData&) { isPointerDown = false; }
void RightClickable::OnPointerExit(platform::PointerEventData&) { isPointerDown = false; }

void RightClickable::Update() {
  if (isPointerDown && !longPress && platform::Time::time() - timePressStarted > durationThreshold) {
    // Set before firing, so one press raises the long press once however long it is held. With the
    // default threshold, a press at 10.0 s fires in the first update after 10.75 s.
    longPress = true;
    Fire(onRightClick_);
  }
}

void RightClickable::OnPointerClick(platform::PointerEventData& eventData) {
  switch (eventData.button) {
    case platform::PointerButton::Right: Fire(onRightClick_); break;
    case platform::PointerButton::Left:
      // A press that already fired as a right click must not also count as a left click when
      // released.
      if (!longPress) Fire(onLeftClick_);
      break;
    case platform::PointerButton::Middle: break;
  }
  longPress = false;
}
