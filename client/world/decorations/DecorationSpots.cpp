/*
 * Fills each spot with the object for one id and swaps it when the id changes. A SetIsSpawned call
 * compares the id with the one recorded, looks the asset or prop up, instantiates its template
 * under the spot and keeps a reference for the next swap. The spots differ in when the old object
 * goes and in what a failed look-up leaves behind, so check both before changing the order of
 * steps. Templates must be registered before a spot asks for them.
 */
#include "client/world/decorations/DecorationSpots.h"

#include <string>

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/world/TownServices.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/houses/Houses.h"
#include "client/world/layers/Layers.h"
#include "client/world/pets/DecorationPetLayering.h"
#include "client/world/pets/Pet.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

std::string MissingItem(int32_t id) { return "Failed to find item with id " + std::to_string(id) + "."; }

// Gives nothing while the decoration catalog is absent, so callers treat a missing catalog and an
// unknown id alike.
std::optional<PropDecoration> LookUpProp(DecorationType type, int32_t id) {
  if (!Service::Home().HasDecorations()) return std::nullopt;
  return Service::Home().Decorations().GetPropDecorationByType(type, id);
}

}  // namespace

namespace decorationspots {

// Ends only because DestroyImmediate lowers childCount on each pass; a deferred destroy would loop
// for ever. Taking the last child first leaves the indices of the others unchanged.
void DestroyChildren(platform::Transform& parent) {
  while (parent.childCount() > 0) platform::Object::DestroyImmediate(parent.GetChild(parent.childCount() - 1)->gameObject());
}

platform::GameObject* InstantiateOnLayer(const std::string& key, platform::Transform& parent, int layer) {
  if (key.empty() || !platform::Templates::IsRegistered(key)) return nullptr;
  platform::GameObject* made = platform::Templates::Instantiate(key, &parent);
  if (made) SetLayerRecursively(*made, layer);
  return made;
}

}  // namespace decorationspots

// ---- DecorationCharacterSpot

void DecorationCharacterSpot::SetIsSpawned(int32_t id) {
  // decorationID holds the id last asked for, while decoration->decorationId holds the one last
  // built. They differ after a failure, so the same id is tried again on the next call.
  decorationID = id;
  if (!decoration) decoration.emplace();
  else if (decoration->decorationId == id) return;
  const CharacterAsset* asset = Town().Cast().GetCharacterWithSkinId(id);
  const int layer = gameObject()->layer();
  platform::GameObject* made = asset && platform::Templates::IsRegistered(asset->templateKey)
                                   ? platform::Templates::Instantiate(asset->templateKey, transform())
                                   : nullptr;
  // The new figure is built before the old one is destroyed, so an unknown id leaves the previous
  // figure standing.
  if (!made) {
    Warn(MissingItem(id));
    return;
  }
  if (CharacterModel* previous = decoration->character.Get()) platform::Object::DestroyImmediate(previous->gameObject());
  SetLayerRecursively(*made, layer);
  auto* model = made->GetOrAddComponent<CharacterModel>();
  // asset needs no check here: made is non-null only when asset was.
  model->skinId = asset->skinId;
  model->characterId = asset->characterId;
  made->AddComponent<CameraFacingBillboard>();
  made->AddComponent<CharacterSpriteMaterial>()->RecordSortingPosition();
  decoration->character = model;
  decoration->decorationId = id;
  // Updates the layering at once from the camera's position for the new figure; without a main
  // camera this step is skipped.
  if (const platform::Camera* camera = Town().Camera().mainCamera.Get())
    GameServices::Instance().Layering().ManualUpdate(camera->transform()->position());
}

// ---- DecorationPetSpot

void DecorationPetSpot::SetIsSpawned(int32_t id) {
  decorationID = id;
  if (!decoration) decoration.emplace();
  else if (decoration->decorationId == id) return;
  // Unlike the character spot, the old pet goes and the id is recorded before the look-up. An
  // unknown id therefore leaves the spot empty and is not tried again until another id comes.
  if (PetModel* previous = decoration->pet.Get()) platform::Object::DestroyImmediate(previous->gameObject());
  decoration->pet = nullptr;
  decoration->decorationId = id;
  const PetAsset* asset = Town().Cast().GetPetAt(id);
  platform::GameObject* made =
      asset ? decorationspots::InstantiateOnLayer(asset->templateKey, *transform(), gameObject()->layer()) : nullptr;
  if (!made) {
    // Id 0 clears the spot without a warning.
    if (id != 0) Warn(MissingItem(id));
    return;
  }
  made->AddComponent<CameraFacingBillboard>();
  auto* layering = made->AddComponent<DecorationPetLayering>();
  layering->petSkinId = id;
  layering->RecordSortingPosition();
  auto* model = made->GetOrAddComponent<PetModel>();
  model->skinId = id;
  decoration->pet = model;
}

// ---- DecorationHouse and its spot

void DecorationHouse::Spawn(House& made, int32_t id) {
  // Keeps at most two houses. Going from A to B through SetIsSpawned, Despawn has already moved A
  // to prevHouse and cleared house, so A is destroyed here, prevHouse becomes null and B stands.
  if (House* previous = prevHouse.Get()) platform::Object::DestroyImmediate(previous->gameObject());
  prevHouse = house;
  house = &made;
  decorationId = id;
  made.Spawn();
}

// Destroys nothing: the house moves to prevHouse and stays in the scene until the next Spawn. With
// no current house it returns early, so an older prevHouse is not overwritten with null.
void DecorationHouse::Despawn() {
  House* current = house.Get();
  if (!current) return;
  if (platform::Animator* a = current->animator.Get()) a->SetBool("HasPlayer", false);
  prevHouse = current;
  house = nullptr;
}

void DecorationHouse::OpenDoor() {
  if (House* current = house.Get())
    if (platform::Animator* a = current->animator.Get()) a->SetTrigger("OpenDoor");
}

void DecorationHouseSpot::SetIsSpawned(int32_t id) {
  decorationID = id;
  if (decoration) {
    if (decoration->decorationId == id) return;
    decoration->Despawn();
  } else {
    decoration.emplace();
  }
  // A failed look-up is not retried until the id changes.
  decoration->decorationId = id;
  const std::optional<PropDecoration> prop = LookUpProp(DecorationType::House, id);
  if (!prop || prop->prop.empty() || !platform::Templates::IsRegistered(prop->prop)) {
    Warn("Failed to find house with id " + std::to_string(id) + ".");
    return;
  }
  platform::GameObject* made = decorationspots::InstantiateOnLayer(prop->prop, *transform(), Layers::OutsideLayer);
  House* built = made ? made->GetComponent<House>() : nullptr;
  // A template without a House component counts as a failure too, and its object is destroyed at
  // once so that it does not stay under the spot.
  if (!built) {
    Warn(MissingItem(id));
    if (made) platform::Object::DestroyImmediate(made);
    return;
  }
  // Set before Spawn, which calls the house's own Spawn.
  built->houseId = id;
  decoration->Spawn(*built, id);
}

void DecorationHouseSpot::Remove() {
  if (decoration) decoration->Despawn();
  decoration.reset();
}

// ---- DecorationLawnSpot

void DecorationLawnSpot::SetIsSpawned(int32_t id, const std::optional<PropDecoration>& selection) {
  decorationID = id;
  // Must come before emplace, since Remove resets the optional and finds the old object through
  // it.
  Remove();
  decoration.emplace();
  decoration->decorationId = id;
  platform::Transform* parent = spot.Get() ? spot.Get() : transform();
  platform::GameObject* made =
      selection ? decorationspots::InstantiateOnLayer(selection->prop, *parent, Layers::OutsideLayer) : nullptr;
  if (made) {
    decoration->lawnDecoration = made;
  } else if (id != 0) {
    Warn("Failed to find texture for lawnDecoration selection");
  }
}

void DecorationLawnSpot::Remove() {
  if (!decoration) return;
  if (platform::GameObject* shown = decoration->lawnDecoration.Get()) platform::Object::DestroyImmediate(shown);
  decoration.reset();
}

// ---- DecorationGroundSpot

void DecorationGroundSpot::Start() {
  // Leaves a pathway alone that was chosen before Start ran.
  if (!defaultPathway.empty() && decorationID == kNeverSet) ResetToDefault();
}

void DecorationGroundSpot::ResetToDefault() {
  if (decorationID == kDefault) return;
  decorationID = kDefault;
  platform::Transform* parent = spot.Get() ? spot.Get() : transform();
  decorationspots::DestroyChildren(*parent);
  decorationspots::InstantiateOnLayer(defaultPathway, *parent, Layers::OutsideLayer);
}

void DecorationGroundSpot::SetIsSpawned(int32_t id, const PlayerCustomizationSelections& selections) {
  // The comparison uses id, but the look-up below uses pathwaySelection, so a changed selection
  // under an unchanged id is not shown.
  if (id == decorationID) return;
  // A player who chose no pathway walks the map's own: 0 has no catalog entry.
  if (selections.pathwaySelection == 0) {
    ResetToDefault();
    return;
  }
  decorationID = id;
  platform::Transform* parent = spot.Get() ? spot.Get() : transform();
  const std::optional<PropDecoration> prop = LookUpProp(DecorationType::Pathway, selections.pathwaySelection);
  // The old pathway goes even when the look-up failed, which leaves the spot bare until a call
  // with another id or a reset.
  decorationspots::DestroyChildren(*parent);
  if (!prop || !decorationspots::InstantiateOnLayer(prop->prop, *parent, Layers::OutsideLayer))
    Warn("Failed to find texture for ground selection " + std::to_string(selections.pathwaySelection));
}

// ---- DecorDisplayChanger

void DecorDisplayChanger::ChangeDisplay() {
  if (!Homewise::IsHomeScene()) return;
  for (const auto& ref : decorList)
    if (platform::Animator* a = ref.Get()) a->Play(animName);
}
