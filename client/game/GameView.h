#pragma once
// Read-only questions about one game, asked of its model: a phase, the local player's state,
// the lobby or the game mode. It keeps no state of its own: every answer is read on the spot
// from the simulation it was made over and that simulation's observation store. Gamewise asks
// them of the game registry's current game; a screen folder's context hands out a view of the
// game it reads, so a test can give it a model of its own.
//
// "Guarded" questions answer false (or NONE, none) while there is no simulation. The
// unguarded ones (marked so) read the simulation without that check; callers use them only
// while a game runs, and here they answer the defaults of an empty game instead of failing.

#include <cstdint>

#include "client/game/GameSimulation.h"

class GameView {
 public:
  // No game: every guarded question answers false.
  GameView() = default;
  // `ready`: the scene has taken the model (the phase questions marked "current" wait for it).
  GameView(GameSimulation* simulation, bool ready) : sim_(simulation), ready_(ready) {}

  bool IsGameInfoAvailable() const { return sim_ != nullptr; }
  GameSimulation* GetCurrentGameSim() const { return sim_; }
  // Unguarded: an empty record without a simulation.
  const GameInfo& GetGameInfo() const;
  const GameInfo& GetCurrentGameInfo() const { return GetGameInfo(); }
  GamePhase GetCurrentGamePhase() const;
  GamePhase GetGamePhase() const { return IsGameInfoAvailable() ? GetGameInfo().gamePhase : GamePhase::NONE; }
  PlayPhase GetCurrentPlayPhase() const { return GetGameInfo().playPhase; }
  PlayPhaseState GetCurrentPlayPhaseState() const { return sim_ ? sim_->playPhaseState.Data() : PlayPhaseState{}; }
  bool IsNonePhase() const { return GetGameInfo().gamePhase == GamePhase::NONE; }
  bool IsLobbyPhase() const { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::LOBBY; }
  bool IsPickNamesPhase() const { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::PICK_NAMES; }
  bool IsRoleRevealPhase() const { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::ROLE_REVEAL; }
  bool IsGamePhasePlay() const { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::PLAY; }
  bool IsResultsPhase() const { return IsGameInfoAvailable() && GetCurrentGamePhase() == GamePhase::RESULTS; }
  bool IsLobbyOrPickNamesPhase() const { return IsLobbyPhase() || IsPickNamesPhase(); }
  bool IsLobbyOrGamePhase() const { return IsLobbyPhase() || IsGamePhasePlay(); }
  bool IsPickNamesOrGamePhase() const { return IsPickNamesPhase() || IsGamePhasePlay(); }
  bool IsLobbyOrPickNamesOrGamePhase() const { return IsLobbyPhase() || IsPickNamesPhase() || IsGamePhasePlay(); }
  bool IsNight() const { return IsGamePhasePlay() && GetCurrentPlayPhase() == PlayPhase::NIGHT; }
  bool IsFullMoonNight() const;
  bool IsMayorRevealPhase() const { return IsGamePhasePlay() && GetCurrentPlayPhase() == PlayPhase::MAYOR_REVEAL; }
  bool IsVotingPhase() const {
    return IsGamePhasePlay() &&
           (GetCurrentPlayPhase() == PlayPhase::VOTING || GetCurrentPlayPhase() == PlayPhase::TRIBUNAL);
  }
  bool IsTrialPhase() const { return IsGameInfoAvailable() && GetCurrentPlayPhase() == PlayPhase::TRIAL; }
  bool IsWhoDiedAndHowPhase() const;

  const GameMode& GetCurrentGameMode() const;
  GameType GetCurrentGameType() const { return GetCurrentGameMode().gameType; }
  bool IsTutorialMode() const { return GetCurrentGameType() == GameType::Tutorial; }
  bool IsClassicMode() const;
  bool IsCustomMode() const;
  const LobbyInfo& GetCurrentLobby() const;
  bool IsFirstRankedLobby() const;
  bool InHostedLobby() const;
  bool InNonHostedLobby() const;
  bool InPartyLobby() const { return IsLobbyPhase() && GetCurrentGameType() == GameType::Party; }
  // Unguarded: 0 without a simulation.
  int32_t GetCurrentHostId() const { return GetGameInfo().hostPosition; }
  const HostOptions* GetCurrentHostOptions() const { return sim_ ? sim_->hostOptions.Data().get() : nullptr; }

  // Unguarded: -1 without a simulation.
  int32_t GetMyPosition() const { return sim_ ? sim_->myPosition : -1; }
  bool CheckIfThisIsMe(int32_t position) const { return position == GetMyPosition(); }
  bool AmIAlive() const;
  bool AmIHost() const { return sim_ && sim_->HasStartCapability(); }
  PlayerIdentityData GetMyCurrentIdentity() const { return sim_ ? *sim_->myIdentity.Data() : PlayerIdentityData{}; }
  Role GetMyRole() const { return GetMyCurrentIdentity().role; }
  FactionType GetMyFaction() const { return GetMyCurrentIdentity().faction; }
  bool AmIZera() const { return GetMyFaction() == FactionType::ZERA; }
  bool AmICoven() const { return GetMyFaction() == FactionType::COVEN; }
  bool AmIOnTrial() const;
  const DiscussionPlayerState* GetMyDiscussionPlayer() const;
  const PlayerCustomizationSelections* GetMyCustomizationSelections() const;
  bool IsMyInGameNameSet() const { return sim_ && sim_->isMyInGameNameSet.Data(); }
  int32_t GetSkinIdByPosition(int32_t position) const;
  const DiscussionPlayerState* GetDiscussionPlayerByPosition(int32_t position) const;
  const TrialData* GetCurrentTrialData() const { return sim_ ? sim_->trialData.Data().get() : nullptr; }
  const GameResults* GetGameResults() const { return sim_ ? sim_->gameResults.Data().get() : nullptr; }

 private:
  // The store of the game, or none.
  const GameObservations* Store() const { return sim_ ? sim_->observations.get() : nullptr; }

  GameSimulation* sim_ = nullptr;
  bool ready_ = false;
};
