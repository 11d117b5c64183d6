#pragma once
// The model of the one current game. It lives from SimulationService::Start to
// SimulationService::Shutdown; the observable state of the game grows here.

class GameSimulation {
 public:
  // Ends the model: removes its own subscriptions.
  void Shutdown() { isShutdown_ = true; }
  bool IsShutdown() const { return isShutdown_; }

 private:
  bool isShutdown_ = false;
};
