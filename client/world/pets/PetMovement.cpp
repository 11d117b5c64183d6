/*
 * Moves a pet towards a point beside its owner and keeps its facing and running animation in step.
 * FollowCharacter derives the point and hands it to FollowPosition, which eases or jumps there.
 * Moves and warps end in Place, which keeps the transform and actualPosition equal; the next step
 * starts from actualPosition.
 */
#include "client/world/pets/PetMovement.h"

#include <cmath>

#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"

void PetMovement::Start() { actualPosition = transform()->position(); }

platform::Vector3 PetMovement::FollowPointOf(const HxmCharacter& character) const {
  // The offset is in world axes: an owner at (10, 0, 5) gives (4, 0, 4.5) unflipped and (16, 0,
  // 4.5) flipped.
  return character.transform()->position() + (character.IsFlipped() ? customFollowOffsetFlipped : customFollowOffsetStandard);
}

void PetMovement::WarpToCharacter(const HxmCharacter* character) {
  if (!character) return;
  targetPosition = FollowPointOf(*character);
  Place(targetPosition);
}

void PetMovement::WarpToPoint(platform::Vector3 point) {
  targetPosition = point;
  Place(point);
}

void PetMovement::FollowCharacter(const HxmCharacter* character, float deltaTime) {
  if (!character) {
    followVelocity = {};
    SetRunning(false);
    return;
  }
  FollowPosition(FollowPointOf(*character), true, followMaxSpeed, deltaTime);
}

void PetMovement::FollowPosition(platform::Vector3 target, bool allowTeleport, float speed, float deltaTime) {
  targetPosition = target;
  const platform::Vector3 diff = actualPosition - target;
  // Squared lengths avoid a root: 22 units away gives 484 and the pet walks, 23 gives 529 and it
  // jumps. The zeroed velocity also makes the jump end in the standing animation.
  if (allowTeleport && platform::Vector3::Dot(diff, diff) > kJumpDistanceSquared) {
    followPosition = target;
    followVelocity = {};
  } else {
    // SmoothDamp updates followVelocity, which must survive between calls for the easing to stay
    // smooth.
    followPosition = platform::SmoothDamp(actualPosition, target, followVelocity, followSmoothTime, speed, deltaTime);
  }
  if (platform::Vector3::Dot(followVelocity, followVelocity) > MOVING_THRESHOLD) {
    SetRunning(true);
    const platform::Camera* camera = Town().Camera().mainCamera.Get();
    const platform::Vector3 right = camera ? camera->transform()->right() : platform::Vector3::Right();
    // Measured before Place moves actualPosition. Within 0.1 units sideways the old facing stays,
    // so the pet does not flicker as it arrives.
    const float side = platform::Vector3::Dot(target - actualPosition, right);
    if (std::fabs(side) > SPRITE_FLIP_THRESHOLD) SetFacing(side >= 0);
  } else {
    SetRunning(false);
  }
  Place(followPosition);
}

void PetMovement::FaceTheMiddle() { SetFacing(actualPosition.x <= 0); }

void PetMovement::SetFacing(bool faceRight) { transform()->SetLocalScale(faceRight ? platform::Vector3{1, 1, 1} : platform::Vector3{-1, 1, 1}); }

void PetMovement::SetRunning(bool running) {
  isRunning = running;
  if (auto* animator = GetComponentInChildren<platform::Animator>()) animator->SetBool("isRunning", running);
}

void PetMovement::Place(platform::Vector3 point) {
  transform()->SetPosition(point);
  actualPosition = point;
}
