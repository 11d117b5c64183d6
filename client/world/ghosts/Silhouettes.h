#pragma once
// The ghosts of the dead as the other ghosts see them: the local player's own ghost, moved by
// input in the physics step and sending its MOVEs, and everyone else's, walked from the moves
// the server relays. A silhouette shows on the layer of its zone, never hidden.

#include <climits>
#include <cstdint>

#include "client/shell/input/InputLayer.h"
#include "client/world/movement/LocalMoveInput.h"
#include "client/world/movement/RelayedMoves.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "rules/roles/RoleEnums.h"

namespace platform {
class Animator;
class Rigidbody;
class Transform;
}  // namespace platform

// On the root of each silhouette figure: the role it shows.
class PlayerSilhouetteModel final : public platform::Component {
 public:
  Role role = Role::NONE;
};

class PlayerSilhouetteMovementBase : public platform::Component {
 public:
  static constexpr float baseSpeed = 30;

  int32_t guid = -1;
  platform::Vector3 currentPosition{};
  platform::Ref<platform::Animator> animator;
  platform::Vector3 startScale{};
  float flipMoveSqrThreshhold = 0.02f;
  // INT_MIN: no layer given yet.
  int silhouetLayer = INT_MIN;
  // What the animator shows, kept here too so a figure without animator still answers.
  bool isRunning = false;

  virtual void Init(int32_t guid);
  virtual void ServerMove(platform::Vector3 position, bool keepMoving, int zoneId) = 0;
  virtual void ServerTeleport(platform::Vector3 position, int zoneId) = 0;
  virtual void Teleport(platform::Vector3 position) = 0;
  virtual void Move(platform::Vector3 position, bool keepMoving) = 0;
  virtual void Tick(float deltaTime) = 0;
  virtual void AttachTo(platform::Transform* transform) = 0;
  virtual void Exit() = 0;
  virtual void SetRunning(bool running);

  void SetZone(int zoneId);
  void SetPosition(platform::Vector3 position);
  void SetFacing(bool faceRight);
  void CheckFlipSprite(platform::Vector3 moved);

 protected:
  // The store's silhouette avatar of the guid, logged when missing.
  const class SilhouetteAvatarState* FindAvatar() const;
};

// The local ghost: only input moves it.
class PlayerSilhouetteMovement final : public PlayerSilhouetteMovementBase, public IInputMask, private ILocalMover {
 public:
  static constexpr float SMALL_AMOUNT = 0.001f;

  platform::Rigidbody* myRigidBody = nullptr;
  platform::Vector3 lastPosition{};
  LocalMoveState input;

  void Init(int32_t guid) override;
  void ServerMove(platform::Vector3, bool, int) override {}
  void ServerTeleport(platform::Vector3, int) override {}
  void Teleport(platform::Vector3) override {}
  void Move(platform::Vector3, bool) override {}
  void Tick(float deltaTime) override;
  void AttachTo(platform::Transform*) override {}
  void Exit() override {}
  void FixedUpdate() override;

  InputLayer GetBlockedLayersMask() const override { return static_cast<InputLayer>(0); }
  InputLayer GetInputLayer() const override { return static_cast<InputLayer>(1); }

 private:
  // ILocalMover.
  platform::Vector3 ObjectPosition() const override;
  platform::Vector3 RecordedPosition() const override { return currentPosition; }
  platform::Vector3& DriftOrigin() override { return lastPosition; }
  void SetVelocity(platform::Vector3 velocity) override;
  void SendMove(platform::Vector3 position, bool moving) override { SendSimulationMove(position, moving); }
  void FaceRight(bool right) override { SetFacing(right); }
  void ShowRunning(bool running) override { SetRunning(running); }
};

// Someone else's ghost, walked from the relayed moves.
class RemoteSilhouetteMovement final : public PlayerSilhouetteMovementBase {
 public:
  static constexpr float SMALL_AMOUNT = 0.001f;

  platform::Vector3 movedVector{};
  platform::Vector3 lastPosition{};
  RelayedMoves relayed;
  bool hasStarted = false;

  void Init(int32_t guid) override;
  void ServerMove(platform::Vector3 position, bool keepMoving, int zoneId) override;
  void ServerTeleport(platform::Vector3 position, int zoneId) override;
  void Teleport(platform::Vector3 position) override;
  void Move(platform::Vector3 position, bool keepMoving) override { relayed.Move(position, keepMoving); }
  void Tick(float deltaTime) override;
  void AttachTo(platform::Transform*) override {}
  void Exit() override {}
  void Update() override;
};
