#pragma once
// The component of the "Game Simulation" object that directs the town's characters through the
// game's phases: each change of the game phase, of the play phase within PLAY, of the trial,
// each shuffle of the players and each started cinematic makes every spawned character choose
// its movement again; the results phase first sets every character idle. Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "rules/observations/GameObservations.h"

class TrialData;

class CharacterDirector : public platform::Component {
 public:
  GamePhase currentGamePhase = GamePhase::NONE;
  PlayPhase currentPlayPhase = PlayPhase::NONE;

  // Every spawned character chooses its movement again, in the cast's order; a character
  // without the standard movement is logged and skipped.
  void RevalidateAll();
  // Every spawned character plays its IDLE animation.
  void ResetAll();

  void HandleOnGameInfoChanged(const GameInfo& gameInfo);
  void HandleOnTrialDataChanged(const TrialData& trialData);
  void HandleOnCinematic();

  void Start() override;
  void OnDestroy() override;

 private:
  platform::SubscriptionSet subscriptions_;
};
