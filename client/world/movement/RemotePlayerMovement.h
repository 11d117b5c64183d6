#pragma once
// Another player's character, moved from the positions the server relays: the newest of a
// small ring is walked towards at an eased speed, jumped to when too far behind, and the run
// stops when no move came for 300 ms.

#include "client/world/movement/CharacterMovementBase.h"
#include "foundation/containers/SimpleBuffer.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Clock.h"

class RemotePlayerMovement final : public CharacterMovementBase {
 public:
  static constexpr float SMALL_AMOUNT = 0.001f;
  static constexpr float PLAYER_SNAP_DISTANCE = 20.0f;
  static constexpr double kStopAfterSeconds = 0.3;

  ICharacterMovement* Init(HxmCharacter* character) override;
  void ServerMove(platform::Vector3 remotePosition, bool keepMoving, int zoneId) override;
  void ServerTeleport(platform::Vector3 remotePosition, int zoneId) override;
  void Teleport(platform::Vector3 position) override;
  void Move(platform::Vector3 position, bool moving) override;
  void Tick(float deltaTime) override;
  void Exit() override;

  platform::Vector3 movedVector{};
  bool keepMoving = false;
  SimpleBuffer<platform::Vector3> moveBuffer{4};
  platform::DateTime lastRemoteMoveTime{};
  bool shouldRun = false;
  bool hasStarted = false;
  // Speed factor by remaining distance; none: 1.
  const platform::AnimationCurve* movementSmoothingCurve = nullptr;

 private:
  void TakeZone(int zoneId);
};
