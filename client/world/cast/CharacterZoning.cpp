/*
 * Compares the zone a character is in with the zone the simulation shows and moves the whole
 * figure to the matching layer, or to the hidden one when the two differ. Init comes first,
 * because it stores the owner and position the later steps rely on. After that, a zone change in
 * the simulation and a warp of the character both end in SetMyLayer.
 */
#include "client/world/cast/CharacterZoning.h"

#include "client/world/TownServices.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/presentation/HxmCharacterNametag.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "rules/observations/PlayerObservations.h"

void SetLayerRecursively(platform::GameObject& object, int layer) {
  object.SetLayer(layer);
  platform::Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(*t->GetChild(i)->gameObject(), layer);
}

CharacterZoning* CharacterZoning::Init(HxmCharacter* owner) {
  character = owner;
  position = owner ? owner->position() : -1;
  const AvatarState* avatar = owner ? owner->avatar() : nullptr;
  characterZoneId = avatar ? avatar->zoneId : -1;
  // A dead player's character starts outside.
  const DiscussionPlayerState* player = town::GetDiscussionPlayer(position);
  if (!player || !player->alive) characterZoneId = -1;
  if (GameSimulation* sim = Town().Simulation()) Listen(sim->zoning.OnZoneChanged, [this](int32_t) { SetMyLayer(); });
  SetMyLayer();
  return this;
}

void CharacterZoning::SetMyLayer() {
  GameSimulation* sim = Town().Simulation();
  if (!sim) return;
  Layers::EnsureLookedUp();
  simulationZoneId = sim->zoning.zoneId;
  const int layer = characterZoneId == simulationZoneId ? GetLayerByZoneId(simulationZoneId) : Layers::HiddenLayer;
  // An unchanged layer stops here, so the walk over the children and the nametag and pet refreshes
  // run only on a real change.
  if (layer == myCurrentLayer) return;
  myCurrentLayer = layer;
  SetLayerRecursively(*gameObject(), layer);
  // Entering or leaving the viewer's zone shows or hides the name over the character.
  if (auto* nametag = GetComponent<HxmCharacterNametag>()) nametag->ForceUpdate();
  // The pet is seen wherever its owner is.
  if (CastWorld* world = CastWorld::Current())
    if (Pet* pet = world->GetPetAtPosition(position); pet && pet->hxmCharacter.Get() == character) pet->ValidatePetLayer();
}

void CharacterZoning::WarpToZone(int32_t zone) {
  characterZoneId = zone;
  SetMyLayer();
}

// The negative check comes first, so -1 is outside even if the local position were -1 too. With
// local position 4, zone 4 gives MyHouseLayer, 7 gives YourHouseLayer and 101 gives JailLayer.
int CharacterZoning::GetLayerByZoneId(int32_t zoneId) {
  Layers::EnsureLookedUp();
  if (zoneId < 0) return Layers::OutsideLayer;
  if (zoneId == 101) return Layers::JailLayer;
  if (zoneId == town::GetMyPosition()) return Layers::MyHouseLayer;
  return Layers::YourHouseLayer;
}
