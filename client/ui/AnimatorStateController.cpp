/*
 * Passes a state on to the animator when it can, and otherwise marks it pending for Start or
 * OnEnable to send through SetState again.
 */
#include "client/ui/AnimatorStateController.h"

#include "platform/core/GameObject.h"

platform::Animator* AnimatorStateController::Target() const {
  // An assigned animator wins; the fallback is looked up on each call, so one added later is
  // found.
  if (platform::Animator* target = animator.Get()) return target;
  return gameObject() ? gameObject()->GetComponent<platform::Animator>() : nullptr;
}

void AnimatorStateController::SetState(int state) {
  currentState = state;
  platform::Animator* target = Target();
  if (!isActiveAndEnabled() || !target) {
    pendingValue = true;
    return;
  }
  pendingValue = false;
  target->SetInteger(StateName, state);
}

void AnimatorStateController::SetBool(const std::string& name, bool value) {
  // Unlike a state, a flag set while inactive is dropped and not applied later.
  if (!isActiveAndEnabled()) return;
  if (platform::Animator* target = Target()) target->SetBool(name, value);
}

void AnimatorStateController::TryPlay(const std::string& stateName) {
  if (!isActiveAndEnabled()) return;
  if (platform::Animator* target = Target()) target->Play(stateName);
}

void AnimatorStateController::Start() {
  started_ = true;
  platform::Animator* target = Target();
  if (target) target->keepAnimatorStateOnDisable = true;
  // A pending value wins over the animator's own, which is adopted only when nothing waits. If
  // there is still no animator, SetState leaves the value pending for the next enable.
  if (pendingValue) {
    SetState(currentState);
  } else if (target && target->HasParameter(StateName)) {
    currentState = target->GetInteger(StateName);
  }
}

void AnimatorStateController::OnEnable() {
  // Before the first start the start applies it (after the animator is set to keep its state).
  if (started_ && pendingValue) SetState(currentState);
}
