/*
 * Runs each bet as a small state machine kept in entries_ under its guid: a challenge becomes
 * active or ends, and an ended bet stays listed until its cleanup timer fires. Take feeds in the
 * player's actions and ChallengeFromBot a bot's offer, while Update moves on whatever timer has
 * run out and OnDeath decides the death guesses. The steps share one pattern: change the stored
 * bet, set its timer, then publish a copy, so the observation carries the new state and duration.
 * The caller supplies the clock as `now`, in seconds, and has to keep calling Update, because no
 * timer fires by itself.
 */
#include "testserver/ScriptedBets.h"

#include <algorithm>

#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/ZireObservations.h"

namespace testserver {

namespace {

using State = DeathRollInfo::ActiveState;

// Copies by concrete type, since copying through the BetInfo base would slice off the guesses or
// rolls. A bet of neither kind gives null.
std::shared_ptr<BetInfo> Copy(const BetInfo& bet) {
  if (const auto* guess = dynamic_cast<const DeathBetInfo*>(&bet)) return std::make_shared<DeathBetInfo>(*guess);
  if (const auto* roll = dynamic_cast<const DeathRollInfo*>(&bet)) return std::make_shared<DeathRollInfo>(*roll);
  return nullptr;
}

// The final states. An entry in one of them takes no more answers and only waits for Update to
// remove it.
bool Ended(BetStatus status) {
  return status == BetStatus::OwnerWon || status == BetStatus::OpponentWon || status == BetStatus::Draw ||
         status == BetStatus::ChallengeDeclined || status == BetStatus::ChallengeExpired;
}

BetFeedbackMessage Notice(BetType kind, BetFeedbackMessage guess, BetFeedbackMessage roll) {
  return kind == BetType::DEATH_BET ? guess : roll;
}

}  // namespace

ScriptedBets::ScriptedBets(GhostBetsOptions options, uint32_t seed, int32_t humanSeat, SendFn send, SeatsFn livingSeats)
    : options_(options), random_(seed), humanSeat_(humanSeat), send_(std::move(send)), livingSeats_(std::move(livingSeats)) {}

// Drops the bets without sending anything. The guid counter, the random sequence, the received
// actions and the refusal count carry on, so guids are not reused across games.
void ScriptedBets::Reset(int32_t humanSeat) {
  humanSeat_ = humanSeat;
  entries_.clear();
  escrow_ = 0;
}

// Hands out the stored bets themselves, not copies, so a caller sees later changes to them. The
// map's order makes the list ascend by guid.
std::vector<std::shared_ptr<BetInfo>> ScriptedBets::Bets() const {
  std::vector<std::shared_ptr<BetInfo>> bets;
  for (const auto& [guid, entry] : entries_) bets.push_back(entry.bet);
  return bets;
}

// Checks the bot's seat alone: every stored bet has the player on one side, because Take refuses
// others and ChallengeFromBot puts the player in.
bool ScriptedBets::HasOpenBetWith(int32_t botSeat) const {
  for (const auto& [guid, entry] : entries_)
    if (IsOpen(*entry.bet) && (entry.bet->ownerPosition == botSeat || entry.bet->opponentPosition == botSeat)) return true;
  return false;
}

bool ScriptedBets::IsOpen(const BetInfo& bet) const {
  return bet.status == BetStatus::Challenge || bet.status == BetStatus::ChallengeAccepted || bet.status == BetStatus::Active;
}

// Keeps the server's deadline and the duration shown to the client in step. With now = 50 and 10
// seconds, dueAt becomes 60 and the duration 10. Call it before Publish, or the client gets the
// old duration.
void ScriptedBets::SetTimer(Entry& entry, double seconds, double now) {
  entry.dueAt = now + seconds;
  entry.bet->duration.SetSeconds(static_cast<float>(seconds));
}

// The observation gets its own copy, so later changes to the stored bet cannot alter a message
// already handed to send_.
void ScriptedBets::Publish(const BetInfo& bet, ObservationStatus status) {
  auto observation = std::make_shared<BetInfoObservation>();
  observation->Data = Copy(bet);
  observation->observationStatus = status;
  ObservationMessage message(status, std::move(observation));
  send_(message);
}

void ScriptedBets::Line(const BetInfo& bet, BetFeedbackMessage notice, int32_t extraData) {
  auto entry = std::make_shared<ChatLogBetFeedbackEntry>();
  entry->ownerPosition = bet.ownerPosition;
  entry->opponentPosition = bet.opponentPosition;
  entry->wager = bet.wagerAmount;
  entry->extraData = extraData;
  entry->feedbackMessage = notice;
  ChatLogMessage message(std::move(entry));
  send_(message);
}

// Recounts from all entries instead of adding and subtracting, so it is right after any status
// change, provided the status is set first. Open bets of 5 and 10 hold 15; when the 5 is settled
// the next call sends 10. An unchanged sum sends nothing.
void ScriptedBets::UpdateEscrow() {
  int32_t held = 0;
  for (const auto& [guid, entry] : entries_)
    if (IsOpen(*entry.bet) && (entry.bet->ownerPosition == humanSeat_ || entry.bet->opponentPosition == humanSeat_))
      held += entry.bet->wagerAmount;
  if (held == escrow_) return;
  escrow_ = held;
  auto observation = std::make_shared<BettingEscrowObservation>();
  observation->Data = std::make_shared<BettingEscrow>();
  observation->Data->GhostPointsInUse = held;
  observation->observationStatus = ObservationStatus::UPDATED;
  ObservationMessage message(ObservationStatus::UPDATED, std::move(observation));
  send_(message);
}

// The action is recorded before any check, so refused actions appear in Received too.
void ScriptedBets::Take(const BetInfo& action, double now) {
  received_.push_back(Copy(action));
  if (action.ownerPosition != humanSeat_ && action.opponentPosition != humanSeat_) {
    ++refused_;  // a bet the player has no part in
    return;
  }
  // Guid 0 marks a new challenge. Stored guids start at 1, so it cannot be mistaken for an answer
  // to an existing bet.
  if (action.status == BetStatus::Challenge && action.ownerPosition == humanSeat_ && action.guid == 0) {
    const bool knownOpponent = IsHouse(action.opponentPosition) ||
                               (action.opponentPosition >= 0 && action.opponentPosition < 15 &&
                                action.opponentPosition != humanSeat_);
    // The house takes wagers of 1 to 10, another seat 1 to 9999; a wager of 11 to the house is
    // refused.
    const int32_t limit = IsHouse(action.opponentPosition) ? 10 : 9999;
    if (!knownOpponent || action.wagerAmount < 1 || action.wagerAmount > limit) {
      ++refused_;
      return;
    }
    std::shared_ptr<BetInfo> bet = Copy(action);
    bet->guid = nextGuid_++;
    StartChallenge(std::move(bet), now);
    return;
  }
  auto it = entries_.find(action.guid);
  // A settled bet is still in the map until its cleanup, so finding the guid is not enough to
  // accept an answer.
  if (it == entries_.end() || Ended(it->second.bet->status)) {
    ++refused_;
    return;
  }
  Answer(action, it->second, now);
}

void ScriptedBets::ChallengeFromBot(int32_t botSeat, BetType kind, int32_t wager, double now) {
  std::shared_ptr<BetInfo> bet = BetInfoFactory::Create(kind);
  if (!bet) return;
  bet->guid = nextGuid_++;
  bet->ownerPosition = botSeat;
  bet->opponentPosition = humanSeat_;
  bet->wagerAmount = wager;
  bet->status = BetStatus::Challenge;
  if (auto* guess = dynamic_cast<DeathBetInfo*>(bet.get())) {
    const std::vector<int32_t> living = livingSeats_();
    // The bot guesses the first living seat, or -1 when nobody is left alive.
    guess->ownerChoicePosition = living.empty() ? -1 : living.front();
  }
  StartChallenge(std::move(bet), now);
}

// Announces the challenge first, even to the house, so the client sees the bet start before it is
// accepted or declined. The reference to the entry stays valid throughout because std::map does
// not move its elements.
void ScriptedBets::StartChallenge(std::shared_ptr<BetInfo> bet, double now) {
  Entry& entry = entries_[bet->guid];
  entry.bet = std::move(bet);
  SetTimer(entry, options_.challengeSeconds, now);
  Publish(*entry.bet, ObservationStatus::STARTED);
  Line(*entry.bet, Notice(entry.bet->betType(), BetFeedbackMessage::DEATH_BET_CHALLENGE_MADE,
                          BetFeedbackMessage::DEATH_ROLL_CHALLENGE_MADE));
  UpdateEscrow();
  if (!IsHouse(entry.bet->opponentPosition)) return;
  // The house takes every challenge at once.
  if (auto* guess = dynamic_cast<DeathBetInfo*>(entry.bet.get())) {
    std::vector<int32_t> living = livingSeats_();
    // The house must not share the owner's guess. With seats 2, 5 and 7 living and 5 guessed, it
    // draws from 2 and 7. An empty rest is declined before the draw, which would otherwise divide
    // by zero.
    std::erase(living, guess->ownerChoicePosition);
    if (living.empty()) {
      Line(*entry.bet, BetFeedbackMessage::DEATH_BET_MAUDRY_NO_TARGETS);
      Settle(entry, BetStatus::ChallengeDeclined, now);
      return;
    }
    guess->opponentChoicePosition = living[random_() % living.size()];
  }
  Line(*entry.bet, Notice(entry.bet->betType(), BetFeedbackMessage::DEATH_BET_CHALLENGE_ACCEPTED,
                          BetFeedbackMessage::DEATH_ROLL_CHALLENGE_ACCEPTED));
  Activate(entry, now);
}

void ScriptedBets::Activate(Entry& entry, double now) {
  entry.bet->status = BetStatus::Active;
  if (auto* roll = dynamic_cast<DeathRollInfo*>(entry.bet.get())) {
    roll->ownerRoll = 0;
    // The starting roll is stored as the opponent's, so FinishRoll finds the owner's first ceiling
    // where it finds all later ones.
    roll->opponentRoll = options_.startingRoll;
    roll->activeState = State::WaitingOwner;
    const bool houseTurn = IsHouse(roll->ownerPosition);
    SetTimer(entry, houseTurn ? options_.houseRollDelay : options_.turnSeconds, now);
    Line(*entry.bet, BetFeedbackMessage::DEATH_ROLL_OWNERS_TURN);
  } else {
    // A death guess waits for the next death.
    entry.dueAt = -1;
    entry.bet->duration.SetSeconds(0);
  }
  Publish(*entry.bet, ObservationStatus::UPDATED);
  UpdateEscrow();
}

// Only the status, the guess and the roll state are read from the action; seats and wager come
// from the stored bet, so an answer cannot change the stake. A refused answer leaves the bet and
// its running timer as they were.
void ScriptedBets::Answer(const BetInfo& action, Entry& entry, double now) {
  BetInfo& bet = *entry.bet;
  const bool challenged = bet.opponentPosition == humanSeat_;
  if (bet.status == BetStatus::Challenge && challenged && action.status == BetStatus::ChallengeDeclined) {
    Line(bet, Notice(bet.betType(), BetFeedbackMessage::DEATH_BET_CHALLENGE_DECLINED,
                     BetFeedbackMessage::DEATH_ROLL_CHALLENGE_DECLINED));
    Settle(entry, BetStatus::ChallengeDeclined, now);
    return;
  }
  if (bet.status == BetStatus::Challenge && challenged && action.status == BetStatus::ChallengeAccepted) {
    if (auto* guess = dynamic_cast<DeathBetInfo*>(entry.bet.get())) {
      const auto* answer = dynamic_cast<const DeathBetInfo*>(&action);
      const std::vector<int32_t> living = livingSeats_();
      // The accepting player has to name a living seat other than the owner's guess. Otherwise the
      // challenge stays open and can be answered again until it expires.
      if (!answer || std::find(living.begin(), living.end(), answer->opponentChoicePosition) == living.end() ||
          answer->opponentChoicePosition == guess->ownerChoicePosition) {
        ++refused_;
        return;
      }
      guess->opponentChoicePosition = answer->opponentChoicePosition;
    }
    Line(bet, Notice(bet.betType(), BetFeedbackMessage::DEATH_BET_CHALLENGE_ACCEPTED,
                     BetFeedbackMessage::DEATH_ROLL_CHALLENGE_ACCEPTED));
    Activate(entry, now);
    return;
  }
  auto* roll = dynamic_cast<DeathRollInfo*>(entry.bet.get());
  const auto* asked = dynamic_cast<const DeathRollInfo*>(&action);
  if (roll && asked && bet.status == BetStatus::Active) {
    // A roll needs three things to agree: the stored state waits for that side, the player sits on
    // it, and the action asks to roll for it. A second request during the roll fails the first
    // test.
    const bool ownerTurn = roll->activeState == State::WaitingOwner && bet.ownerPosition == humanSeat_ &&
                           asked->activeState == State::RollingOwner;
    const bool opponentTurn = roll->activeState == State::WaitingOpponent && bet.opponentPosition == humanSeat_ &&
                              asked->activeState == State::RollingOpponent;
    if (ownerTurn || opponentTurn) {
      Roll(entry, ownerTurn, now);
      return;
    }
  }
  ++refused_;  // out of turn, or not the player's to answer
}

// Only starts the roll. The number is drawn in FinishRoll, once Update finds rollSeconds over, so
// the client can show the dice rolling first.
void ScriptedBets::Roll(Entry& entry, bool owner, double now) {
  auto& roll = static_cast<DeathRollInfo&>(*entry.bet);
  roll.activeState = owner ? State::RollingOwner : State::RollingOpponent;
  SetTimer(entry, options_.rollSeconds, now);
  Publish(roll, ObservationStatus::UPDATED);
}

void ScriptedBets::FinishRoll(Entry& entry, double now) {
  auto& roll = static_cast<DeathRollInfo&>(*entry.bet);
  const bool owner = roll.activeState == State::RollingOwner;
  // The ceiling is the other side's last roll and is itself a possible result. From a start of 100
  // the owner may roll 37, then the opponent rolls 1 to 37. The lower bound of 1 keeps the
  // distribution's range valid when the starting roll is set to 0 or less.
  const int32_t ceiling = std::max(1, owner ? roll.opponentRoll : roll.ownerRoll);
  const int32_t value = std::uniform_int_distribution<int32_t>(1, ceiling)(random_);
  (owner ? roll.ownerRoll : roll.opponentRoll) = value;
  Line(roll, owner ? BetFeedbackMessage::DEATH_ROLL_OWNER_ROLLED : BetFeedbackMessage::DEATH_ROLL_OPPONENT_ROLLED, value);
  if (value == 1) {
    roll.activeState = State::Inactive;
    Settle(entry, owner ? BetStatus::OpponentWon : BetStatus::OwnerWon, now);
    return;
  }
  roll.activeState = owner ? State::WaitingOpponent : State::WaitingOwner;
  const int32_t next = owner ? roll.opponentPosition : roll.ownerPosition;
  SetTimer(entry, IsHouse(next) ? options_.houseRollDelay : options_.turnSeconds, now);
  Line(roll, owner ? BetFeedbackMessage::DEATH_ROLL_OPPONENTS_TURN : BetFeedbackMessage::DEATH_ROLL_OWNERS_TURN);
  Publish(roll, ObservationStatus::UPDATED);
}

// Callers set the dice state before this call, since the bet is published here. Declined and
// expired bets get no notice from here. The entry is not erased, which lets OnDeath and Update
// call this while looping over entries_.
void ScriptedBets::Settle(Entry& entry, BetStatus result, double now) {
  BetInfo& bet = *entry.bet;
  bet.status = result;
  const bool guess = bet.betType() == BetType::DEATH_BET;
  if (result == BetStatus::OwnerWon)
    Line(bet, guess ? BetFeedbackMessage::DEATH_BET_OWNER_WON : BetFeedbackMessage::DEATH_ROLL_OWNER_WON);
  if (result == BetStatus::OpponentWon)
    Line(bet, guess ? BetFeedbackMessage::DEATH_BET_OPPONENT_WON : BetFeedbackMessage::DEATH_ROLL_OPPONENT_WON);
  if (result == BetStatus::Draw)
    Line(bet, guess ? BetFeedbackMessage::DEATH_BET_DRAW : BetFeedbackMessage::DEATH_ROLL_DRAW);
  // Settled bets stay in the list a moment before they go.
  SetTimer(entry, BetInfo::CLEANUP_TIME, now);
  Publish(bet, ObservationStatus::UPDATED);
  UpdateEscrow();
}

// Dice duels and unanswered challenges are passed over. If the owner guessed seat 3 and the
// opponent seat 5, the death of seat 5 makes the opponent the winner.
void ScriptedBets::OnDeath(int32_t seat, double now) {
  for (auto& [guid, entry] : entries_) {
    auto* guess = dynamic_cast<DeathBetInfo*>(entry.bet.get());
    if (!guess || guess->status != BetStatus::Active) continue;
    const bool owner = guess->ownerChoicePosition == seat;
    const bool opponent = guess->opponentChoicePosition == seat;
    if (!owner && !opponent) continue;  // neither guessed this one: wait for the next death
    Settle(entry, owner && opponent ? BetStatus::Draw : owner ? BetStatus::OwnerWon : BetStatus::OpponentWon, now);
  }
}

// Each entry takes at most one step per call, and the next timer counts from `now`, so a late call
// delays the following steps instead of running several at once.
void ScriptedBets::Update(double now) {
  std::vector<int32_t> gone;
  for (auto& [guid, entry] : entries_) {
    if (entry.dueAt < 0 || now < entry.dueAt) continue;
    BetInfo& bet = *entry.bet;
    // An ended bet comes due when its cleanup time is over. Its guid is only noted here, because
    // erasing it now would invalidate the loop's iterator.
    if (Ended(bet.status)) {
      Publish(bet, ObservationStatus::STOPPED);
      gone.push_back(guid);
      continue;
    }
    if (bet.status == BetStatus::Challenge) {
      Settle(entry, BetStatus::ChallengeExpired, now);
      continue;
    }
    auto* roll = dynamic_cast<DeathRollInfo*>(&bet);
    if (!roll) {
      entry.dueAt = -1;
      continue;
    }
    switch (roll->activeState) {
      case State::RollingOwner:
      case State::RollingOpponent:
        FinishRoll(entry, now);
        break;
      case State::WaitingOwner:
      case State::WaitingOpponent: {
        const bool owner = roll->activeState == State::WaitingOwner;
        // A deadline means different things by side: for the house it is the moment to roll, for
        // the player the end of the time allowed.
        if (IsHouse(owner ? roll->ownerPosition : roll->opponentPosition)) {
          Roll(entry, owner, now);
          break;
        }
        // The turn ran out: the side that did not roll loses.
        Line(*roll, owner ? BetFeedbackMessage::DEATH_ROLL_OWNER_FAILED_TO_ROLL
                          : BetFeedbackMessage::DEATH_ROLL_OPPONENT_FAILED_TO_ROLL);
        roll->activeState = State::Inactive;
        Settle(entry, owner ? BetStatus::OpponentWon : BetStatus::OwnerWon, now);
        break;
      }
      default:
        entry.dueAt = -1;
        break;
    }
  }
  for (int32_t guid : gone) entries_.erase(guid);
}

}  // namespace testserver
