#include "client/ui/AnimatorStateController.h"

#include "platform/core/GameObject.h"

void AnimatorStateController::SetState(int state) {
  pending_ = state;
  if (isActiveAndEnabled()) Apply();
}

void AnimatorStateController::OnEnable() {
  if (pending_) Apply();
}

void AnimatorStateController::Apply() {
  platform::Animator* target = animator.Get();
  if (target == nullptr && gameObject()) target = gameObject()->GetComponent<platform::Animator>();
  if (target == nullptr || !pending_) return;
  target->SetInteger(StateName, *pending_);
  pending_.reset();
}
