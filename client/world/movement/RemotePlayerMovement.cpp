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

void RemotePlayerMovement::Move(platform::Vector3 position, bool moving) {
  moveBuffer.Push({position.x, std::max(position.y, 2.0f), position.z});
  keepMoving = moving;
  lastRemoteMoveTime = platform::CurrentClock().UtcNow();
}

void RemotePlayerMovement::Teleport(platform::Vector3 position) {
  moveBuffer.Push(position);
  SetPosition(position);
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
  const platform::Vector3 here = hxmCharacter->transform()->position();
  const platform::Vector3 target = moveBuffer.Length() > 0 ? moveBuffer.Newest() : here;
  const float dist = (target - currentPosition).Magnitude();
  shouldRun = keepMoving;
  if (platform::CurrentClock().UtcNow().SecondsSince(lastRemoteMoveTime) > kStopAfterSeconds) {
    shouldRun = false;
    keepMoving = false;
  }
  if (dist > SMALL_AMOUNT) {
    const float factor = movementSmoothingCurve ? movementSmoothingCurve->Evaluate(dist) : 1.0f;
    platform::Vector3 next = target;
    if (dist <= PLAYER_SNAP_DISTANCE) {
      const float step = factor * baseSpeed * deltaTime;
      if (dist >= step && keepMoving) next = currentPosition + (target - currentPosition) * (step / dist);
    }
    SetPosition(next);
    SetRunning(shouldRun, true);
  }
  const platform::Vector3 now = hxmCharacter->transform()->position();
  movedVector = now - lastPosition;
  lastPosition = now;
  if (shouldRun) {
    if (movedVector.x != 0) hxmCharacter->SetFacing(movedVector.x < 0);
  } else {
    hxmCharacter->running = false;
  }
}
