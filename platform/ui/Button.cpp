/*
 * Sends left clicks and submits through the same interactable check in Click; a successful submit
 * also shows a brief pressed look.
 */
#include "platform/ui/Button.h"

#include "platform/core/Engine.h"

namespace platform {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  Click();
}

void Button::OnSubmit(BaseEventData& eventData) {
  if (!Click()) return;
  eventData.Use();
  // Show the press for one fade, then settle back.
  if (!isActiveAndEnabled()) return;
  DoStateTransition(SelectionState::Pressed, false);
  // A second submit during the fade replaces the waiting routine, which would otherwise end the
  // new press early.
  if (submitLook_) StopRoutine(submitLook_);
  submitLook_ = StartRoutine(FinishSubmitLook());
}

Routine Button::FinishSubmitLook() {
  const double until = Time::unscaledTime() + colors().fadeDuration;
  co_await WaitUntil{[until] { return Time::unscaledTime() >= until; }};
  EvaluateAndTransition(false);
}

}  // namespace platform
