#pragma once
// The cast of the game scene: the in-world character, pet, ghost silhouette and dead body of
// every player position. The town world spawns them and registers them here; the game
// services ask which characters there are. For now the cast loads no content of its own.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/game/CatalogServiceStandIn.h"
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

class CastService : public detail::CatalogServiceStandIn {
 public:
  CastService() : CatalogServiceStandIn("CastService") {}

  // Raised by the town with the seat of every character it creates.
  platform::Event<int32_t> OnCharacterCreated;

  // Starts the download of the cast's content (none for now).
  void Init() override { CatalogServiceStandIn::Init(); }
  // A new game: no character, pet, silhouette or dead body is left from the last one.
  void Start() {
    ServiceCallTrace::Note(name_, "Start");
    spawnedCharacters_.clear();
    pets_.clear();
    silhouettes_.clear();
    deadBodies_.clear();
  }
  void Shutdown() {
    ServiceCallTrace::Note(name_, "Shutdown");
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

  // Calls of the observation store. The town world brings its characters, bodies and
  // silhouettes in line with the store's data; until it is wired in they are only counted.
  void HandleDeadBody(const DeadBodyObservation& /*observation*/) { ++worldCalls.deadBody; }
  void HandleSilhouetteAvatar(const SilhouetteAvatarObservation& /*observation*/) { ++worldCalls.silhouette; }
  void HandleAvatarMovedUnreliably(const AvatarObservation& /*observation*/) { ++worldCalls.movedUnreliably; }
  void UpdatePlayerReliable(int32_t position, bool shouldTeleport) {
    ++worldCalls.updateReliable;
    worldCalls.lastUpdatePosition = position;
    worldCalls.lastShouldTeleport = shouldTeleport;
  }
  void DeleteCharactersByGuid(int32_t guid) {
    ++worldCalls.deleteByGuid;
    worldCalls.lastDeletedGuid = guid;
  }
  void OnPlayersShuffled(int32_t mainCharacterPosition) {
    ++worldCalls.shuffled;
    worldCalls.lastShufflePosition = mainCharacterPosition;
  }
  struct WorldCalls {
    int deadBody = 0, silhouette = 0, movedUnreliably = 0, updateReliable = 0, deleteByGuid = 0, shuffled = 0;
    int32_t lastUpdatePosition = -1, lastDeletedGuid = 0, lastShufflePosition = -1;
    bool lastShouldTeleport = false;
  } worldCalls;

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
  // asked; "????" when the position has no player (or no game runs). As the player wrote it:
  // a caller putting it into rich text escapes it.
  std::string GetPlayerName(int32_t position, bool fallbackToAccountName) const;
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
