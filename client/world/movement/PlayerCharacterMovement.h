#pragma once
// The local player's own character: moved in the physics step from the input axes, or by
// touch-and-hold towards the pointer, at a fixed speed relative to the camera, through the
// character's rigidbody. Every step that moves it sends an unreliable MOVE; when it comes to
// rest one final MOVE with moving false settles the position.

#include "client/shell/input/InputLayer.h"
#include "client/world/movement/CharacterMovementBase.h"
#include "client/world/movement/LocalMoveInput.h"

namespace platform {
class Rigidbody;
}

class PlayerCharacterMovement final : public CharacterMovementBase, public IInputMask, private ILocalMover {
 public:
  static constexpr float SMALL_AMOUNT = 0.001f;

  ICharacterMovement* Init(HxmCharacter* character) override;
  bool IsPhysicsBased() override { return true; }
  bool IsFreeRoam() override { return true; }
  // The server's relay of our own moves: ignored.
  void ServerMove(platform::Vector3 p, bool keepMoving, int) override { Move(p, keepMoving); }
  void ServerTeleport(platform::Vector3 remotePosition, int zoneId) override;
  void Teleport(platform::Vector3 position) override;
  void Tick(float deltaTime) override;
  void Exit() override;
  void SetPosition(platform::Vector3 position) override;
  void SetVelocity(platform::Vector3 velocity) override;

  InputLayer GetBlockedLayersMask() const override { return static_cast<InputLayer>(0); }
  InputLayer GetInputLayer() const override { return static_cast<InputLayer>(1); }

  platform::Rigidbody* rigidbody = nullptr;
  LocalMoveState input;

 private:
  // ILocalMover.
  platform::Vector3 ObjectPosition() const override;
  platform::Vector3 RecordedPosition() const override { return currentPosition; }
  platform::Vector3& DriftOrigin() override { return lastPosition; }
  void SendMove(platform::Vector3 position, bool moving) override { SendSimulationMove(position, moving); }
  void FaceRight(bool right) override;
  void ShowRunning(bool running) override;
  void AfterMoveSent() override { DoorCheck(); }
};
