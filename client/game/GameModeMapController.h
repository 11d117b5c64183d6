#pragma once
// Follows the game mode of the current game while the game scene exists. The map itself takes
// nothing from the mode yet, so the controller only keeps the current mode's type.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "rules/records/GamePhases.h"

// The game mode the simulation runs.
class GameSimulationGameMode {
 public:
  void Init(GameType gameType) { gameType_ = gameType; }
  GameType gameType() const { return gameType_; }

 private:
  GameType gameType_ = GameType::Custom;
};

class GameModeMapController : public platform::Component {
 public:
  // The mode read when the controller started.
  GameSimulationGameMode currentMode;

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Subscription gameModeSubscription_;
};
