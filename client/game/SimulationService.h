#pragma once
// Holds the model of the one current game and its character director, and says whether that
// model exists.

#include <memory>

#include "client/game/CharacterDirector.h"
#include "client/game/GameSimulation.h"
#include "client/game/GameSimulationSeams.h"
#include "client/game/GameStreamerLink.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class SimulationService {
 public:
  // Raised once the new model exists, before its character director does.
  platform::Event<> OnSimulationReady;

  // Where the model's music, sounds, settings and texts go: those installed with InstallSeams
  // when the service was made, else stand-ins that play nothing and answer the settings'
  // defaults.
  IGameAudioSeam* audio = installedAudio_ ? installedAudio_ : &standInAudio_;
  IGameSettingsSeam* settings = installedSettings_ ? installedSettings_ : &standInSettings_;

  // For every service made from now on (the registry makes a new one after a reset); null puts
  // the stand-in back. The seams must outlive those services.
  static void InstallSeams(IGameAudioSeam* installedAudio, IGameSettingsSeam* installedSettings) {
    installedAudio_ = installedAudio;
    installedSettings_ = installedSettings;
  }

  void Init();
  // A new game: a "Game Simulation" object in the active scene, a new model, ready, then the
  // director on that object.
  void Start();
  void Shutdown();
  void SimIsReady();

  GameSimulation* simulation() const { return gameSimulation_.get(); }
  // The observation store of the current model; none without one.
  GameObservations* info() const { return gameSimulation_ ? gameSimulation_->observations.get() : nullptr; }
  bool IsSimulationReady() const { return isSimulationReady_; }
  void SetIsSimulationReady(bool ready) { isSimulationReady_ = ready; }
  CharacterDirector* characterDirector() const { return characterDirector_.Get(); }
  void SetCharacterDirector(CharacterDirector* director) { characterDirector_ = director; }

 private:
  static inline IGameAudioSeam* installedAudio_ = nullptr;
  static inline IGameSettingsSeam* installedSettings_ = nullptr;
  StandInGameAudio standInAudio_;
  StandInGameSettings standInSettings_;
  GameStreamerLink streamerLink_;
  const SeamSlots::Slot audioSlot_{"IGameAudioSeam", "StandInGameAudio", [this] { return audio == &standInAudio_; }};
  const SeamSlots::Slot settingsSlot_{"IGameSettingsSeam", "StandInGameSettings", [this] { return settings == &standInSettings_; }};
  std::unique_ptr<GameSimulation> gameSimulation_;
  bool isSimulationReady_ = false;
  platform::Ref<CharacterDirector> characterDirector_;
};
