// The end of a scripted game: the results, then the way back to a fresh lobby with the same
// seats.

#include "testserver/ScriptedGame.h"

#include "protocol/game/Messages.h"
#include "testserver/ScriptedWrapUp.h"

namespace testserver {

void ScriptedGame::EnterResults() {
  GameResults results;
  results.winningFaction = FactionType::ZERA;
  for (const ScriptedSeat& seat : seats_)
    results.entries.push_back({seat.position, seat.role, seat.faction, seat.faction == FactionType::ZERA,
                               GameResults::PlayerType::NONE, seat.alive});
  GameResultsMessage resultsMessage(results);
  Send(resultsMessage);
  SendGameInfo(ObservationStatus::UPDATED);
  if (options_.endScenes.enabled) {
    PlayCinematicMessage victory = FactionWinsScene(seats_, results.winningFaction);
    Send(victory);
    PlayCinematicMessage wrapUp = WrapUpScene(seats_, results.winningFaction, options_.endScenes.ranked);
    Send(wrapUp);
  }
}

void ScriptedGame::FinishGame() {
  ++gamesFinished_;
  droppedThisGame_ = removedThisGame_ = humanKilled_ = ghostBetsSent_ = false;
  logger_.Log("ScriptedGame: game " + std::to_string(gamesFinished_) + " is over; back to the lobby");
  pendingChat_.clear();
  votes_.clear();
  judgments_.clear();
  nightPicks_.clear();
  if (voteListOpen_) SendChoiceList(MenuChoiceType::Vote, false);
  if (nightListOpen_) SendChoiceList(MenuChoiceType::NightAbility, false);
  for (ScriptedSeat& seat : seats_) {
    seat.alive = true;
    seat.role = Role::NONE;
    seat.faction = FactionType::NONE;
  }
  stepIndex_ = 0;
  gamePhase_ = GamePhase::LOBBY;
  playPhase_ = PlayPhase::NONE;
  trialPhase_ = TrialPhase::NONE;
  day_ = 0;
  startingAt_ = -1;
  stepEndsAt_ = LobbyEndsAt(Now());
  SendGameInfo(ObservationStatus::STARTED);
  // The new lobby has no dead: their bodies and silhouettes go.
  ClearTheDead();
  for (const ScriptedSeat& seat : seats_) SendDiscussionPlayer(seat, ObservationStatus::UPDATED);
  // The reset of the STARTED game info took the avatars down: the town stands up again.
  PlaceAvatars();
  SendTownSnapshot(-1);
  OnPhaseChanged.Raise(gamePhase_, playPhase_);
}

}  // namespace testserver
