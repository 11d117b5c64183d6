#include "client/world/movement/PlayerCharacterMovement.h"

#include <cmath>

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

// On the ground plane, length 1; a vector of 1e-5 or less becomes zero.
platform::Vector3 Flat(platform::Vector3 v) {
  v.y = 0;
  return v.Normalized();
}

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
  // At night a living player is at home: inside a house a character stands at the origin.
  if (town::IsNight() && zone < 0 && !character->isGhost) {
    zone = character->position();
    if (avatar) const_cast<AvatarState*>(avatar)->zoneId = zone;
    start = {};
  }
  CastWorld* world = CastWorld::Current();
  if (GameSimulation* sim = Town().Simulation(); sim && zone != sim->zoning.zoneId && !(world && world->HasLocalSilhouette()))
    sim->zoning.WarpToZone(zone);
  SetPosition(start);
  SetVelocity({});
  SendMove(start, false);
  return this;
}

void PlayerCharacterMovement::SendMove(platform::Vector3 p, bool moving) {
  if (GameSimulation* sim = Town().Simulation()) sim->SendMove(p.x, p.y, p.z, moving);
}

void PlayerCharacterMovement::SetVelocity(platform::Vector3 velocity) {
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

void PlayerCharacterMovement::Tick(float /*deltaTime*/) {
  const ITownServices& town = Town();
  GameSimulation* sim = town.Simulation();
  const bool allowed = sim && HasCapability(sim->capability.Data(), Capability::MOVE);
  const MoveInput in = town.ReadMoveInput(this);
  if (isInClickToMove && !in.pointerHeld) isInClickToMove = false;

  if (in.textFieldFocused) town.DefocusInactiveTextField();
  if (in.textFieldFocused || !allowed) {
    // Input is not ours: settle the last move once, then stand.
    if (didSendMoveLastFrame) {
      SetVelocity({});
      SendMove(ObjectPosition(), false);
      didSendMoveLastFrame = false;
    }
    hxmCharacter->running = false;
    return;
  }

  float h = in.horizontal, v = in.vertical;
  if (in.touchDown && !in.touchOverUi && !town.IsChatScrolling()) isInClickToMove = true;
  if (std::fabs(h) < SMALL_AMOUNT && std::fabs(v) < SMALL_AMOUNT && isInClickToMove && in.pointerHeld) {
    platform::Vector3 toPointer{};
    const platform::Camera* camera = town.Camera().mainCamera.Get();
    if (!in.masked && camera) {
      const platform::Vector3 at = camera->WorldToScreenPoint(ObjectPosition());
      toPointer = {in.pointer.x - at.x, in.pointer.y - at.y, 0};
    }
    if (platform::Vector3::Dot(toPointer, toPointer) > 100) {
      const platform::Vector3 n = toPointer.Normalized();
      h = n.x;
      v = n.y;
    }
  }

  bool run = false;
  if (std::fabs(h) > SMALL_AMOUNT || std::fabs(v) > SMALL_AMOUNT) {
    if (std::fabs(h) > SMALL_AMOUNT) hxmCharacter->SetFacing(h <= 0);
    platform::Vector3 forward{0, 0, 1}, right{1, 0, 0};
    if (const platform::Camera* camera = town.Camera().mainCamera.Get()) {
      forward = Flat(camera->viewForward());
      right = Flat(camera->viewRight());
    }
    const platform::Vector3 direction = Flat(forward * v + right * h);
    SetVelocity(direction * baseSpeed);
    SendMove(currentPosition, true);
    didSendMoveLastFrame = true;
    DoorCheck();
    run = true;
  } else {
    const platform::Vector3 p = ObjectPosition();
    const platform::Vector3 d = lastPosition - p;
    const float drift = platform::Vector3::Dot(d, d);
    SetVelocity({});
    if (drift > SMALL_AMOUNT) {
      lastPosition = p;
      SendMove(p, true);
      didSendMoveLastFrame = true;
      DoorCheck();
    } else if (didSendMoveLastFrame) {
      SendMove(p, false);
      didSendMoveLastFrame = false;
      DoorCheck();
    }
  }
  hxmCharacter->running = run;
}
