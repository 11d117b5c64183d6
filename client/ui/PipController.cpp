/*
 * Walks the row from its last pip downwards and sets the animators, passing over missing images
 * and animators.
 */
#include "client/ui/PipController.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"

void PipController::SetCurrentPips(int32_t current) {
  // A negative count would otherwise take the index below zero.
  if (current < 0) current = 0;
  for (int32_t i = static_cast<int32_t>(pips.size()) - 1; i >= current; --i) {
    platform::Image* pip = pips[static_cast<size_t>(i)].Get();
    if (pip == nullptr) continue;
    if (auto* animator = pip->gameObject()->GetComponent<platform::Animator>()) animator->SetInteger("State", 0);
  }
}
