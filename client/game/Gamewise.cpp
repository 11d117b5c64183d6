/*
 * Makes a new view for each question, so answers follow the registry's simulation at that moment.
 */
#include "client/game/Gamewise.h"

#include "client/game/GameServices.h"

GameView Gamewise::Game() {
  SimulationService& sim = GameServices::Instance().Sim();
  return GameView(sim.simulation(), sim.IsSimulationReady());
}

void Gamewise::Log(std::string_view message) { GameServices::Instance().Logging().Log(message); }
