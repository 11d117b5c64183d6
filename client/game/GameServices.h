#pragma once
// The in-game service registry: one instance of every game-side service, each made on first
// use and kept for the whole run, across any number of games. The registry drives them
// through Init (at start and after every change of the interface language), Login (join a
// game server), Start (the game scene has been created) and Shutdown (the game scene went).
// Main thread only.

#include <memory>
#include <vector>

#include "client/game/AchievementService.h"
#include "client/game/CameraService.h"
#include "client/game/CastService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameLoggingService.h"
#include "client/game/GameStartParams.h"
#include "client/game/HudMessageService.h"
#include "client/game/InteractablesService.h"
#include "client/game/KeywordService.h"
#include "client/game/LayeringService.h"
#include "client/game/MapService.h"
#include "client/game/NetworkService.h"
#include "client/game/PlayerEffectsService.h"
#include "client/game/ProfanityFilterService.h"
#include "client/game/RoleService.h"
#include "client/game/SimulationService.h"
#include "client/shell/GameServicesSeam.h"

namespace platform {
class Scene;
}

class GameObservations;

class GameServices final : public IGameServicesSeam {
 public:
  using StartParams = GameStartParams;

  // The registry of the run.
  static GameServices& Instance();
  // Tests only: drops the registry and every service (closing any connection), so the next
  // Instance builds anew.
  static void ResetForTests();

  NetworkService& Network();
  SimulationService& Sim();
  CastService& Cast();
  InteractablesService& Interactables();
  PlayerEffectsService& PlayerEffects();
  RoleService& Roles();
  CameraService& Camera();
  GameLoggingService& Logging();
  LayeringService& Layering();
  HudMessageService& HudMessage();
  HudTimerService& HudTimer();
  GameInterfaceService& Interface();
  ProfanityFilterService& ProfanityFilter();
  AchievementService& Achievement();
  MapService& Map();
  CinematicService& Cinematic();
  KeywordService& Keyword();

  // The catalog-backed services in preload order: Achievement, Cinematic, Keyword, Roles,
  // PlayerEffects, ProfanityFilter, Cast.
  std::vector<ServiceBase*> PreloadServices() override;
  void Init() override;
  void Login(const StartParams& startParams);
  void Start();
  void Shutdown() override;

  // The game logger, once Init has made it.
  GameLogger* logger() const { return logger_.get(); }

 private:
  // The current game's observation store, or none.
  const GameObservations* CurrentObservations();

  template <typename T>
  static T& Get(std::unique_ptr<T>& field) {
    if (!field) field = std::make_unique<T>();
    return *field;
  }

  // Declared first: destroyed last, after every service that may still log through it.
  std::unique_ptr<GameLogger> logger_;
  std::unique_ptr<NetworkService> network_;
  std::unique_ptr<SimulationService> sim_;
  std::unique_ptr<CastService> cast_;
  std::unique_ptr<InteractablesService> interactables_;
  std::unique_ptr<PlayerEffectsService> playerEffects_;
  std::unique_ptr<RoleService> roles_;
  std::unique_ptr<CameraService> camera_;
  std::unique_ptr<GameLoggingService> logging_;
  std::unique_ptr<LayeringService> layering_;
  std::unique_ptr<HudMessageService> hudMessage_;
  std::unique_ptr<HudTimerService> hudTimer_;
  std::unique_ptr<GameInterfaceService> interface_;
  std::unique_ptr<ProfanityFilterService> profanityFilter_;
  std::unique_ptr<AchievementService> achievement_;
  std::unique_ptr<MapService> map_;
  std::unique_ptr<CinematicService> cinematic_;
  std::unique_ptr<KeywordService> keyword_;
};
