/*
 * Copies the local player's position onto this object on each update and holds its rotation at
 * identity, so what hangs under it never turns with the figure. Without a cast or target, the last
 * pose stays.
 */
#include "client/world/cast/CharacterCameraFollow.h"

#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/core/Transform.h"

void CharacterCameraFollow::Update() {
  CastWorld* world = CastWorld::Current();
  if (!world) return;
  platform::Transform* target = nullptr;
  if (PlayerSilhoutteCharacter* ghost = world->GetMainSilhouette()) target = ghost->transform();
  if (!target)
    if (HxmCharacter* main = world->GetMainCharacter()) target = main->transform();
  if (!target) return;
  transform()->SetPosition(target->position());
  transform()->SetRotation(platform::Quaternion::Identity());
}
