// The scripted game's ghost play: the dead player's bets (ScriptedBets), the challenges dead
// bots now and then put to the dead player, and the house bet a dead bot makes in lines only
// the dead are sent.

#include "testserver/ScriptedGame.h"

#include <algorithm>
#include <random>

#include "protocol/game/Messages.h"

namespace testserver {

void ScriptedGame::StartGhostBets() {
  bets_ = std::make_unique<ScriptedBets>(
      options_.ghostBets, options_.seed, humanSeat_, [this](GameMessage& message) { ToSeat(humanSeat_, [&] { Send(message); }); },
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

void ScriptedGame::ChallengeFromGhostBotsDue(double now) {
  const GhostBetsOptions& o = options_.ghostBets;
  if (!bets_ || o.botChallengeChance <= 0 || gamePhase_ != GamePhase::PLAY) return;
  const ScriptedSeat* me = SeatAt(humanSeat_);
  if (me == nullptr || me->alive) {
    nextBotChallengeAt_ = -1;  // the clock starts again once the player is a ghost
    return;
  }
  if (nextBotChallengeAt_ < 0) nextBotChallengeAt_ = now + o.botChallengeSeconds;
  if (now < nextBotChallengeAt_) return;
  std::vector<int32_t> ghosts;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot && !seat.alive && !bets_->HasOpenBetWith(seat.position)) ghosts.push_back(seat.position);
  if (ghosts.empty()) return;  // the first ghost free to bet draws as soon as it is one
  nextBotChallengeAt_ = now + o.botChallengeSeconds;
  if (std::uniform_real_distribution<double>(0, 1)(ghostRandom_) >= o.botChallengeChance) return;
  const int32_t bot = ghosts[std::uniform_int_distribution<size_t>(0, ghosts.size() - 1)(ghostRandom_)];
  const BetType kind = std::uniform_int_distribution<int>(0, 1)(ghostRandom_) == 0 ? BetType::DEATH_BET : BetType::DEATH_ROLL;
  const int32_t wager = std::uniform_int_distribution<int32_t>(1, std::max(1, o.botChallengeMaxWager))(ghostRandom_);
  logger_.Log("ScriptedGame: the ghost of seat " + std::to_string(bot + 1) + " challenges the player (" +
              (kind == BetType::DEATH_BET ? "death guess" : "dice duel") + ", " + std::to_string(wager) + ")");
  bets_->ChallengeFromBot(bot, kind, wager, now);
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
    // Only the dead hear a ghost's bet.
    ToEachHuman([&](const ScriptedSeat& viewer) {
      if (!viewer.alive) Send(line);
    });
  }
}

}  // namespace testserver
