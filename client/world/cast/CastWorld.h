#pragma once
// The town's side of the cast: it turns the store's avatars, customizations, silhouettes and
// dead bodies into characters, pets, ghost silhouettes and bodies in the scene, moves them on a
// shuffle and takes them down again. The cast service hands it every call of the store.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/world/pets/Pet.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CharacterModel;
class GameSimulation;
class HxmCharacter;
class PlayerSilhouetteMovementBase;
namespace platform {
class GameObject;
}

// Makes a skin template's copy show the skin of `asset`: the model's fields from the catalog
// entry and the skin's look on its figure. Every skin shares its template, so whatever
// makes a character model (the town, a cinematic, the home scene) dresses it with this.
CharacterModel* DressCharacterModel(platform::GameObject& object, const CharacterAsset& asset);
// The townsfolk figure ("Characters/TownsfolkPlaceholder") every skin is dressed from.
void RegisterCastTemplates();


// A dead player's ghost as the other ghosts see it.
class PlayerSilhoutteCharacter final : public platform::Component {
 public:
  int32_t guid = 0;
  bool isMe = false;
  PlayerSilhouetteMovementBase* movement = nullptr;
  // Stores the guid and takes the silhouette movement of its object.
  void Init(int32_t silhouetteGuid);
};

class CastWorld final : public ICastWorldSeam {
 public:
  explicit CastWorld(CastService& cast);
  ~CastWorld() override;
  CastWorld(const CastWorld&) = delete;
  CastWorld& operator=(const CastWorld&) = delete;

  // The installed town cast, or none.
  static CastWorld* Current();

  void Start() override;
  void Shutdown() override;
  void UpdatePlayerReliable(int32_t position, bool shouldTeleport) override;
  void HandleAvatarMovedUnreliably(const AvatarObservation& observation) override;
  void HandleSilhouetteAvatar(const SilhouetteAvatarObservation& observation) override;
  void HandleDeadBody(const DeadBodyObservation& observation) override;
  void OnPlayersShuffled(int32_t mainCharacterPosition) override;
  void DeleteCharactersByGuid(int32_t guid) override;

  HxmCharacter* GetCharacterByPosition(int32_t position) const;
  HxmCharacter* GetMainCharacter() const { return mainCharacter.Get(); }
  std::vector<HxmCharacter*> GetSpawnedCharacters() const;
  Pet* GetPetAtPosition(int32_t position) const;
  HxmCharacter* GetDeadBody(int32_t position) const;
  size_t DeadBodyCount() const { return deadBodies.size(); }
  bool HasLocalSilhouette() const { return static_cast<bool>(mainSilhoutteCharacter); }
  PlayerSilhoutteCharacter* GetMainSilhouette() const { return mainSilhoutteCharacter.Get(); }
  PlayerSilhoutteCharacter* GetSilhouette(int32_t guid) const;

  // A bare figure of the skin (the skin-0 fallback for an unknown one) with its model filled
  // in, outside the cast's lists; none, with the warning, when the catalog has no template.
  HxmCharacter* InstantiateCharacter(int32_t skinId);

  // The tag of the local player's character.
  static constexpr const char* kLocalPlayerTag = "LocalPlayer";

 private:
  HxmCharacter* CreateCharacter_Int(int32_t position, int32_t guid, int32_t skinId, bool isMain, bool isGhost);
  // The sprite material, the animations and (for a standing character) the seat's animation entry.
  void AddPresentation(HxmCharacter& character, bool isGhost, bool seatAnimations);
  void CreatePet(HxmCharacter& owner, int32_t petId);
  void DeleteCharacterIfExists(HxmCharacter* character, bool shouldPlayDespawnVfx);
  void AttemptToDestroyPet(int32_t position);
  void RemoveInvalidCharacters();
  void DeleteBody(int32_t position);
  void SetMain(HxmCharacter& character, bool isMain);
  void ValidateMainMovement();
  void HookZoning(GameSimulation& sim);
  // The rigidbody and capsule of a figure the local player's input drives.
  static void AddInputBody(platform::GameObject& object);

  CastService& cast_;
  std::vector<platform::Ref<HxmCharacter>> spawnedCharactersList;
  std::map<int32_t, platform::Ref<Pet>> spawnedPetsByPosition;
  std::vector<platform::Ref<PlayerSilhoutteCharacter>> spawnedPlayerSilhouettes;
  std::map<int32_t, platform::Ref<HxmCharacter>> deadBodies;
  platform::Ref<HxmCharacter> mainCharacter;
  platform::Ref<PlayerSilhoutteCharacter> mainSilhoutteCharacter;
};
