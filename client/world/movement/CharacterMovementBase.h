#pragma once
// The common base of the movement strategies: position bookkeeping, running and facing, and
// the door check that opens house doors in the lobby.

#include "client/world/movement/ICharacterMovement.h"

class PetMovement;

class CharacterMovementBase : public ICharacterMovement {
 public:
  static constexpr float baseSpeed = 30.0f;

  ICharacterMovement* Init(HxmCharacter* character) override {
    hxmCharacter = character;
    return this;
  }
  bool IsPhysicsBased() override { return false; }
  bool IsFreeRoam() override { return false; }
  void ServerMove(platform::Vector3, bool, int) override {}
  void ServerTeleport(platform::Vector3, int) override {}
  void Teleport(platform::Vector3) override {}
  void Move(platform::Vector3, bool) override {}
  void Tick(float) override {}
  void AttachTo(platform::Transform*) override {}
  void Exit() override {}

  // Places the character, never below height 2.
  virtual void SetPosition(platform::Vector3 position);
  virtual void SetRunning(bool shouldRun, bool shouldFlipSprite);
  void FaceTheMiddle();
  // In the lobby: the house-door triggers around the character hear that it stands there.
  void DoorCheck();
  // Records where the character's figure is drawn from, for the depth sorting.
  void RecordSortingPosition();

  // The walk of the character's pet; none without a pet.
  PetMovement* GetPetMovement() const;
  void TellPetToFollow(float deltaTime);
  void TellPetToGoTo(platform::Vector3 target, float speed, float deltaTime);
  void WarpPetToCharacter();
  void WarpPetToPoint(platform::Vector3 point);
  void PetFaceTheMiddle();
  void PetStopRunning();

  HxmCharacter* hxmCharacter = nullptr;
  platform::Vector3 lastPosition{};
  platform::Vector3 currentPosition{};
};

