#pragma once
// Read-only questions about the current game, asked wherever a screen needs a phase, the
// local player's state, the lobby or the game mode. It keeps no state: every answer is read
// on the spot from the game registry's simulation and its observation store.
//
// "Guarded" questions answer false (or NONE, none) while there is no simulation. The
// unguarded ones (marked so) read the simulation without that check; callers use them only
// while a game runs, and here they answer the defaults of an empty game instead of failing.

#include <cstdint>

#include "client/game/GameSimulation.h"

class Gamewise {
 public:
  static bool IsGameInfoAvailable();
  static GameSimulation* GetCurrentGameSim();
  // Unguarded: an empty record without a simulation.
  static const GameInfo& GetGameInfo();
  static const GameInfo& GetCurrentGameInfo() { return GetGameInfo(); }
  static GamePhase GetCurrentGamePhase();
  static GamePhase GetGamePhase();
  static PlayPhase GetCurrentPlayPhase();
  static PlayPhaseState GetCurrentPlayPhaseState();
  static bool IsNonePhase() { return GetGameInfo().gamePhase == GamePhase::NONE; }
  static bool IsLobbyPhase() { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::LOBBY; }
  static bool IsPickNamesPhase() { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::PICK_NAMES; }
  static bool IsRoleRevealPhase() { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::ROLE_REVEAL; }
  static bool IsGamePhasePlay() { return IsGameInfoAvailable() && GetGameInfo().gamePhase == GamePhase::PLAY; }
  static bool IsResultsPhase() { return IsGameInfoAvailable() && GetCurrentGamePhase() == GamePhase::RESULTS; }
  static bool IsLobbyOrPickNamesPhase() { return IsLobbyPhase() || IsPickNamesPhase(); }
  static bool IsLobbyOrGamePhase() { return IsLobbyPhase() || IsGamePhasePlay(); }
  static bool IsPickNamesOrGamePhase() { return IsPickNamesPhase() || IsGamePhasePlay(); }
  static bool IsLobbyOrPickNamesOrGamePhase() { return IsLobbyPhase() || IsPickNamesPhase() || IsGamePhasePlay(); }
  static bool IsNight() { return IsGamePhasePlay() && GetCurrentPlayPhase() == PlayPhase::NIGHT; }
  static bool IsFullMoonNight();
  static bool IsMayorRevealPhase() { return IsGamePhasePlay() && GetCurrentPlayPhase() == PlayPhase::MAYOR_REVEAL; }
  static bool IsVotingPhase() {
    return IsGamePhasePlay() &&
           (GetCurrentPlayPhase() == PlayPhase::VOTING || GetCurrentPlayPhase() == PlayPhase::TRIBUNAL);
  }
  static bool IsTrialPhase() { return IsGameInfoAvailable() && GetCurrentPlayPhase() == PlayPhase::TRIAL; }
  static bool IsWhoDiedAndHowPhase();

  static const GameMode& GetCurrentGameMode();
  static GameType GetCurrentGameType() { return GetCurrentGameMode().gameType; }
  static bool IsTutorialMode() { return GetCurrentGameType() == GameType::Tutorial; }
  static bool IsClassicMode();
  static bool IsCustomMode();
  static const LobbyInfo& GetCurrentLobby();
  static bool IsFirstRankedLobby();
  static bool InHostedLobby();
  static bool InNonHostedLobby();
  static bool InPartyLobby() { return IsLobbyPhase() && GetCurrentGameType() == GameType::Party; }
  // Unguarded: 0 without a simulation.
  static int32_t GetCurrentHostId() { return GetGameInfo().hostPosition; }
  static const HostOptions* GetCurrentHostOptions();

  // Unguarded: -1 without a simulation.
  static int32_t GetMyPosition();
  static bool CheckIfThisIsMe(int32_t position) { return position == GetMyPosition(); }
  static bool AmIAlive();
  static bool AmIHost();
  static PlayerIdentityData GetMyCurrentIdentity();
  static Role GetMyRole() { return GetMyCurrentIdentity().role; }
  static FactionType GetMyFaction() { return GetMyCurrentIdentity().faction; }
  static bool AmIZera() { return GetMyFaction() == FactionType::ZERA; }
  static bool AmICoven() { return GetMyFaction() == FactionType::COVEN; }
  static bool AmIOnTrial();
  static const DiscussionPlayerState* GetMyDiscussionPlayer();
  static const PlayerCustomizationSelections* GetMyCustomizationSelections();
  static bool IsMyInGameNameSet();
  static int32_t GetSkinIdByPosition(int32_t position);
  static const DiscussionPlayerState* GetDiscussionPlayerByPosition(int32_t position);
  static const TrialData* GetCurrentTrialData();
  static const GameResults* GetGameResults();

  static void Log(std::string_view message);
};
