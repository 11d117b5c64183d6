#pragma once
// The ghost bets of a scripted game: the server side of death guesses and dice duels. It takes
// the player's bet actions, answers each change with the bet's observation and its chat-log
// notice, keeps the escrow of the player's open bets, lets unanswered challenges expire, plays
// the house's side (it takes every challenge, guesses a living seat and rolls its own dice)
// and settles death guesses at the next death.
//
// A dice duel: the owner rolls first, each roll between 1 and the other side's last roll (the
// first one below `startingRoll`); whoever rolls 1 loses, and a side that lets its turn run
// out loses too.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "protocol/game/GameMessage.h"
#include "rules/chatlog/ChatLogEnums.h"
#include "rules/observations/BetInfo.h"
#include "rules/observations/ObservationEnums.h"

namespace testserver {

struct GhostBetsOptions {
  bool enabled = false;
  double challengeSeconds = 10;  // a challenge to a ghost that no one answers expires then
  double turnSeconds = DeathRollInfo::TIME_TO_ROLL;
  double houseRollDelay = DeathRollInfo::AI_AUTOROLL_TIME;
  double rollSeconds = DeathRollInfo::ROLL_ANIM_TIME;
  int32_t startingRoll = 100;
  // A dead bot challenges the dead player now and then: every `botChallengeSeconds` of play,
  // with this chance, one dead bot (drawn at random) offers a death guess or a dice duel. 0
  // (the default) leaves the bots to the house.
  double botChallengeChance = 0;
  double botChallengeSeconds = 20;
  int32_t botChallengeMaxWager = 20;
};

class ScriptedBets {
 public:
  using SendFn = std::function<void(GameMessage&)>;
  using SeatsFn = std::function<std::vector<int32_t>()>;  // the living seats

  ScriptedBets(GhostBetsOptions options, uint32_t seed, int32_t humanSeat, SendFn send, SeatsFn livingSeats);
  // The player's seat of a new game; the bets of the last one are dropped.
  void Reset(int32_t humanSeat);

  // A BET_ACTION of the player: a new challenge, an answer to one, or a roll.
  void Take(const BetInfo& action, double now);
  // A ghost's challenge to the player.
  void ChallengeFromBot(int32_t botSeat, BetType kind, int32_t wager, double now);
  // Runs what is due: expiries, the house's rolls, the ends of rolls, the cleanup of settled bets.
  void Update(double now);
  // Settles the active death guesses by this death.
  void OnDeath(int32_t seat, double now);

  // The player's bet actions as they arrived, oldest first.
  const std::vector<std::shared_ptr<BetInfo>>& Received() const { return received_; }
  // The bets the server keeps now (settled ones until their cleanup), by number.
  std::vector<std::shared_ptr<BetInfo>> Bets() const;
  int32_t Escrow() const { return escrow_; }
  int ActionsRefused() const { return refused_; }
  // Whether a bet between this bot and the player is still open (a challenge or a running bet).
  bool HasOpenBetWith(int32_t botSeat) const;

 private:
  struct Entry {
    std::shared_ptr<BetInfo> bet;
    double dueAt = -1;  // when the next step of the bet is due; -1 for none
  };

  void StartChallenge(std::shared_ptr<BetInfo> bet, double now);
  void Activate(Entry& entry, double now);
  void Answer(const BetInfo& action, Entry& entry, double now);
  void Roll(Entry& entry, bool owner, double now);
  void FinishRoll(Entry& entry, double now);
  void Settle(Entry& entry, BetStatus result, double now);
  void Publish(const BetInfo& bet, ObservationStatus status);
  void Line(const BetInfo& bet, BetFeedbackMessage message, int32_t extraData = -1);
  void UpdateEscrow();
  bool IsHouse(int32_t seat) const { return seat == BetInfo::MAUDRY; }
  bool IsOpen(const BetInfo& bet) const;
  void SetTimer(Entry& entry, double seconds, double now);

  GhostBetsOptions options_;
  std::mt19937 random_;
  int32_t humanSeat_;
  SendFn send_;
  SeatsFn livingSeats_;
  int32_t nextGuid_ = 1;
  std::map<int32_t, Entry> entries_;
  std::vector<std::shared_ptr<BetInfo>> received_;
  int32_t escrow_ = 0;
  int refused_ = 0;
};

}  // namespace testserver
