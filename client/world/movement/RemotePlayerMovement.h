#pragma once
// Another player's character, moved from the positions the server relays: the newest of a
// small ring is walked towards at an eased speed, jumped to when too far behind, and the run
// stops when no move came for 300 ms.

#include "client/world/movement/CharacterMovementBase.h"
#include "client/world/movement/RelayedMoves.h"

class RemotePlayerMovement final : public CharacterMovementBase {
 public:
  ICharacterMovement* Init(HxmCharacter* character) override;
  void ServerMove(platform::Vector3 remotePosition, bool keepMoving, int zoneId) override;
  void ServerTeleport(platform::Vector3 remotePosition, int zoneId) override;
  void Teleport(platform::Vector3 position) override;
  void Move(platform::Vector3 position, bool moving) override;
  void Tick(float deltaTime) override;
  void Exit() override;

  platform::Vector3 movedVector{};
  RelayedMoves relayed;
  bool hasStarted = false;

 private:
  void TakeZone(int zoneId);
};
