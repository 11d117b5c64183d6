#pragma once
// The movement of a character: every way of placing or moving one goes through it.

#include "platform/core/Math.h"

class HxmCharacter;
namespace platform {
class Transform;
}

class ICharacterMovement {
 public:
  virtual ~ICharacterMovement() = default;
  // Binds the movement to the character and places it for the current state.
  virtual ICharacterMovement* Init(HxmCharacter* hxmCharacter) = 0;
  // Drives the character's rigidbody, ticked every physics step.
  virtual bool IsPhysicsBased() = 0;
  // The local player moves the character freely.
  virtual bool IsFreeRoam() = 0;
  // A move of this character relayed by the server.
  virtual void ServerMove(platform::Vector3 remotePosition, bool keepMoving, int zoneId) = 0;
  // A placement sent by the server.
  virtual void ServerTeleport(platform::Vector3 remotePosition, int zoneId) = 0;
  virtual void Teleport(platform::Vector3 position) = 0;
  virtual void Move(platform::Vector3 position, bool keepMoving) = 0;
  virtual void Tick(float deltaTime) = 0;
  // Holds the character at a transform; none releases it.
  virtual void AttachTo(platform::Transform* transform) = 0;
  // The movement is being replaced.
  virtual void Exit() = 0;
};
