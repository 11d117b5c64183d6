// The scripted game's ghost play: the dead player's bets (ScriptedBets) and the house bet a
// dead bot makes in lines only the dead are sent.

#include "testserver/ScriptedGame.h"

#include "protocol/game/Messages.h"

namespace testserver {

void ScriptedGame::StartGhostBets() {
  bets_ = std::make_unique<ScriptedBets>(
      options_.ghostBets, options_.seed, humanSeat_, [this](GameMessage& message) { Send(message); },
      [this] {
        std::vector<int32_t> living;
        for (const ScriptedSeat& seat : seats_)
          if (seat.alive) living.push_back(seat.position);
        return living;
      });
}

void ScriptedGame::HandleBetAction(const BetActionMessage& action) {
  // Only a ghost bets.
  const ScriptedSeat* seat = SeatAt(humanSeat_);
  if (bets_ && action.betInfo && seat && !seat->alive && gamePhase_ == GamePhase::PLAY) bets_->Take(*action.betInfo, Now());
}

void ScriptedGame::SendGhostBets() {
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (ghostBetsSent_ || me == nullptr || me->alive) return;
  const ScriptedSeat* ghost = nullptr;
  for (const ScriptedSeat& seat : seats_)
    if (ghost == nullptr && seat.isBot && !seat.alive) ghost = &seat;
  if (ghost == nullptr) return;
  ghostBetsSent_ = true;
  constexpr int32_t kHouse = 30;
  for (BetFeedbackMessage notice : {BetFeedbackMessage::DEATH_BET_CHALLENGE_MADE, BetFeedbackMessage::DEATH_BET_OPPONENT_WON}) {
    auto bet = std::make_shared<ChatLogBetFeedbackEntry>();
    bet->ownerPosition = ghost->position;
    bet->opponentPosition = kHouse;
    bet->wager = 10;
    bet->feedbackMessage = notice;
    ChatLogMessage line(std::move(bet));
    Send(line);
  }
}

}  // namespace testserver
