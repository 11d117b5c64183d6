/*
 * Feeds relayed positions into a buffer and on each tick puts the character where the buffer's
 * step says, then takes its facing from the distance actually covered. Server moves and teleports
 * set the position first, then the zone, and check the doors last.
 */
#include "client/world/movement/RemotePlayerMovement.h"

#include <algorithm>

#include "client/world/TownServices.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "rules/observations/ZireObservations.h"

ICharacterMovement* RemotePlayerMovement::Init(HxmCharacter* character) {
  hxmCharacter = character;
  hasStarted = true;
  const AvatarState* avatar = character->avatar();
  if (!avatar) {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find avatar with guid " + std::to_string(character->guid));
    return this;
  }
  Teleport(town::ToVector(avatar->location));
  const GamePhase phase = town::GetGamePhase();
  // At night and at role reveal the zone is the character's house number, except that an avatar in
  // zone 101, the jail, stays there. Other phases besides the lobby leave the zone alone.
  if (town::IsNight() || phase == GamePhase::ROLE_REVEAL)
    TakeZone(avatar->zoneId == 101 ? 101 : character->position());
  else if (phase == GamePhase::LOBBY)
    TakeZone(avatar->zoneId);
  return this;
}

void RemotePlayerMovement::TakeZone(int zoneId) {
  if (!hxmCharacter->zoning) return;
  hxmCharacter->zoning->characterZoneId = zoneId;
  hxmCharacter->zoning->SetMyLayer();
}

void RemotePlayerMovement::Move(platform::Vector3 position, bool moving) { relayed.Move(position, moving); }

void RemotePlayerMovement::Teleport(platform::Vector3 position) {
  // The buffer gets the position too, otherwise the next Step would head back to the last relayed
  // target.
  relayed.moveBuffer.Push(position);
  SetPosition(position);
  // Keeps the jump from counting as movement, which would turn the character on the next tick.
  lastPosition = position;
  FaceTheMiddle();
}

void RemotePlayerMovement::ServerMove(platform::Vector3 remotePosition, bool moving, int zoneId) {
  Move(remotePosition, moving);
  TakeZone(zoneId);
  DoorCheck();
}

void RemotePlayerMovement::ServerTeleport(platform::Vector3 remotePosition, int zoneId) {
  Teleport(remotePosition);
  TakeZone(zoneId);
  DoorCheck();
}

void RemotePlayerMovement::Exit() { hxmCharacter->running = false; }

void RemotePlayerMovement::Tick(float deltaTime) {
  const std::optional<platform::Vector3> next = relayed.Step(currentPosition, hxmCharacter->transform()->position(), deltaTime);
  if (next) {
    SetPosition(*next);
    SetRunning(relayed.shouldRun, true);
  }
  const platform::Vector3 now = hxmCharacter->transform()->position();
  movedVector = now - lastPosition;
  lastPosition = now;
  if (relayed.shouldRun) {
    // A move with no change in x keeps the previous facing.
    if (movedVector.x != 0) hxmCharacter->SetFacing(movedVector.x < 0);
  } else {
    hxmCharacter->running = false;
  }
  TellPetToFollow(deltaTime);
}
