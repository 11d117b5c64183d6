#pragma once
// Holds the model of the one current game and its character director, and says whether that
// model exists.

#include <memory>

#include "client/game/CharacterDirector.h"
#include "client/game/GameSimulation.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class SimulationService {
 public:
  // Raised once the new model exists, before its character director does.
  platform::Event<> OnSimulationReady;

  void Init();
  // A new game: a "Game Simulation" object in the active scene, a new model, ready, then the
  // director on that object.
  void Start();
  void Shutdown();
  void SimIsReady();

  GameSimulation* simulation() const { return gameSimulation_.get(); }
  bool IsSimulationReady() const { return isSimulationReady_; }
  void SetIsSimulationReady(bool ready) { isSimulationReady_ = ready; }
  CharacterDirector* characterDirector() const { return characterDirector_.Get(); }
  void SetCharacterDirector(CharacterDirector* director) { characterDirector_ = director; }

 private:
  std::unique_ptr<GameSimulation> gameSimulation_;
  bool isSimulationReady_ = false;
  platform::Ref<CharacterDirector> characterDirector_;
};
