/*
 * Gives static access to the current game's view, so callers need not hold a simulation. Each
 * question builds a short-lived GameView through Game(), asks it once and drops it. Two questions
 * in a row are therefore two separate reads of the registry. References and pointers that come
 * back refer to the game's data or to static empty records, not to the temporary view.
 */
#pragma once
// Read-only questions about the current game, asked wherever a screen needs a phase, the
// local player's state, the lobby or the game mode: each is the game view's question (see
// GameView.h) asked of the game registry's simulation. Screen folders that have a context of
// their own ask its view instead.

#include <cstdint>
#include <string_view>

#include "client/game/GameView.h"

class Gamewise {
 public:
  // The registry's current game (no game between games).
  static GameView Game();

  static bool IsGameInfoAvailable() { return Game().IsGameInfoAvailable(); }
  static GameSimulation* GetCurrentGameSim() { return Game().GetCurrentGameSim(); }
  // Safe to bind although the view is a temporary: the record lives in the store or is a static
  // default. Don't keep it across games.
  static const GameInfo& GetGameInfo() { return Game().GetGameInfo(); }
  static const GameInfo& GetCurrentGameInfo() { return Game().GetCurrentGameInfo(); }
  // Waits until the simulation is ready; GetGamePhase() doesn't, so the two can differ while a
  // scene is loading.
  static GamePhase GetCurrentGamePhase() { return Game().GetCurrentGamePhase(); }
  static GamePhase GetGamePhase() { return Game().GetGamePhase(); }
  static PlayPhase GetCurrentPlayPhase() { return Game().GetCurrentPlayPhase(); }
  // Returned by value, so the caller's copy doesn't follow later changes.
  static PlayPhaseState GetCurrentPlayPhaseState() { return Game().GetCurrentPlayPhaseState(); }
  static bool IsNonePhase() { return Game().IsNonePhase(); }
  static bool IsLobbyPhase() { return Game().IsLobbyPhase(); }
  static bool IsPickNamesPhase() { return Game().IsPickNamesPhase(); }
  static bool IsRoleRevealPhase() { return Game().IsRoleRevealPhase(); }
  static bool IsGamePhasePlay() { return Game().IsGamePhasePlay(); }
  // Goes through the "current" phase and so also waits for readiness, unlike the lobby, pick names
  // and play checks.
  static bool IsResultsPhase() { return Game().IsResultsPhase(); }
  static bool IsLobbyOrPickNamesPhase() { return Game().IsLobbyOrPickNamesPhase(); }
  static bool IsLobbyOrGamePhase() { return Game().IsLobbyOrGamePhase(); }
  static bool IsPickNamesOrGamePhase() { return Game().IsPickNamesOrGamePhase(); }
  static bool IsLobbyOrPickNamesOrGamePhase() { return Game().IsLobbyOrPickNamesOrGamePhase(); }
  static bool IsNight() { return Game().IsNight(); }
  static bool IsFullMoonNight() { return Game().IsFullMoonNight(); }
  static bool IsMayorRevealPhase() { return Game().IsMayorRevealPhase(); }
  static bool IsVotingPhase() { return Game().IsVotingPhase(); }
  // Tests the play phase alone; AmIOnTrial() also requires the game phase to be PLAY.
  static bool IsTrialPhase() { return Game().IsTrialPhase(); }
  static bool IsWhoDiedAndHowPhase() { return Game().IsWhoDiedAndHowPhase(); }
  static const GameMode& GetCurrentGameMode() { return Game().GetCurrentGameMode(); }
  static GameType GetCurrentGameType() { return Game().GetCurrentGameType(); }
  static bool IsTutorialMode() { return Game().IsTutorialMode(); }
  static bool IsClassicMode() { return Game().IsClassicMode(); }
  static bool IsCustomMode() { return Game().IsCustomMode(); }
  static const LobbyInfo& GetCurrentLobby() { return Game().GetCurrentLobby(); }
  static bool IsFirstRankedLobby() { return Game().IsFirstRankedLobby(); }
  static bool InHostedLobby() { return Game().InHostedLobby(); }
  static bool InNonHostedLobby() { return Game().InNonHostedLobby(); }
  static bool InPartyLobby() { return Game().InPartyLobby(); }
  static int32_t GetCurrentHostId() { return Game().GetCurrentHostId(); }
  // Null without a simulation, so check before use.
  static const HostOptions* GetCurrentHostOptions() { return Game().GetCurrentHostOptions(); }
  static int32_t GetMyPosition() { return Game().GetMyPosition(); }
  // Without a simulation the local position is -1, so passing -1 then answers true.
  static bool CheckIfThisIsMe(int32_t position) { return Game().CheckIfThisIsMe(position); }
  static bool AmIAlive() { return Game().AmIAlive(); }
  static bool AmIHost() { return Game().AmIHost(); }
  // Returns a copy; without a simulation it is a default identity, which the role and faction
  // questions then read.
  static PlayerIdentityData GetMyCurrentIdentity() { return Game().GetMyCurrentIdentity(); }
  static Role GetMyRole() { return Game().GetMyRole(); }
  static FactionType GetMyFaction() { return Game().GetMyFaction(); }
  static bool AmIZera() { return Game().AmIZera(); }
  static bool AmICoven() { return Game().AmICoven(); }
  static bool AmIOnTrial() { return Game().AmIOnTrial(); }
  // Null without a game; the caller doesn't own the pointer and should ask again rather than store
  // it.
  static const DiscussionPlayerState* GetMyDiscussionPlayer() { return Game().GetMyDiscussionPlayer(); }
  static const PlayerCustomizationSelections* GetMyCustomizationSelections() { return Game().GetMyCustomizationSelections(); }
  static bool IsMyInGameNameSet() { return Game().IsMyInGameNameSet(); }
  static int32_t GetSkinIdByPosition(int32_t position) { return Game().GetSkinIdByPosition(position); }
  // Logs a warning and returns null for a position the store doesn't know.
  static const DiscussionPlayerState* GetDiscussionPlayerByPosition(int32_t position) { return Game().GetDiscussionPlayerByPosition(position); }
  static const TrialData* GetCurrentTrialData() { return Game().GetCurrentTrialData(); }
  static const GameResults* GetGameResults() { return Game().GetGameResults(); }

  static void Log(std::string_view message);
};
