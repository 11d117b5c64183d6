/*
 * Answers for one figure from its transform and the store, and tracks the single interactable it
 * is using. Starting or cancelling an interaction updates the guid first and then has
 * CharacterMovement validate its delegate, so the validation sees the new state.
 */
#include "client/world/cast/HxmCharacter.h"

#include "client/world/TownServices.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/movement/CharacterMovement.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"

const AvatarState* HxmCharacter::avatar() const { return town::GetAvatarByGuid(guid, isGhost); }

platform::Vector3 HxmCharacter::collisionCenter() const { return transform()->position() + collisionOffset; }

bool HxmCharacter::IsFlipped() const { return transform()->localScale().x < 0; }

void HxmCharacter::SetFacing(bool left) {
  facingLeft = left;
  // The sprite material faces the whole figure by its scale; a figure without one flips its sprite.
  if (auto* material = GetComponent<CharacterSpriteMaterial>()) {
    material->SetFacing(!left);
  } else if (auto* sprite = GetComponentInChildren<platform::render::SpriteRenderer>()) {
    sprite->SetFlipX(left);
  }
}

ICharacterMovementSeam* HxmCharacter::characterMovement() { return GetComponent<CharacterMovement>(); }

void HxmCharacter::WarpToZone(int32_t zone) {
  if (zoning) zoning->WarpToZone(zone);
}

void HxmCharacter::InteractWith(int32_t interactableGuid, std::function<void(HxmCharacter&)> onStop) {
  // A repeated call for the interactable already in use changes nothing, and the first onStop
  // stays in place.
  if (interactableGuid == usingInteractableGuid) return;
  onStopInteracting = std::move(onStop);
  usingInteractableGuid = interactableGuid;
  Revalidate();
}

void HxmCharacter::CancelInteraction() {
  usingInteractableGuid = -1;
  // The callback is moved out and the member cleared before the call, so a callback that cancels
  // again cannot run itself twice, and one that starts a new interaction keeps its new onStop.
  auto callback = std::move(onStopInteracting);
  onStopInteracting = nullptr;
  if (callback) callback(*this);
  Revalidate();
}

void HxmCharacter::Revalidate() {
  if (auto* m = GetComponent<CharacterMovement>()) m->ValidateMovementDelegate();
}
