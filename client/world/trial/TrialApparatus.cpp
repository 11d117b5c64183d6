/*
 * Puts a defendant on the execution apparatus, lets them go and plays the execution, driving the
 * apparatus' animator and the character's own animation side by side. GoOnTrial stores the
 * character that the other two methods work on, so it has to come first; after RemoveFromTrial
 * there is nobody to hang until the next GoOnTrial.
 */
#include "client/world/trial/TrialApparatus.h"

#include "client/game/MapService.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "client/world/trial/TrialController.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"

namespace {

CharacterAnimationController* AnimationOf(HxmCharacter* character) {
  return character ? character->GetComponentInChildren<CharacterAnimationController>(true) : nullptr;
}

}  // namespace

void TrialApparatus::GoOnTrial(HxmCharacter* character) {
  character_ = character;
  if (animator) animator->SetBool("OnTrial", true);
  SetLayerRecursively(*gameObject(), Layers::OutsideLayer);
  // Without a character the apparatus is still set to "OnTrial" and moved to its layer; only the
  // character's part is skipped.
  if (!character) return;
  TrialController::TintCharacter(character, TrialController::kVisible);
  const DeathAnimation* anchor = GetComponent<DeathAnimation>();
  if (character->movement) character->movement->AttachTo(anchor ? anchor->characterAttachment.Get() : nullptr);
  character->transform()->SetLocalScale({1, 1, 1});
  if (CharacterAnimationController* animation = AnimationOf(character)) animation->GoOnTrial();
}

void TrialApparatus::RemoveFromTrial() {
  HxmCharacter* character = character_.Get();
  // A second call finds no character and does nothing.
  if (!character) return;
  if (character->movement) character->movement->Exit();
  character_ = nullptr;
}

void TrialApparatus::PlayDeathAnimation() {
  HxmCharacter* character = character_.Get();
  if (!animator) {
    platform::PlatformLog(platform::LogLevel::Warning, "PlayDeathAnimation had no animator");
    return;
  }
  if (!character) {
    platform::PlatformLog(platform::LogLevel::Warning, "PlayDeathAnimation had no character");
    return;
  }
  CharacterAnimationController* animation = AnimationOf(character);
  if (!animation) {
    platform::PlatformLog(platform::LogLevel::Warning, "PlayDeathAnimation character is missing a vital component");
    return;
  }
  // From the start each time: the object goes off and on again.
  platform::GameObject* object = animator->gameObject();
  object->SetActive(false);
  object->SetActive(true);
  // Both bools are set after the restart, not before it, so that the restart cannot drop them;
  // "OnTrial" is set again for the same reason.
  animator->SetBool("OnTrial", true);
  animator->SetBool("Hanging", true);
  animation->GetHung();
}
