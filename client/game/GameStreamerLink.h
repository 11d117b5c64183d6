#pragma once
// The game's side of the streamer's viewer link: it tells a link the streamer already started
// which phase the game is in and gives it the game view its vote tallies read (is the local
// player alive, their seat, which seats are valid and alive). A game never starts a link.
//
// It reads the current game through Gamewise on each call, so the view the link keeps stays
// safe after the game is gone. Main thread only.

#include "client/game/GameSimulationSeams.h"

class GameStreamerLink final : public IGameStreamerLinkSeam {
 public:
  void ReportPhases(const GameInfo& info) override;
  void ReportTrialPhase(TrialPhase phase) override;
};
