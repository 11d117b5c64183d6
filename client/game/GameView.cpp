/*
 * Answers questions about one game by reading its simulation's observation store at the moment of
 * the call. Most answers start at Store(), which is null without a simulation or its store; the
 * method then falls back to an empty static record, false, null or 0. The phase, mode and lobby
 * checks build on the record getters, so they inherit those fallbacks. Lookups by position also
 * log a warning when they find nothing.
 */
#include "client/game/GameView.h"

#include <string>

#include "platform/core/PlatformLog.h"

const GameInfo& GameView::GetGameInfo() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const GameInfo none;
  const GameObservations* store = Store();
  return store ? *store->gameInfo.Data : none;
}

GamePhase GameView::GetCurrentGamePhase() const {
  // Stays NONE until the scene has taken the model, while GetGamePhase() already reports the
  // stored phase.
  return ready_ && Store() ? GetGameInfo().gamePhase : GamePhase::NONE;
}

bool GameView::IsFullMoonNight() const {
  const GameObservations* store = Store();
  if (!store || !IsNight()) return false;
  const uint16_t night = store->daytime.Data->daynightNumber;
  // Nights 2 and 4 are full moons, 1 and 3 are not, and from night 5 on each one is.
  return night > 4 || night % 2 == 0;
}

bool GameView::IsWhoDiedAndHowPhase() const {
  return IsGameInfoAvailable() && PlayPhaseExtensions::IsWhoDiedAndHowPhase(GetCurrentPlayPhase());
}

const GameMode& GameView::GetCurrentGameMode() const {
  static const GameMode none;
  const GameObservations* store = Store();
  return store ? *store->gameMode.Data : none;
}

bool GameView::IsClassicMode() const { return GameTypeExtensions::IsClassicVariant(GetCurrentGameType()); }
bool GameView::IsCustomMode() const { return GameTypeExtensions::IsCustomVariant(GetCurrentGameType()); }

const LobbyInfo& GameView::GetCurrentLobby() const {
  static const LobbyInfo none;
  const GameObservations* store = Store();
  return store ? *store->lobby.Data : none;
}

bool GameView::IsFirstRankedLobby() const {
  // A lobby that is shutting down no longer counts, even while the phase is still LOBBY.
  return IsGameInfoAvailable() && GetCurrentGameType() == GameType::Ranked &&
         GetGameInfo().gamePhase == GamePhase::LOBBY && !GetCurrentLobby().isShuttingDown;
}

bool GameView::InHostedLobby() const {
  return IsLobbyPhase() && GameTypeExtensions::IsHostedGameMode(GetCurrentGameType());
}

bool GameView::InNonHostedLobby() const {
  return IsLobbyPhase() && GameTypeExtensions::IsNonHostedGameMode(GetCurrentGameType());
}

bool GameView::AmIAlive() const {
  const GameObservations* store = Store();
  return store && store->myDiscussionPlayer.Data->alive;
}

bool GameView::AmIOnTrial() const {
  // May be null, so it is tested before the defendant's position is read.
  const TrialData* trial = GetCurrentTrialData();
  return GetCurrentGamePhase() == GamePhase::PLAY && GetCurrentPlayPhase() == PlayPhase::TRIAL && trial &&
         trial->defendantPosition == GetMyPosition();
}

const DiscussionPlayerState* GameView::GetMyDiscussionPlayer() const {
  const GameObservations* store = Store();
  return store ? store->myDiscussionPlayer.Data.get() : nullptr;
}

const PlayerCustomizationSelections* GameView::GetMyCustomizationSelections() const {
  const GameObservations* store = Store();
  // The local player's selections are stored under their position like anyone else's, so
  // GetMyPosition() must already be right.
  const PlayerCustomizationSelections* found = store ? store->GetCustomizations(GetMyPosition()) : nullptr;
  if (!found) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "GetMyCustomizationSelections failed to find your selections.  It was probably called "
                          "before all of the observations came down from the server!");
  }
  return found;
}

int32_t GameView::GetSkinIdByPosition(int32_t position) const {
  const GameObservations* store = Store();
  const PlayerCustomizationSelections* found = store ? store->GetCustomizations(position) : nullptr;
  if (!found) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "GetSkinIdByPosition failed to find selection for position " + std::to_string(position));
    // 0 also stands for "not found", so a caller can't tell it from a stored skin id of 0.
    return 0;
  }
  return found->skinId;
}

const DiscussionPlayerState* GameView::GetDiscussionPlayerByPosition(int32_t position) const {
  const GameObservations* store = Store();
  const DiscussionPlayerState* found = store ? store->GetDiscussionPlayer(position) : nullptr;
  // Each miss writes a log line, so asking for empty seats in a loop fills the log; the caller
  // still has to handle null.
  if (!found) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "GetDiscussionPlayerByPosition failed to find selection for position " +
                              std::to_string(position));
  }
  return found;
}
