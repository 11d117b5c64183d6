#pragma once
// The model of the one current game. It lives from SimulationService::Start to
// SimulationService::Shutdown; the observable state of the game grows here.

#include <memory>

#include "foundation/containers/Observable.h"
#include "protocol/game/LobbyMessages.h"

class GameSimulation {
 public:
  // Force-set with every AFK message of the server, so a repeated verdict is seen again.
  StateProperty<std::shared_ptr<AfkMessage>> incomingAfkMessage;

  // Ends the model: removes its own subscriptions.
  void Shutdown() { isShutdown_ = true; }
  bool IsShutdown() const { return isShutdown_; }

 private:
  bool isShutdown_ = false;
};
