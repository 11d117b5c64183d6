/*
 * Keeps the characters, pets, ghost silhouettes and dead bodies of the town in step with the
 * game's observations. UpdatePlayerReliable compares a seat's records with what stands there and
 * creates, replaces or removes the character and its pet; other handlers do the same for
 * silhouettes and bodies, and unreliable moves merely steer what exists. Characters, pets and
 * bodies are found by seat and silhouettes by guid, so a shuffle has to refile everything kept by
 * seat. The lists hold references that turn null when an object dies, and CastService is told of
 * what is made here.
 */
#include "client/world/cast/CastWorld.h"

#include <algorithm>
#include <optional>

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/world/TownServices.h"
#include "client/world/art/FigureArt.h"
#include "client/world/cast/CastSilhouettes.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/ghosts/Silhouettes.h"
#include "client/world/movement/CharacterMovement.h"
#include "client/world/movement/ScriptedMovements.h"
#include "client/world/pets/PetMovement.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "client/world/presentation/HxmCharacterNametag.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldRenderers.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "rules/records/Customization.h"

namespace {

CastWorld* g_current = nullptr;

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
void Info(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }

// Deleted characters leave the list at once (their objects go at the end of the frame).
bool Alive(const platform::Ref<HxmCharacter>& c) { return c.Get() != nullptr; }

}  // namespace

void PlayerSilhoutteCharacter::Init(int32_t silhouetteGuid) {
  guid = silhouetteGuid;
  // The movement component must already be on the object, or `movement` stays null and is never
  // initialised; HandleSilhouetteAvatar adds it first for this reason.
  movement = GetComponent<PlayerSilhouetteMovementBase>();
  if (movement) movement->Init(silhouetteGuid);
}

CastWorld::CastWorld(CastService& cast) : cast_(cast) {
  g_current = this;
  cast_.SetWorld(this);
}

CastWorld::~CastWorld() {
  cast_.SetWorld(nullptr);
  if (g_current == this) g_current = nullptr;
}

CastWorld* CastWorld::Current() { return g_current; }

void CastWorld::Start() {
  spawnedCharactersList.clear();
  spawnedPetsByPosition.clear();
  spawnedPlayerSilhouettes.clear();
  deadBodies.clear();
  mainCharacter = nullptr;
  mainSilhoutteCharacter = nullptr;
}

void CastWorld::HookZoning(GameSimulation& sim) {
  // The local player's zoning takes the main character along when it warps. The cast starts
  // before the game's model exists, so the hook goes on with the first character.
  if (sim.zoning.warpMainCharacter) return;
  sim.zoning.warpMainCharacter = [this](int32_t zone) {
    // The main character is looked up at the moment of the warp, so the one hook also serves a
    // character that was replaced since. While names are being picked the character stays where it
    // is.
    if (town::IsPickNamesPhase()) return;
    if (HxmCharacter* main = mainCharacter.Get()) main->WarpToZone(zone);
  };
}

// Lets go of the references without destroying the objects behind them.
void CastWorld::Shutdown() {
  spawnedPetsByPosition.clear();
  spawnedPlayerSilhouettes.clear();
  deadBodies.clear();
  mainCharacter = nullptr;
  mainSilhoutteCharacter = nullptr;
}

// Bodies are kept in a map of their own, so a seat whose player is dead never yields the body
// here.
HxmCharacter* CastWorld::GetCharacterByPosition(int32_t position) const {
  for (const auto& c : spawnedCharactersList)
    if (Alive(c) && c->position() == position) return c.Get();
  return nullptr;
}

// The result is a separate list of pointers, so a caller may delete characters while walking it,
// as DeleteCharactersByGuid does.
std::vector<HxmCharacter*> CastWorld::GetSpawnedCharacters() const {
  std::vector<HxmCharacter*> out;
  for (const auto& c : spawnedCharactersList) {
    if (!Alive(c)) {
      Warn("CastService::GetSpawnedCharacters Character was invalid, skip");
      continue;
    }
    out.push_back(c.Get());
  }
  return out;
}

// Null means either that the seat has no entry or that the pet's object is already gone.
Pet* CastWorld::GetPetAtPosition(int32_t position) const {
  auto it = spawnedPetsByPosition.find(position);
  return it == spawnedPetsByPosition.end() ? nullptr : it->second.Get();
}

HxmCharacter* CastWorld::GetDeadBody(int32_t position) const {
  auto it = deadBodies.find(position);
  return it == deadBodies.end() ? nullptr : it->second.Get();
}

PlayerSilhoutteCharacter* CastWorld::GetSilhouette(int32_t guid) const {
  for (const auto& s : spawnedPlayerSilhouettes)
    if (s && s->guid == guid) return s.Get();
  return nullptr;
}

void CastWorld::RemoveInvalidCharacters() {
  for (size_t i = 0; i < spawnedCharactersList.size();) {
    if (spawnedCharactersList[i].Get()) {
      ++i;
      continue;
    }
    Warn("RemoveInvalidCharacters found an invalid character at i=[" + std::to_string(i) + "]");
    // The index stays put after an erase, because the next character slides into this place.
    spawnedCharactersList.erase(spawnedCharactersList.begin() + static_cast<long>(i));
  }
}

// Taking the role away leaves the camera's target alone; the target changes when another character
// is made main.
void CastWorld::SetMain(HxmCharacter& character, bool isMain) {
  character.isMainCharacter = isMain;
  character.gameObject()->SetTag(isMain ? kLocalPlayerTag : "Untagged");
  // The follow camera tracks the local player's character.
  if (isMain) Town().Camera().SetTarget(&character);
}

// Brings one seat in line with the store and can be repeated freely: with unchanged records and no
// teleport, the character and pet that stand there are kept.
void CastWorld::UpdatePlayerReliable(int32_t position, bool shouldTeleport) {
  GameSimulation* sim = Town().Simulation();
  if (!sim || !sim->observations) return;
  HookZoning(*sim);
  const GameObservations& store = *sim->observations;
  const DiscussionPlayerState* player = store.GetDiscussionPlayer(position);
  const AvatarState* avatar = store.GetAvatarByPosition(position);
  bool isGhost = false;
  // A living avatar takes precedence; the ghost's is consulted only when there is none, and that
  // lookup is what makes the character a ghost.
  if (!avatar) {
    avatar = store.GetGhostAvatarByPosition(position);
    isGhost = avatar != nullptr;
  }
  const PlayerCustomizationSelections* selections = store.GetCustomizations(position);
  RemoveInvalidCharacters();
  HxmCharacter* character = GetCharacterByPosition(position);
  const int32_t myPosition = town::GetMyPosition();

  // All three records are needed to show a player. The pet is removed separately because it may be
  // left over when there is no character to delete.
  if (!player || !avatar || !selections) {
    DeleteCharacterIfExists(character, false);
    AttemptToDestroyPet(position);
    return;
  }
  // A new skin means a new object, not a new dress on the old one, so everything attached to the
  // character is built afresh below.
  if (character && character->characterModel && character->characterModel->skinId != selections->skinId) {
    // In the lobby the local player's new look stands where the old one stood.
    if (position == myPosition && town::IsLobbyPhase()) {
      // Place and zone are read from the old character, so this has to come before its deletion.
      std::optional<int32_t> zone;
      if (character->zoning) zone = character->zoning->characterZoneId;
      sim->PlaceAvatarLocally(avatar->guid, isGhost, town::ToLocation(character->transform()->position()), zone);
    }
    DeleteCharacterIfExists(character, true);
    character = nullptr;
  }
  if (!character) {
    character = CreateCharacter_Int(position, avatar->guid, selections->skinId, position == myPosition, isGhost);
    if (character) {
      // Listeners run when the character is fully built, but before `mainCharacter` is set below;
      // at this point its own isMainCharacter flag is what tells them whose it is.
      cast_.OnCharacterCreated.Raise(position);
      if (character->isMainCharacter) {
        mainCharacter = character;
        cast_.mainCharacter = character;
      }
    }
  }
  if (character) {
    Pet* pet = GetPetAtPosition(position);
    // A changed choice goes through removal and creation: with pet 5 present and 7 selected, 5 is
    // destroyed and 7 made. With 0 selected, 5 is destroyed and nothing follows. Ghosts keep no
    // pet.
    if (pet && (pet->petSkinId != selections->petId || character->isGhost)) {
      AttemptToDestroyPet(position);
      pet = nullptr;
    }
    if (!pet && selections->petId > 0 && !character->isGhost) CreatePet(*character, selections->petId);
  } else {
    AttemptToDestroyPet(position);
  }
  if (character && shouldTeleport && character->movement)
    character->movement->ServerTeleport(town::ToVector(avatar->location), avatar->zoneId);
}

CharacterModel* DressCharacterModel(platform::GameObject& object, const CharacterAsset& asset) {
  // The townsfolk template already carries a CharacterModel whose tint carrier is set, so that one
  // is filled in and not doubled.
  auto* model = object.GetOrAddComponent<CharacterModel>();
  model->skinId = asset.skinId;
  model->characterId = asset.characterId;
  model->characterName = asset.characterName;
  model->isBaseSkin = asset.isBaseSkin;
  model->l10nNameKey = asset.l10nNameKey;
  model->priority = asset.priority;
  // Every skin shares the figure: its look (the one its portrait shows) comes with the skin. A
  // skin beyond a character's own wears that character's face.
  if (auto* rig = object.GetComponent<FigureRig>()) {
    // Stays -1 when the skin is itself a base skin, when there is no catalog or when the character
    // has no base entry. If skin 12 belongs to a character whose base skin is 10, the look is made
    // from 12 and 10; skin 10 alone is dressed from 10.
    int32_t baseSkin = -1;
    if (!asset.isBaseSkin)
      if (const CastOfCharactersFlatpacked* catalog = GameServices::Instance().Cast().catalog())
        for (const CharacterAsset& a : catalog->characterAssets)
          if (a.isBaseSkin && a.characterId == asset.characterId) baseSkin = a.skinId;
    rig->Dress(baseSkin >= 0 ? FigureLookOfSkin(asset.skinId, baseSkin) : FigureLookOfSkin(asset.skinId));
  }
  return model;
}

// Shared by living characters and bodies. The result has a model but no seat, guid or place in any
// list; the caller supplies those.
HxmCharacter* CastWorld::InstantiateCharacter(int32_t skinId) {
  const CharacterAsset* asset = cast_.GetCharacterWithSkinId(skinId);
  platform::GameObject* object = asset ? platform::Templates::Instantiate(asset->templateKey) : nullptr;
  if (!object) {
    Warn("Unable to GetCharacterAt(" + std::to_string(skinId) + ")");
    return nullptr;
  }
  CharacterModel* model = DressCharacterModel(*object, *asset);
  auto* character = object->AddComponent<HxmCharacter>();
  character->characterModel = model;
  return character;
}

// The seat must be set on the character beforehand, since the animations are filed under
// position().
void CastWorld::AddPresentation(HxmCharacter& character, bool isGhost, bool seatAnimations) {
  platform::GameObject& object = *character.gameObject();
  auto* material = object.AddComponent<CharacterSpriteMaterial>();
  if (isGhost) {
    material->InitAsGhost();
    if (auto* rig = object.GetComponent<FigureRig>()) rig->SetGhost(true);
  }
  auto* animations = object.AddComponent<CharacterAnimationController>();
  // A body lies at the seat of a character that may still stand: only characters answer for
  // their seat's animations.
  if (seatAnimations) cast_.SetAnimationController(character.position(), animations);
}

// Given just to what the local player steers, the main character or their own silhouette; the
// others are moved by server updates and get no body here.
void CastWorld::AddInputBody(platform::GameObject& object) {
  auto* body = object.AddComponent<platform::Rigidbody>();
  body->constraints = 116;
  body->useGravity = false;
  body->drag = 0.5f;
  body->angularDrag = 0.1f;
  auto* capsule = object.AddComponent<platform::CapsuleCollider>();
  capsule->radius = HxmCharacter::collisionRadius;
  capsule->height = HxmCharacter::collisionHeight;
  capsule->center = HxmCharacter::collisionOffset;
}

// Assembles a character in a fixed order: identity first, because the presentation files itself by
// seat, then zoning, nametag and movement, and the cast service last, when zoning and movement are
// in place. If no object can be made, nothing has been listed yet and null is returned.
HxmCharacter* CastWorld::CreateCharacter_Int(int32_t position, int32_t guid, int32_t skinId, bool isMain, bool isGhost) {
  HxmCharacter* character = InstantiateCharacter(skinId);
  if (!character) return nullptr;
  spawnedCharactersList.emplace_back(character);
  SetMain(*character, isMain);
  character->isGhost = isGhost;
  character->position_ = position;
  character->guid = guid;
  platform::GameObject& object = *character->gameObject();
  object.SetName("Character_" + std::to_string(position));
  if (isMain) {
    AddInputBody(object);
  }
  character->zoning = object.GetOrAddComponent<CharacterZoning>()->Init(character);
  AddPresentation(*character, isGhost, true);
  object.AddComponent<HxmCharacterNametag>()->Init(character);
  auto* movement = object.AddComponent<CharacterMovement>();
  character->movement = movement;
  movement->Init(character);
  cast_.AddSpawnedCharacter(*character);
  character->zoning->InitLayer();
  return character;
}

void CastWorld::CreatePet(HxmCharacter& owner, int32_t petId) {
  const PetAsset* asset = cast_.GetPetAt(petId);
  platform::GameObject* object = asset ? platform::Templates::Instantiate(asset->templateKey) : nullptr;
  // An unknown pet leaves no entry behind, so the next reliable update of the seat tries again.
  if (!object) return;
  auto* pet = object->AddComponent<Pet>();
  object->SetName("Pet_" + std::to_string(petId));
  pet->m_petName = asset->l10nNameKey;
  pet->hxmCharacter = &owner;
  pet->petSkinId = petId;
  pet->inGameModel = true;
  spawnedPetsByPosition[owner.position()] = pet;
  cast_.AddPet(*pet);
  // Comes after the owner is set, since the owner is where the pet warps to.
  pet->WarpToCharacter();
}

void CastWorld::AttemptToDestroyPet(int32_t position) {
  auto it = spawnedPetsByPosition.find(position);
  if (it == spawnedPetsByPosition.end()) return;
  // The entry is erased even when the pet's object is already gone, so no dead reference keeps the
  // seat.
  if (Pet* pet = it->second.Get()) platform::Object::Destroy(pet->gameObject());
  spawnedPetsByPosition.erase(it);
}

// Takes null, so callers can pass on a failed lookup. The object lives until the end of the frame,
// and for that reason each reference to it is cleared here by hand.
void CastWorld::DeleteCharacterIfExists(HxmCharacter* character, bool shouldPlayDespawnVfx) {
  if (!character || !character->IsAlive()) return;
  AttemptToDestroyPet(character->position());
  if (character == mainCharacter.Get()) {
    mainCharacter = nullptr;
    cast_.mainCharacter = nullptr;
  }
  if (shouldPlayDespawnVfx) {
    // One branch is a temporary, so the expression yields a copy, which the reference keeps alive
    // to the end of the block. Without a catalog the name is empty and no effect plays.
    const std::string& effect = cast_.catalog() ? cast_.catalog()->characterChangeEffectTemplate : std::string();
    if (!effect.empty())
      if (platform::GameObject* vfx = platform::Templates::Instantiate(effect)) {
        vfx->transform()->SetPosition(character->transform()->position());
        // On the character's own layer the effect is drawn by the same views that draw the
        // character.
        SetLayerRecursively(*vfx, character->gameObject()->layer());
      }
  }
  // The seat's controller is cleared only if it is still this character's; one that has since been
  // registered by another must stay.
  if (cast_.GetAnimationController(character->position()) == character->GetComponent<CharacterAnimationController>())
    cast_.SetAnimationController(character->position(), nullptr);
  cast_.RemoveSpawnedCharacter(character);
  std::erase_if(spawnedCharactersList, [&](const platform::Ref<HxmCharacter>& c) { return c.Get() == character; });
  platform::Object::Destroy(character->gameObject());
}

void CastWorld::DeleteCharactersByGuid(int32_t guid) {
  for (HxmCharacter* c : GetSpawnedCharacters())
    if (c->guid == guid) DeleteCharacterIfExists(c, false);
}

void CastWorld::HandleAvatarMovedUnreliably(const AvatarObservation& observation) {
  const AvatarState& data = *observation.Data;
  HxmCharacter* character = GetCharacterByPosition(data.playerPosition);
  // An unreliable move may be late: if the seat now belongs to another guid it is dropped. It
  // never creates a character either; that is left to the reliable path.
  if (!character || character->guid != data.guid || !character->movement) return;
  character->movement->ServerMove(town::ToVector(data.location), data.moving, data.zoneId);
}

// Run when the local player's silhouette appears or goes, as that bears on what the main
// character's movement should do.
void CastWorld::ValidateMainMovement() {
  if (HxmCharacter* main = mainCharacter.Get())
    if (auto* m = main->GetComponent<CharacterMovement>()) m->ValidateMovementDelegate();
}

// An active observation moves the silhouette with that guid or creates it; an inactive one removes
// it, and does nothing if there is none.
void CastWorld::HandleSilhouetteAvatar(const SilhouetteAvatarObservation& observation) {
  const SilhouetteAvatarState& data = *observation.Data;
  PlayerSilhoutteCharacter* silhouette = GetSilhouette(data.guid);
  if (observation.IsActive()) {
    if (silhouette) {
      // The local ghost's own moves come back from the server too; only input moves it.
      if (PlayerSilhouetteMovementBase* movement = silhouette->movement) {
        // A reliable observation puts the ghost straight at its place, while an unreliable one is
        // a step on its way.
        if (observation.isReliable)
          movement->ServerTeleport(town::ToVector(data.location), data.zoneId);
        else
          movement->ServerMove(town::ToVector(data.location), data.moving, data.zoneId);
      }
      return;
    }
    // A ghost walks as its role's silhouette from the cast catalog, pale and see-through.
    const std::optional<std::string> key = CastSilhouettes::Shipped().PlayerSilhouetteTemplate(data.silhouetteRole);
    platform::GameObject* made = key && platform::Templates::IsRegistered(*key) ? platform::Templates::Instantiate(*key) : nullptr;
    // Nothing is recorded on failure, so a later active observation for the same guid tries again.
    if (!made) return;
    platform::GameObject& object = *made;
    object.SetName("Silhouette_" + std::to_string(data.guid));
    object.GetOrAddComponent<PlayerSilhouetteModel>()->role = data.silhouetteRole;
    if (auto* figure = object.GetComponent<FigureRig>()) figure->SetGhost(true);
    object.transform()->SetPosition(town::ToVector(data.location));
    if (data.isMe) {
      AddInputBody(object);
      // One of the two movements must be on the object before Init below, which looks it up; the
      // teleport after Init relies on it being there.
      object.AddComponent<PlayerSilhouetteMovement>();
    } else {
      object.AddComponent<RemoteSilhouetteMovement>();
    }
    silhouette = object.AddComponent<PlayerSilhoutteCharacter>();
    silhouette->isMe = data.isMe;
    silhouette->Init(data.guid);
    if (!data.isMe) silhouette->movement->ServerTeleport(town::ToVector(data.location), data.zoneId);
    spawnedPlayerSilhouettes.emplace_back(silhouette);
    cast_.AddSilhouette(*silhouette);
    if (data.isMe) {
      // Set before the main character's movement is checked again, so that the check already sees
      // the silhouette.
      mainSilhoutteCharacter = silhouette;
      ValidateMainMovement();
    }
    return;
  }
  if (!silhouette) return;
  // Noted before the reference is cleared, as the question can't be answered afterwards. The check
  // at the end then runs with no silhouette of one's own left.
  const bool wasMine = silhouette == mainSilhoutteCharacter.Get();
  if (wasMine) mainSilhoutteCharacter = nullptr;
  std::erase_if(spawnedPlayerSilhouettes, [&](const auto& s) { return s.Get() == silhouette; });
  platform::Object::Destroy(silhouette->gameObject());
  if (wasMine) ValidateMainMovement();
}

void CastWorld::DeleteBody(int32_t position) {
  auto it = deadBodies.find(position);
  if (it == deadBodies.end()) return;
  if (HxmCharacter* body = it->second.Get()) platform::Object::Destroy(body->gameObject());
  deadBodies.erase(it);
}

void CastWorld::HandleDeadBody(const DeadBodyObservation& observation) {
  const int32_t position = observation.Data->playerPosition;
  if (!observation.IsActive()) {
    Info("Deleting dead body.");
    DeleteBody(position);
    return;
  }
  // A body already lying there stays: the server may repeat an active observation for it,
  // and only an inactive one takes it away.
  if (GetDeadBody(position)) return;
  Info("Creating dead body.");
  const PlayerCustomizationSelections* selections = town::GetCustomizations(position);
  // Without customizations the body gets skin 0; if that can't be made either, there is no body.
  HxmCharacter* body = InstantiateCharacter(selections ? selections->skinId : 0);
  if (!body) return;
  body->position_ = position;
  const std::string name = "DeadBody_" + std::to_string(body->characterModel ? body->characterModel->skinId : 0);
  body->gameObject()->SetName(name);
  Info("CreateDeadBody_Int created " + name);
  body->zoning = body->gameObject()->GetOrAddComponent<CharacterZoning>()->Init(body);
  // The body is dressed as a living figure, not as a ghost, and leaves the seat's animations to
  // whoever holds them.
  AddPresentation(*body, false, false);
  deadBodies[position] = body;
  cast_.AddDeadBody(*body);
  body->zoning->InitLayer();
  if (auto* rig = body->GetComponent<FigureRig>()) rig->LieDown();
  auto* lying = body->gameObject()->AddComponent<DeadBodyMovement>();
  // The state goes in before Init, so the movement has it when it is set up.
  lying->SetDeadBodyState(*observation.Data);
  body->movement = lying->Init(body);
}

// Gives characters their new seats while they stay the same objects. Pets are set aside first,
// then each character takes its avatar's seat or is deleted, then pets are filed again under their
// owners' seats, and last the seat-bound animations and names are renewed.
void CastWorld::OnPlayersShuffled(int32_t mainCharacterPosition) {
  std::vector<std::pair<platform::Ref<Pet>, int32_t>> pets;
  for (auto& [position, pet] : spawnedPetsByPosition) pets.emplace_back(pet, position);
  // Emptied before any seat changes: if seats 3 and 5 swap, refiling in place would overwrite one
  // pet with the other. DeleteCharacterIfExists therefore finds no pet during the loop, and the
  // loop removes a deleted character's pet itself.
  spawnedPetsByPosition.clear();
  // A copy, because deleting a character erases it from the original list.
  const std::vector<platform::Ref<HxmCharacter>> characters = spawnedCharactersList;
  for (const auto& ref : characters) {
    HxmCharacter* c = ref.Get();
    if (!c || !Alive(ref)) continue;
    const AvatarState* avatar = c->avatar();
    const DiscussionPlayerState* player = avatar ? town::GetDiscussionPlayer(avatar->playerPosition) : nullptr;
    if (avatar && player) {
      c->position_ = avatar->playerPosition;
      const bool isMain = c->position_ == mainCharacterPosition;
      if (c->isMainCharacter != isMain) {
        Warn("Main character is now " + c->name());
        SetMain(*c, isMain);
      }
      continue;
    }
    platform::PlatformLog(platform::LogLevel::Error,
                          std::string(avatar ? "OnPlayersShuffled - Failed to find discussion player for spawned character guid "
                                             : "OnPlayersShuffled - Failed to find avatar for spawned character guid ") +
                              std::to_string(c->guid));
    // This character's seat was not updated, so it still matches the old seat its pet was set
    // aside with.
    const int32_t old = c->position();
    DeleteCharacterIfExists(c, false);
    for (auto& [pet, position] : pets)
      if (position == old && pet) {
        platform::Object::Destroy(pet->gameObject());
        pet = nullptr;
      }
  }
  for (auto& [pet, position] : pets) {
    Pet* p = pet.Get();
    if (!p) continue;
    HxmCharacter* owner = p->hxmCharacter.Get();
    // A non-null owner is not proof enough: a character deleted above still exists until the end
    // of the frame, but has already left the list.
    const bool ownerStays = owner && std::any_of(spawnedCharactersList.begin(), spawnedCharactersList.end(),
                                                 [&](const auto& c) { return c.Get() == owner; });
    if (!ownerStays) {
      platform::Object::Destroy(p->gameObject());
      continue;
    }
    spawnedPetsByPosition[owner->position()] = pet;
  }
  // The seats changed hands: the animations and the names follow the characters' new seats.
  for (HxmCharacter* c : GetSpawnedCharacters()) {
    if (auto* animations = c->GetComponent<CharacterAnimationController>()) cast_.SetAnimationController(c->position(), animations);
    if (auto* nametag = c->GetComponent<HxmCharacterNametag>()) nametag->OnUpdatePosition();
  }
}
