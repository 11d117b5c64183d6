#pragma once
// The cast of the game scene: the in-world character, pet, ghost silhouette and dead body of
// every player position, and the cast catalog ("CastOfCharactersFlatpacked"). The observation
// store calls it; what it cannot do below the town (spawning, replacing, moving and deleting
// scene objects) goes to the world seam the town installs. Until then a stand-in counts the
// calls.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/CatalogServiceStandIn.h"
#include "client/shell/catalogs/CatalogSeams.h"
#include <nlohmann/json.hpp>
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "rules/records/DeathRecords.h"

// The standard movement of a character; the town's movement component implements it.
class ICharacterMovementSeam {
 public:
  virtual ~ICharacterMovementSeam() = default;
  // Chooses the strategy that fits the current phase again, replacing the old one when they
  // differ.
  virtual void ValidateMovementDelegate() = 0;
};

// What the game services need of the in-world character of one player position; the town's
// character component implements it.
class IHxmCharacterSeam {
 public:
  virtual ~IHxmCharacterSeam() = default;
  virtual int32_t position() const = 0;
  virtual bool IsInteractingWith(int32_t guid) const = 0;
  virtual void StopInteractingWith(int32_t guid) = 0;
  // The character's standard movement; none when it moves some other way (or not at all).
  virtual ICharacterMovementSeam* characterMovement() { return nullptr; }
  // Moves the character to a zone (its render layer follows); the local player's zoning warps
  // the main character along.
  virtual void WarpToZone(int32_t /*zone*/) {}
};

// What the game model needs of a character's animations; the town's animation controller
// implements it.
class ICharacterAnimationSeam {
 public:
  virtual ~ICharacterAnimationSeam() = default;
  virtual void SetAnimation(CharacterAnimation animation) = 0;
  virtual void GoOnTrial() = 0;
  virtual void Idle() = 0;
};

class AvatarObservation;
class DeadBodyObservation;
class DiscussionPlayerState;
struct PlayerCustomizationSelections;
class SilhouetteAvatarObservation;

// The scene side of the cast: the town makes the store's avatars, silhouettes and dead bodies
// into characters, pets, ghosts and bodies, and takes them down again.
class ICastWorldSeam {
 public:
  virtual ~ICastWorldSeam() = default;
  virtual void Start() {}
  virtual void Shutdown() {}
  virtual void UpdatePlayerReliable(int32_t position, bool shouldTeleport) = 0;
  virtual void HandleAvatarMovedUnreliably(const AvatarObservation& observation) = 0;
  virtual void HandleSilhouetteAvatar(const SilhouetteAvatarObservation& observation) = 0;
  virtual void HandleDeadBody(const DeadBodyObservation& observation) = 0;
  virtual void OnPlayersShuffled(int32_t mainCharacterPosition) = 0;
  virtual void DeleteCharactersByGuid(int32_t guid) = 0;
};

// Without a town: every call is counted and nothing is made.
class StandInCastWorld final : public ICastWorldSeam {
 public:
  struct Calls {
    int deadBody = 0, silhouette = 0, movedUnreliably = 0, updateReliable = 0, deleteByGuid = 0, shuffled = 0;
    int32_t lastUpdatePosition = -1, lastDeletedGuid = 0, lastShufflePosition = -1;
    bool lastShouldTeleport = false;
  } calls;
  void UpdatePlayerReliable(int32_t position, bool shouldTeleport) override {
    ++calls.updateReliable;
    calls.lastUpdatePosition = position;
    calls.lastShouldTeleport = shouldTeleport;
  }
  void HandleAvatarMovedUnreliably(const AvatarObservation&) override { ++calls.movedUnreliably; }
  void HandleSilhouetteAvatar(const SilhouetteAvatarObservation&) override { ++calls.silhouette; }
  void HandleDeadBody(const DeadBodyObservation&) override { ++calls.deadBody; }
  void OnPlayersShuffled(int32_t mainCharacterPosition) override {
    ++calls.shuffled;
    calls.lastShufflePosition = mainCharacterPosition;
  }
  void DeleteCharactersByGuid(int32_t guid) override {
    ++calls.deleteByGuid;
    calls.lastDeletedGuid = guid;
  }
};

// The cast catalog's entries, as content names them (templates, pictures and materials by
// content key). `ghostMaterial` and `standardKillEffect` carry the skin template's own
// values; empty for a skin that has none.
struct CharacterAsset {
  std::string templateKey, bust, headshot, characterName;
  int32_t characterId = 0, skinId = 0;
  bool isBaseSkin = false;
  std::string l10nNameKey;
  int32_t priority = 0;
  std::string ghostMaterial = {}, standardKillEffect = {};
};
struct PetAsset {
  std::string templateKey;
  int32_t petId = 0;
  std::string headshot, l10nNameKey;
};
struct SimpleCharacterAsset {
  std::string templateKey;
  int32_t modelId = 0;
  std::string headshot, l10nNameKey;
  float shopScale = 1;
};
struct CastOfCharactersFlatpacked {
  std::vector<CharacterAsset> characterAssets;
  std::vector<PetAsset> petAssets;
  std::vector<SimpleCharacterAsset> simpleCharacterAssets;
  std::string characterChangeEffectTemplate;
  std::string characterGhostSpriteMaterial;
  static std::optional<CastOfCharactersFlatpacked> FromCatalog(const nlohmann::json& json);
};

class CastService;

// The cast's skins, pictures and names as the home catalogs ask for them (the shop's owned
// marks, its pictures and names, the cauldron's captions). The service installs it once the
// world's screens exist.
class CastServiceSkins final : public ICastSkinsSeam {
 public:
  explicit CastServiceSkins(const CastService& cast) : cast_(cast) {}
  int32_t GetCharacterIdBySkinId(int32_t skinId) const override;
  int32_t GetBaseCharacterSkinId(int32_t characterId) const override;
  std::optional<CastSimpleCharacter> GetSimpleCharacter(int32_t modelId) const override;
  std::shared_ptr<platform::Sprite> GetBust(int32_t skinId) const override;
  std::shared_ptr<platform::Sprite> GetPetHeadshot(int32_t petId) const override;
  std::optional<std::string> GetPetNameKey(int32_t petId) const override;

 private:
  const CastService& cast_;
};

// What a standard kill effect asks of the killer's art: a random number drawn anew for each
// kill, which the effect's own art is given so the two match.
class IKillEffectRandomSeam {
 public:
  virtual ~IKillEffectRandomSeam() = default;
  virtual float RegenerateRandomNumber() = 0;
  // Gives the number to the effect's randomizer, when the effect has one.
  virtual void ShareWith(platform::GameObject& effect, float number) = 0;
};

class CastService : public detail::CatalogServiceStandIn {
 public:
  CastService() : CatalogServiceStandIn("CastService") {}
  ~CastService() override;
  CastService(const CastService&) = delete;
  CastService& operator=(const CastService&) = delete;

  // Makes this cast the one the home catalogs ask for skins, pictures and names.
  void InstallSkins() { CatalogSeams::SetCastSkins(&skins_); }

  // Loads "CastOfCharactersFlatpacked".
  int64_t Preload() override;
  // Builds the lookup tables from the catalog; a repeated skin or pet id is a content error
  // that leaves the service not ready.
  void Init() override;

  // The town's side of the cast; none puts the counting stand-in back.
  void SetWorld(ICastWorldSeam* world) { world_ = world ? world : &standInWorld_; }
  // The town's side owned by this service, so that it goes with the service it serves (a
  // client that starts again gets a new service and installs a new town side on it).
  void AdoptWorld(std::unique_ptr<ICastWorldSeam> world) {
    ownedWorld_ = std::move(world);
    SetWorld(ownedWorld_.get());
  }
  ICastWorldSeam& World() { return *world_; }

  // The catalog's lookups (none, 0 or a fallback with a warning when an id is unknown).
  const CastOfCharactersFlatpacked* catalog() const { return castOfCharactersFlatpacked ? &*castOfCharactersFlatpacked : nullptr; }
  void SetCatalog(std::optional<CastOfCharactersFlatpacked> catalog) { castOfCharactersFlatpacked = std::move(catalog); }
  // The entry of a skin; the default skin 0 for an unknown one (none for skin 0 itself).
  const CharacterAsset* GetCharacterWithSkinId(int32_t skinId) const;
  int32_t GetCharacterIdBySkinId(int32_t skinId) const;
  // The base skin's entry of a character; none with a warning.
  const CharacterAsset* GetCharacterByCharacterId(int32_t characterId) const;
  // The base skin id of a character; 0 with a warning.
  int32_t GetBaseCharacterSkinId(int32_t characterId) const;
  // The base skin entry of a character without a warning, none when the cast has no such
  // character (the home catalogs ask about ids the cast may not know).
  const CharacterAsset* FindBaseSkin(int32_t characterId) const;
  // Every entry of the character, base skin included, in catalog order.
  std::vector<const CharacterAsset*> GetSkinsForCharacter(int32_t characterId) const;
  bool DoesCharacterHaveSkins(int32_t characterId) const { return GetSkinsForCharacter(characterId).size() > 1; }
  // The skin's pictures by content key (the default skin's for an unknown skin).
  std::string GetHeadshot(int32_t skinId) const;
  std::string GetBust(int32_t skinId) const;
  // The skin's ghost material, else the catalog's ghost sprite material.
  std::string GetGhostMaterialForSkinId(int32_t skinId) const;
  // The pet's picture by content key; empty for an unknown pet.
  std::string GetPetHeadshot(int32_t petId) const;
  // The localized "SKIN_<id>".
  std::string GetSkinName(int32_t skinId) const;
  // The killer skin's standard kill effect as a child of the victim; none when the killer has
  // no effect (or its template is not registered). `killerRandom` (may be null) is the
  // killer's randomizer.
  platform::GameObject* DoStandardKillEffect(const CharacterAsset* killer, platform::Transform* victim,
                                             IKillEffectRandomSeam* killerRandom) const;
  const PetAsset* GetPetAt(int32_t petId) const;
  const SimpleCharacterAsset* GetSimpleCharacter(int32_t modelId) const;
  // The simple character at an index that wraps both ways; none for an empty list.
  const SimpleCharacterAsset* GetSimpleCharacterAt(int32_t index) const;

  // Raised by the town with the seat of every character it creates.
  platform::Event<int32_t> OnCharacterCreated;

  // A new game: no character, pet, silhouette or dead body is left from the last one.
  void Start() {
    ServiceCallTrace::Note(name_, "Start");
    spawnedCharacters_.clear();
    pets_.clear();
    silhouettes_.clear();
    deadBodies_.clear();
    world_->Start();
  }
  void Shutdown() {
    ServiceCallTrace::Note(name_, "Shutdown");
    world_->Shutdown();
    pets_.clear();
    silhouettes_.clear();
    deadBodies_.clear();
    characterNames_.clear();
    mainCharacter = nullptr;
  }

  // Registers a spawned character; T is the town's character component.
  template <typename T>
  void AddSpawnedCharacter(T& character) {
    spawnedCharacters_.push_back({platform::Ref<platform::Component>(static_cast<platform::Component*>(&character)),
                                  static_cast<IHxmCharacterSeam*>(&character)});
  }
  void RemoveSpawnedCharacter(const IHxmCharacterSeam* character) {
    std::erase_if(spawnedCharacters_, [&](const SpawnedCharacter& s) { return s.character == character; });
  }
  void AddPet(platform::Component& pet) { pets_.emplace_back(&pet); }
  void AddSilhouette(platform::Component& silhouette) { silhouettes_.emplace_back(&silhouette); }
  void AddDeadBody(platform::Component& deadBody) { deadBodies_.emplace_back(&deadBody); }
  void SetCharacterName(int32_t position, std::string name) { characterNames_[position] = std::move(name); }

  // A new list of the spawned characters that still exist; a destroyed one is left out with a
  // warning.
  std::vector<IHxmCharacterSeam*> GetSpawnedCharacters() const;

  size_t PetCount() const { return pets_.size(); }
  size_t SilhouetteCount() const { return silhouettes_.size(); }
  size_t DeadBodyCount() const { return deadBodies_.size(); }
  size_t CharacterNameCount() const { return characterNames_.size(); }

  // Calls of the observation store, handed to the town.
  void HandleDeadBody(const DeadBodyObservation& observation) { world_->HandleDeadBody(observation); }
  void HandleSilhouetteAvatar(const SilhouetteAvatarObservation& observation) {
    world_->HandleSilhouetteAvatar(observation);
  }
  void HandleAvatarMovedUnreliably(const AvatarObservation& observation) {
    world_->HandleAvatarMovedUnreliably(observation);
  }
  void UpdatePlayerReliable(int32_t position, bool shouldTeleport) {
    world_->UpdatePlayerReliable(position, shouldTeleport);
  }
  void DeleteCharactersByGuid(int32_t guid) { world_->DeleteCharactersByGuid(guid); }
  void OnPlayersShuffled(int32_t mainCharacterPosition) { world_->OnPlayersShuffled(mainCharacterPosition); }

 private:
  StandInCastWorld standInWorld_;
  ICastWorldSeam* world_ = &standInWorld_;
  std::optional<CastOfCharactersFlatpacked> castOfCharactersFlatpacked;
  std::map<int32_t, const CharacterAsset*> characterAssetsBySkinId_;
  std::map<int32_t, const CharacterAsset*> baseCharacterAssetsByCharacterId_;
  std::map<int32_t, const PetAsset*> petAssetsByPetId_;
  CastServiceSkins skins_{*this};
  // Last, so it goes first: its destructor hands the cast back to the stand-in above.
  std::unique_ptr<ICastWorldSeam> ownedWorld_;

 public:
  // What the stand-in counted (the calls made while no town is installed).
  StandInCastWorld::Calls& worldCalls = standInWorld_.calls;

  // The animations of the character at a position, or none (no character, or its controller
  // is gone). The town registers them as it spawns characters.
  void SetAnimationController(int32_t position, ICharacterAnimationSeam* controller) {
    if (controller) {
      animationControllers_[position] = controller;
    } else {
      animationControllers_.erase(position);
    }
  }
  ICharacterAnimationSeam* GetAnimationController(int32_t position) const {
    auto it = animationControllers_.find(position);
    return it == animationControllers_.end() ? nullptr : it->second;
  }

  // The local player's character, or none.
  IHxmCharacterSeam* mainCharacter = nullptr;

  // Where the cast reads the current game's seats: asked on every call, since each game has a
  // store of its own. The game services set them; left empty, no game runs.
  std::function<const DiscussionPlayerState*(int32_t position)> discussionPlayer;
  std::function<const PlayerCustomizationSelections*(int32_t position)> customizations;

  // The in-game name of the player at a position; when that is empty, the account name if
  // asked; "????" when there is no name to give, or the position has no player (or no game
  // runs). As the player wrote it: a caller putting it into rich text escapes it.
  std::string GetPlayerName(int32_t position, bool fallbackToAccountName) const;
  // The account name of the player at a position; for an empty one "Maudry (NPC)" at the
  // ghost bets' house seat, else "????".
  std::string GetPlayerAccountName(int32_t position) const;
  // The skin and pet the player at a position chose; -1 when no game runs or the position has
  // no selections (a negative one, or one past the list).
  int32_t GetPlayerSkin(int32_t position) const;
  int32_t GetPetSkin(int32_t position) const;
  // The localized name of the character skin the player at a position chose ("SKIN_<id>").
  std::string GetCharacterName(int32_t position) const;

 private:
  struct SpawnedCharacter {
    platform::Ref<platform::Component> life;
    IHxmCharacterSeam* character = nullptr;
  };
  std::vector<SpawnedCharacter> spawnedCharacters_;
  std::vector<platform::Ref<platform::Component>> pets_;
  std::vector<platform::Ref<platform::Component>> silhouettes_;
  std::vector<platform::Ref<platform::Component>> deadBodies_;
  std::map<int32_t, std::string> characterNames_;
  std::map<int32_t, ICharacterAnimationSeam*> animationControllers_;
};
