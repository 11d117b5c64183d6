/*
 * Creates the game-side services on demand and passes each lifecycle call on to them in a fixed
 * order. One registry lives behind Instance, and its accessors go through Get or a hand-written
 * equivalent, so calling an accessor is enough to make its service. Init hands out the shared
 * logger, Start and Shutdown then bracket a game scene, and Shutdown leaves the service objects in
 * place for the next one. The cast is wired back to the simulation's current observation store
 * through callbacks.
 */
#include "client/game/GameServices.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "platform/core/PlatformLog.h"

namespace {
// The holder is a function-local static, so it exists from the first call on and stays empty until
// Instance fills it.
std::unique_ptr<GameServices>& Registry() {
  static std::unique_ptr<GameServices> registry;
  return registry;
}
}  // namespace

GameServices& GameServices::Instance() {
  std::unique_ptr<GameServices>& registry = Registry();
  if (!registry) registry = std::make_unique<GameServices>();
  return *registry;
}

// References obtained earlier from Instance or from a service accessor dangle after this call.
void GameServices::ResetForTests() { Registry().reset(); }

NetworkService& GameServices::Network() { return Get(network_); }
SimulationService& GameServices::Sim() { return Get(sim_); }
CastService& GameServices::Cast() {
  if (!cast_) {
    // The cast names characters from the current game's store, which it cannot reach itself:
    // the store already calls the cast as observations arrive.
    cast_ = std::make_unique<CastService>();
    // Both callbacks look the store up on each call instead of capturing it, so they follow the
    // simulation from one game to the next and give null between games. Capturing this is enough,
    // since the registry owns the cast.
    cast_->discussionPlayer = [this](int32_t position) -> const DiscussionPlayerState* {
      const GameObservations* observations = CurrentObservations();
      return observations ? observations->GetDiscussionPlayer(position) : nullptr;
    };
    cast_->customizations = [this](int32_t position) -> const PlayerCustomizationSelections* {
      const GameObservations* observations = CurrentObservations();
      return observations ? observations->GetCustomizations(position) : nullptr;
    };
  }
  return *cast_;
}

// Null when the simulation service holds no game. Asking creates the simulation service if nothing
// has used it yet.
const GameObservations* GameServices::CurrentObservations() {
  const GameSimulation* simulation = Sim().simulation();
  return simulation ? simulation->observations.get() : nullptr;
}
InteractablesService& GameServices::Interactables() { return Get(interactables_); }
PlayerEffectsService& GameServices::PlayerEffects() { return Get(playerEffects_); }
RoleService& GameServices::Roles() { return Get(roles_); }
CameraService& GameServices::Camera() { return Get(camera_); }
GameLoggingService& GameServices::Logging() { return Get(logging_); }
LayeringService& GameServices::Layering() { return Get(layering_); }
HudMessageService& GameServices::HudMessage() { return Get(hudMessage_); }
HudTimerService& GameServices::HudTimer() { return Get(hudTimer_); }
GameInterfaceService& GameServices::Interface() { return Get(interface_); }
ProfanityFilterService& GameServices::ProfanityFilter() { return Get(profanityFilter_); }
AchievementService& GameServices::Achievement() { return Get(achievement_); }
MapService& GameServices::Map() { return Get(map_); }
CinematicService& GameServices::Cinematic() { return Get(cinematic_); }
KeywordService& GameServices::Keyword() { return Get(keyword_); }

// Building the list creates the services named in it. The pointers do not own anything and stay
// valid as long as the registry does.
std::vector<ServiceBase*> GameServices::PreloadServices() {
  return {&Achievement(), &Cinematic(), &Keyword(), &Roles(), &PlayerEffects(), &ProfanityFilter(), &Cast()};
}

void GameServices::Init() {
  // One game logger for the run: a second Init (after a language change) keeps it, so every
  // service that kept a reference to it stays valid.
  if (!logger_) {
    logger_ = std::make_unique<GameLogger>();
    logger_->Init("");
  }
  ILogger& logger = *logger_;
  logger.Log("Initializing Game Services");
  Logging().Init(logger);
  Network().Init(logger);
  Layering().Init();
  ServiceBase* catalogServices[] = {&Cast(), &Roles(), &Achievement(), &Cinematic(), &Keyword(), &PlayerEffects(),
                                    &ProfanityFilter()};
  for (ServiceBase* service : catalogServices) service->Init();
  Interactables().Init();
  Sim().Init();
  Camera().Init(logger);
  HudMessage().Init(logger);
  HudTimer().Init(logger);
  Interface().Init(logger);
  Map().Init();
}

void GameServices::Login(const StartParams& startParams) { Network().Login(startParams); }

void GameServices::Start() {
  // A bare accessor call, here and below, only ensures that the service exists; it has no start
  // step in this sequence.
  Logging();
  Cast().Start();
  Sim().Start();
  Layering().Start();
  Camera().Start();
  Roles();
  HudMessage().Start();
  HudTimer().Start();
  Interface().Start();
  Achievement().Start();
  Map().Start();
  Cinematic();
  Keyword();
}

// Stops the services without destroying them, so references to them stay good and a later Start
// works on the same objects.
void GameServices::Shutdown() {
  platform::PlatformLog(platform::LogLevel::Info, "Shutting down game services");
  // The connection goes first, so nothing arrives while the rest is torn down.
  Network().Shutdown();
  Logging();
  Cast().Shutdown();
  Layering().Shutdown();
  Sim().Shutdown();
  Camera().Shutdown();
  Roles();
  HudMessage().Shutdown();
  HudTimer().Shutdown();
  Interface().Shutdown();
  Achievement().Shutdown();
  Map().Shutdown();
  Cinematic();
  Keyword();
}
