/*
 * Gives the movement strategies their shared tools for placing and turning a character, opening
 * lobby doors and steering its pet. SetPosition keeps the last two positions, and SetRunning reads
 * the direction from them, so a strategy places the character first and then sets it running. The
 * pet methods look the pet up anew at each call and do nothing when there is none. Init must have
 * bound a character before the other methods that move or turn it are used.
 */
#include "client/world/movement/CharacterMovementBase.h"

#include <algorithm>

#include "client/game/CameraService.h"
#include "client/world/houses/Houses.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/pets/PetMovement.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "foundation/extensions/PhysicsQueries.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"

void CharacterMovementBase::SetPosition(platform::Vector3 position) {
  // Saved first, since the difference of the two positions tells the direction of the step.
  lastPosition = currentPosition;
  // A target at height 0.5 is raised to 2, and the raised value is the one remembered.
  position.y = std::max(position.y, 2.0f);
  hxmCharacter->transform()->SetPosition(position);
  currentPosition = position;
}

void CharacterMovementBase::SetRunning(bool shouldRun, bool shouldFlipSprite) {
  hxmCharacter->running = shouldRun;
  if (shouldRun && shouldFlipSprite) {
    const float dx = currentPosition.x - lastPosition.x;
    // A step with no change in x keeps the old facing. From x 5 to x 3 dx is -2, so SetFacing gets
    // true.
    if (dx != 0) hxmCharacter->SetFacing(dx < 0);
  }
}

// The middle is x 0: a character at positive x gets true, as if it walked towards lower x.
void CharacterMovementBase::FaceTheMiddle() { hxmCharacter->SetFacing(hxmCharacter->transform()->position().x > 0); }


void CharacterMovementBase::DoorCheck() {
  if (!town::IsLobbyPhase()) return;
  const platform::Camera* camera = Town().Camera().mainCamera.Get();
  // Searches the layers the main camera draws, or all layers while there is no camera.
  const int32_t mask = camera ? static_cast<int32_t>(camera->cullingMask()) : PhysicsUtils::AllLayers;
  PhysicsUtils::OverlapSphere(hxmCharacter->collisionCenter(), HxmCharacter::collisionRadius, mask,
                              [&](int count, const auto& colliders) {
                                for (int i = 0; i < count; ++i) {
                                  auto* c = dynamic_cast<platform::Collider*>(colliders[static_cast<size_t>(i)]);
                                  // Solid colliders are passed over; a door answers through its
                                  // trigger volume.
                                  if (!c || !c->isTrigger) continue;
                                  if (auto* door = c->GetComponent<HouseSpotDoorOpenTrigger>()) door->OnCharacterInside(*hxmCharacter);
                                }
                              });
}

void CharacterMovementBase::RecordSortingPosition() {
  if (auto* sprite = hxmCharacter->GetComponent<CharacterSpriteMaterial>()) sprite->RecordSortingPosition();
}

PetMovement* CharacterMovementBase::GetPetMovement() const {
  CastWorld* world = CastWorld::Current();
  Pet* pet = world && hxmCharacter ? world->GetPetAtPosition(hxmCharacter->position()) : nullptr;
  // The walk component is added to the pet the first time it is asked for, so this lookup can
  // change the pet's object.
  return pet ? pet->gameObject()->GetOrAddComponent<PetMovement>() : nullptr;
}

void CharacterMovementBase::TellPetToFollow(float deltaTime) {
  if (PetMovement* pet = GetPetMovement()) pet->FollowCharacter(hxmCharacter, deltaTime);
}

// A pet sent somewhere walks the whole way, however far behind it is.
void CharacterMovementBase::TellPetToGoTo(platform::Vector3 target, float speed, float deltaTime) {
  if (PetMovement* pet = GetPetMovement()) pet->FollowPosition(target, false, speed, deltaTime);
}

void CharacterMovementBase::WarpPetToCharacter() {
  if (PetMovement* pet = GetPetMovement()) pet->WarpToCharacter(hxmCharacter);
}

void CharacterMovementBase::WarpPetToPoint(platform::Vector3 point) {
  if (PetMovement* pet = GetPetMovement()) pet->WarpToPoint(point);
}

void CharacterMovementBase::PetFaceTheMiddle() {
  if (PetMovement* pet = GetPetMovement()) pet->FaceTheMiddle();
}

void CharacterMovementBase::PetStopRunning() {
  if (PetMovement* pet = GetPetMovement()) pet->StopRunning();
}
