#pragma once
// Starts the role-reveal cinematic when the game reaches name picking, or at once in the first
// lobby of a ranked game. While another cinematic plays the reveal is refused, and the next
// game-info record of the phase tries again; once started it is not started again for the same
// game, neither on the later records of the phase nor after a reconnect. Lives with the game
// scene. Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "rules/observations/GameObservations.h"

class GameCinematics : public platform::Component {
 public:
  void HandleGameInfoChanged(const GameInfo& gameInfo);
  // Whether the reveal of the current game has been started.
  bool RoleRevealStarted() const { return roleRevealStarted_; }

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine StartWhenReady();

  bool roleRevealStarted_ = false;
  platform::Subscription gameInfoSubscription_;
};
