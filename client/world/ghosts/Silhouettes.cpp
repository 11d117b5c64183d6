/*
 * Places, turns and animates the ghost figures. The shared base looks up the avatar by guid, keeps
 * the figure on its zone's layer and mirrors it through the sign of its x scale. The local ghost
 * takes input in FixedUpdate and moves by velocity, while a remote one stores relayed moves and
 * walks them in Update. Init has to come first, since it sets the guid and animator the other
 * methods use.
 */
#include "client/world/ghosts/Silhouettes.h"

#include <cmath>
#include <string>

#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "client/world/cast/CharacterZoning.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "rules/observations/ZireObservations.h"

void PlayerSilhouetteMovementBase::Init(int32_t silhouetteGuid) {
  animator = GetComponentInChildren<platform::Animator>();
  guid = silhouetteGuid;
}

// Null when the simulation, its store or the avatar is absent, with the same warning for all
// three, so callers have to check the result.
const SilhouetteAvatarState* PlayerSilhouetteMovementBase::FindAvatar() const {
  const GameSimulation* sim = Town().Simulation();
  const SilhouetteAvatarState* avatar = sim && sim->observations ? sim->observations->GetSilhouetteAvatarByGuid(guid) : nullptr;
  if (!avatar)
    platform::PlatformLog(platform::LogLevel::Warning, "Failed to find silhouette avatar with guid " + std::to_string(guid));
  return avatar;
}

void PlayerSilhouetteMovementBase::SetZone(int zoneId) {
  const int layer = CharacterZoning::GetLayerByZoneId(zoneId);
  // ServerMove comes through here for each relayed move, so an unchanged layer skips the walk over
  // all children.
  if (layer == silhouetLayer) return;
  silhouetLayer = layer;
  SetLayerRecursively(*gameObject(), layer);
}

void PlayerSilhouetteMovementBase::SetPosition(platform::Vector3 position) {
  transform()->SetPosition(position);
  // Kept in step with the transform, because the remote Tick starts its next step from
  // currentPosition.
  currentPosition = position;
}

void PlayerSilhouetteMovementBase::SetFacing(bool faceRight) {
  // A zero startScale means none has been recorded yet. Taking the size from it and only the sign
  // from the facing keeps repeated turns from changing the size: a start x of -2 gives 2 to the
  // right and -2 to the left.
  if (startScale == platform::Vector3{}) startScale = transform()->localScale();
  platform::Vector3 scale = transform()->localScale();
  scale.x = faceRight ? std::fabs(startScale.x) : -std::fabs(startScale.x);
  transform()->SetLocalScale(scale);
}

void PlayerSilhouetteMovementBase::CheckFlipSprite(platform::Vector3 moved) {
  // Both sides are squared lengths. A move of 0.1 gives 0.01 and is ignored, one of 0.2 gives 0.04
  // and may turn the figure.
  if (platform::Vector3::Dot(moved, moved) < flipMoveSqrThreshhold) return;
  const platform::Camera* camera = Town().Camera().mainCamera.Get();
  const platform::Vector3 right = camera ? camera->transform()->right() : platform::Vector3::Right();
  const float side = platform::Vector3::Dot(moved, right);
  // A move straight towards or away from the camera has no side, so the figure keeps its facing.
  if (std::fabs(side) <= 0.0001f) return;
  SetFacing(side > 0);
}

void PlayerSilhouetteMovementBase::SetRunning(bool running) {
  isRunning = running;
  if (platform::Animator* a = animator.Get()) a->SetBool("isRunning", running);
}

// ---- the local ghost ------------------------------------------------------------------------

void PlayerSilhouetteMovement::Init(int32_t silhouetteGuid) {
  PlayerSilhouetteMovementBase::Init(silhouetteGuid);
  myRigidBody = GetComponent<platform::Rigidbody>();
  if (!myRigidBody) platform::PlatformLog(platform::LogLevel::Warning, "WARNING: no rigidbody found for character");
  platform::Vector3 start{};
  // Without an avatar the ghost starts from the origin with zone -1.
  int32_t zone = -1;
  if (const SilhouetteAvatarState* avatar = FindAvatar()) {
    start = town::ToVector(avatar->location);
    zone = avatar->zoneId;
  }
  if (zone != town::GetZone()) {
    if (GameSimulation* sim = Town().Simulation()) sim->zoning.SetZone(zone);
    SetZone(zone);
  }
  // The height is fixed at 2, whatever the avatar's location says.
  start.y = 2;
  SetPosition(start);
  lastPosition = start;
  SetVelocity({});
  SendSimulationMove(start, false);
}

void PlayerSilhouetteMovement::FixedUpdate() { Tick(static_cast<float>(platform::Engine::Current().fixedDeltaTime())); }

void PlayerSilhouetteMovement::Tick(float) { TickLocalMove(input, *this, this); }

platform::Vector3 PlayerSilhouetteMovement::ObjectPosition() const { return transform()->position(); }

void PlayerSilhouetteMovement::SetVelocity(platform::Vector3 velocity) {
  // The order matters: the old current position has to move to lastPosition before the transform
  // is read. With 1 recorded and the figure now at 1.5, last becomes 1 and current 1.5.
  lastPosition = currentPosition;
  currentPosition = ObjectPosition();
  if (myRigidBody) myRigidBody->velocity = velocity;
}

// ---- everyone else's ghosts -----------------------------------------------------------------

void RemoteSilhouetteMovement::Init(int32_t silhouetteGuid) {
  PlayerSilhouetteMovementBase::Init(silhouetteGuid);
  hasStarted = true;
  if (const SilhouetteAvatarState* avatar = FindAvatar(); avatar && avatar->zoneId != town::GetZone()) SetZone(avatar->zoneId);
}

void RemoteSilhouetteMovement::Teleport(platform::Vector3 position) {
  relayed.moveBuffer.Push(position);
  SetPosition(position);
  // Without this the next Tick would take the jump for walking and could turn the figure.
  lastPosition = position;
}

// The layer changes at once, while the walk to the position is left to Tick.
void RemoteSilhouetteMovement::ServerMove(platform::Vector3 position, bool keepMoving, int zoneId) {
  Move(position, keepMoving);
  SetZone(zoneId);
}

void RemoteSilhouetteMovement::ServerTeleport(platform::Vector3 position, int zoneId) {
  Teleport(position);
  SetZone(zoneId);
}

void RemoteSilhouetteMovement::Update() { Tick(static_cast<float>(platform::Engine::Current().deltaTime())); }

void RemoteSilhouetteMovement::Tick(float deltaTime) {
  if (const std::optional<platform::Vector3> next = relayed.Step(currentPosition, currentPosition, deltaTime)) {
    SetPosition(*next);
    SetRunning(relayed.shouldRun);
  }
  const platform::Vector3 now = transform()->position();
  // Measured on the transform, so it is the distance really covered since the last tick.
  movedVector = now - lastPosition;
  lastPosition = now;
  if (relayed.shouldRun)
    CheckFlipSprite(movedVector);
  else
    SetRunning(false);
}
