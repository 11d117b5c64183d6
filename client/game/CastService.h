#pragma once
// The cast of the game scene: the in-world character, pet, ghost silhouette and dead body of
// every player position. The town world spawns them and registers them here; the game
// services ask which characters there are. For now the cast loads no content of its own.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "client/game/CatalogServiceStandIn.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// What the game services need of the in-world character of one player position; the town's
// character component implements it.
class IHxmCharacterSeam {
 public:
  virtual ~IHxmCharacterSeam() = default;
  virtual int32_t position() const = 0;
  virtual bool IsInteractingWith(int32_t guid) const = 0;
  virtual void StopInteractingWith(int32_t guid) = 0;
};

class CastService : public detail::CatalogServiceStandIn {
 public:
  CastService() : CatalogServiceStandIn("CastService") {}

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

  // The local player's character, or none.
  IHxmCharacterSeam* mainCharacter = nullptr;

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
};
