/*
 * Runs the local player's character: Init settles the starting zone and place, and Tick hands this
 * object to the shared move step as both mover and input mask before the pet is told to follow.
 * The step sees the character through ObjectPosition and the two positions recorded by
 * SetVelocity. Init has to come first, since it supplies the character whose transform those calls
 * read.
 */
#include "client/world/movement/PlayerCharacterMovement.h"

#include <cmath>
#include <optional>

#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"
#include "rules/observations/ZireObservations.h"

namespace {

std::string Text(platform::Vector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

platform::Vector3 PlayerCharacterMovement::ObjectPosition() const { return hxmCharacter->transform()->position(); }

ICharacterMovement* PlayerCharacterMovement::Init(HxmCharacter* character) {
  hxmCharacter = character;
  rigidbody = character->GetComponent<platform::Rigidbody>();
  if (!rigidbody) platform::PlatformLog(platform::LogLevel::Warning, "WARNING: no rigidbody found for character");
  const AvatarState* avatar = character->avatar();
  int32_t zone = -1;
  platform::Vector3 start{};
  if (avatar) {
    zone = avatar->zoneId;
    start = town::ToVector(avatar->location);
  } else {
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find avatar with guid " + std::to_string(character->guid));
  }
  GameSimulation* sim = Town().Simulation();
  // At night a living player is at home: inside a house a character stands at the origin.
  if (town::IsNight() && zone < 0 && !character->isGhost) {
    // Here position() is a whole number used as the house's zone, not a coordinate.
    zone = character->position();
    if (sim) sim->PlaceAvatarLocally(character->guid, character->isGhost, std::nullopt, zone);
    start = {};
  }
  CastWorld* world = CastWorld::Current();
  // Warps only when the zone really differs and the cast world has no local silhouette.
  if (sim && zone != sim->zoning.zoneId && !(world && world->HasLocalSilhouette())) sim->zoning.WarpToZone(zone);
  // The place is set before the velocity, because SetVelocity records where the object stands at
  // that moment.
  SetPosition(start);
  SetVelocity({});
  SendMove(start, false);
  return this;
}

void PlayerCharacterMovement::SetVelocity(platform::Vector3 velocity) {
  // The old record is shifted before it is overwritten: calls made at A and then B leave A in
  // lastPosition, the drift origin, and B in currentPosition. This happens even without a
  // rigidbody.
  lastPosition = currentPosition;
  currentPosition = ObjectPosition();
  if (rigidbody) rigidbody->velocity = velocity;
}

void PlayerCharacterMovement::SetPosition(platform::Vector3 position) {
  platform::PlatformLog(platform::LogLevel::Info, "PlayerCharacterMovement SetPosition called " + Text(position));
  CharacterMovementBase::SetPosition(position);
}

void PlayerCharacterMovement::Teleport(platform::Vector3 position) {
  SetPosition(position);
  SetVelocity({});
  FaceTheMiddle();
}

void PlayerCharacterMovement::ServerTeleport(platform::Vector3 remotePosition, int zoneId) {
  if (GameSimulation* sim = Town().Simulation()) sim->zoning.WarpToZone(zoneId);
  Teleport(remotePosition);
}

void PlayerCharacterMovement::Exit() { hxmCharacter->running = false; }

void PlayerCharacterMovement::Tick(float deltaTime) {
  TickLocalMove(input, *this, this);
  TellPetToFollow(deltaTime);
}

// SetFacing takes true for left, hence the inversion.
void PlayerCharacterMovement::FaceRight(bool right) { hxmCharacter->SetFacing(!right); }

void PlayerCharacterMovement::ShowRunning(bool running) { hxmCharacter->running = running; }
