/*
 * Owns the current game's model from Start to Shutdown. Start gathers the other game services and
 * this service's own seams into one context, builds the model from it, announces it as ready and
 * only then adds the director. Each step notes itself in the call trace first.
 */
#include "client/game/SimulationService.h"

#include "client/game/GameServices.h"
#include "client/game/ServiceCallTrace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

void SimulationService::Init() {
  ServiceCallTrace::Note("SimulationService", "Init");
  platform::PlatformLog(platform::LogLevel::Info, "Initializing SimulationService...");
}

void SimulationService::Start() {
  ServiceCallTrace::Note("SimulationService", "Start");
  platform::GameObject& object = platform::GameObject::Create("Game Simulation");
  GameServices& services = GameServices::Instance();
  GameSimulationContext context;
  context.logger = services.logger();
  context.cast = &services.Cast();
  context.interactables = &services.Interactables();
  context.cinematic = &services.Cinematic();
  context.hudMessage = &services.HudMessage();
  context.profanityFilter = &services.ProfanityFilter();
  context.interface = &services.Interface();
  context.audio = audio;
  context.settings = settings;
  // The model gets the address of a member, so this service has to outlive it.
  context.streamerLink = &streamerLink_;
  context.network = &services.Network();
  gameSimulation_ = std::make_unique<GameSimulation>(context);
  SimIsReady();
  characterDirector_ = object.AddComponent<CharacterDirector>();
}

void SimulationService::Shutdown() {
  ServiceCallTrace::Note("SimulationService", "Shutdown");
  // The object and its director go with the game scene.
  if (gameSimulation_) gameSimulation_->Shutdown();
  gameSimulation_.reset();
  isSimulationReady_ = false;
}

void SimulationService::SimIsReady() {
  // Set before the event, so a listener that asks IsSimulationReady already gets true.
  isSimulationReady_ = true;
  OnSimulationReady.Raise();
}
