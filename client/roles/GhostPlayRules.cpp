/*
 * Holds the decisions behind the ghost bets as functions of their arguments: which wagers and
 * seats are allowed, what happens to a list row, and how a row should look. Nothing here touches
 * the UI; callers pass in observations, the local seat and the seconds left, and apply the
 * returned values. DeathGuessRow and DiceRow start from a default look and switch on only what the
 * bet's status calls for. DiceFlicker is the exception to the pure functions, as it advances its
 * own random generator.
 */
#include "client/roles/GhostPlayRules.h"

#include <algorithm>
#include <limits>

namespace GhostPlayRules {

// Can be negative when more is in escrow than the account shows; CorrectedWager treats that like
// zero.
int32_t GhostPointsBalance(int32_t accountGhostPoints, int32_t pointsInEscrow) {
  return accountGhostPoints - pointsInEscrow;
}

// Accepts digits only: empty text, a sign, a space or a letter makes the whole result 0, so "12a"
// gives 0 and "007" gives 7.
int32_t ParseWager(std::string_view text) {
  if (text.empty()) return 0;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    // Capped at each digit, so long input settles at the int32 maximum. "3000000000" becomes
    // 2147483647, and the next multiplication by 10 still fits in 64 bits.
    value = std::min<int64_t>(value * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
  }
  return static_cast<int32_t>(value);
}

// Returns the text to put in place of the entry, or nothing when the entry may stand. The balance
// is tested only for being above zero; the limits depend on the opponent.
std::optional<std::string> CorrectedWager(std::string_view text, int32_t balance, int32_t chosenBetTarget) {
  if (balance <= 0) return "0";
  const int32_t wager = ParseWager(text);
  // This range suits every opponent, so the chosen seat matters only above it.
  if (wager >= kMinWager && wager <= kHouseMaxWager) return std::nullopt;
  if (wager > kHouseMaxWager) {
    if (chosenBetTarget == kHouseSeat) return std::to_string(kHouseMaxWager);
    // Up to kGhostMaxWager is fine against a ghost, and also while no opponent has been chosen.
    if (wager <= kGhostMaxWager) return std::nullopt;
    return std::to_string(kGhostMaxWager);
  }
  // Reached only below kMinWager, which is also where text that parses to 0 can end up.
  return std::to_string(kMinWager);
}

// The house comes first when it has no open bet of this kind. After it follow connected dead
// players other than the local one, in the order given, each skipped while a bet of the same kind
// is open.
std::vector<int32_t> OpponentSeats(const std::vector<Seat>& players, int32_t myPosition, BetType kind,
                                   const OpenBetQuery& hasOpenBet) {
  std::vector<int32_t> seats;
  if (!hasOpenBet(kind, kHouseSeat)) seats.push_back(kHouseSeat);
  for (const Seat& player : players) {
    if (!player.valid || !player.connected || player.alive || player.position == myPosition) continue;
    if (hasOpenBet(kind, player.position)) continue;
    seats.push_back(player.position);
  }
  return seats;
}

// The reverse of the opponents: only the living can be guessed. With living seats 2, 5 and 7 and a
// challenger's guess of 5, the result is 2 and 7.
std::vector<int32_t> GuessSeats(const std::vector<Seat>& players, int32_t myPosition,
                                std::optional<int32_t> challengerGuess) {
  std::vector<int32_t> seats;
  for (const Seat& player : players) {
    if (!player.valid || !player.connected || !player.alive || player.position == myPosition) continue;
    if (challengerGuess && *challengerGuess == player.position) continue;
    seats.push_back(player.position);
  }
  return seats;
}

std::string_view ChallengeLabelKey(BetType kind) {
  return kind == BetType::DEATH_BET ? "GUI_GHOST_CHALLENGE_DEATH_GUESS" : "GUI_GHOST_CHALLENGE_DEATH_ROLL";
}

std::string_view KindNameKey(BetType kind) {
  return kind == BetType::DEATH_BET ? "GUI_GHOST_PLAY_DEATH_GUESS" : "GUI_GHOST_PLAY_DEATH_ROLL";
}

// No value means the local player has no part in the bet, which differs from state 0. State 1 goes
// to the winner. State 2 goes to the owner on a challenge, to the opponent on acceptance, and to
// the owner again when a bet against the house becomes active.
std::optional<int32_t> BalanceAnimationState(const BetInfo& bet, int32_t myPosition) {
  const bool owner = bet.ownerPosition == myPosition;
  const bool opponent = bet.opponentPosition == myPosition;
  if (!owner && !opponent) return std::nullopt;
  switch (bet.status) {
    case BetStatus::Challenge:
      return owner ? 2 : 0;
    case BetStatus::ChallengeAccepted:
      return opponent ? 2 : 0;
    case BetStatus::Active:
      return owner && bet.opponentPosition == kHouseSeat ? 2 : 0;
    case BetStatus::OwnerWon:
      return owner ? 1 : 0;
    case BetStatus::OpponentWon:
      return opponent ? 1 : 0;
    default:
      return 0;
  }
}

bool ShownByFilter(const BetInfo& bet, bool showOnlyMyGames, int32_t myPosition) {
  return !showOnlyMyGames || bet.ownerPosition == myPosition || bet.opponentPosition == myPosition;
}

// Tolerates repeated or unexpected events: a second start makes no second row, and an update or
// stop for an unknown row does nothing.
RowAction RowActionFor(ObservationStatus status, bool rowExists) {
  switch (status) {
    case ObservationStatus::UPDATED:
      return rowExists ? RowAction::Refresh : RowAction::Nothing;
    case ObservationStatus::STARTED:
      return rowExists ? RowAction::Nothing : RowAction::Make;
    case ObservationStatus::STOPPED:
      return rowExists ? RowAction::Remove : RowAction::Nothing;
    default:
      return RowAction::Nothing;
  }
}

float RingFill(float secondsLeft, float timerStartDuration) {
  // Guards the division; a timer with no duration shows an empty ring. Otherwise 5 of 20 seconds
  // gives 0.25, and 25 of 20 is held at 1.
  if (timerStartDuration <= 0) return 0;
  return std::clamp(secondsLeft / timerStartDuration, 0.0f, 1.0f);
}

Result ResultOf(BetStatus status) {
  switch (status) {
    case BetStatus::OwnerWon:
      return Result::OwnerWon;
    case BetStatus::OpponentWon:
      return Result::OpponentWon;
    case BetStatus::Draw:
      return Result::Draw;
    default:
      return Result::None;
  }
}

namespace {

Ring RingFor(const BetInfo& bet, int32_t myPosition) {
  return bet.opponentPosition == myPosition ? Ring::Button : Ring::Pending;
}

bool Declined(BetStatus status) {
  return status == BetStatus::ChallengeDeclined || status == BetStatus::ChallengeExpired;
}

// Fills the parts shared by challenged and active dice rows. Turn and rolling flags are set before
// the early returns, so they hold even when no time is left.
void ValidateDiceUi(DiceRowLook& look, const DeathRollInfo& bet, int32_t myPosition, float secondsLeft, bool isActive,
                    bool showAcceptDecline) {
  look.showAcceptDecline = showAcceptDecline;
  look.showOpponent = !showAcceptDecline;
  const bool owner = bet.ownerPosition == myPosition;
  const bool opponent = bet.opponentPosition == myPosition;
  look.isOurTurn = (bet.activeState == ActiveState::WaitingOwner && owner) ||
                   (bet.activeState == ActiveState::WaitingOpponent && opponent);
  look.ownerRollingEffects = bet.activeState == ActiveState::RollingOwner;
  look.opponentRollingEffects = bet.activeState == ActiveState::RollingOpponent;
  // With the time used up, no ring, numbers, dice or timers are switched on.
  if (secondsLeft <= 0) return;
  // A challenge not yet accepted shows just its ring, as there is no turn to display.
  if (!isActive) {
    look.ring = RingFor(bet, myPosition);
    return;
  }
  look.showNumbers = true;
  look.showBackings = true;
  switch (bet.activeState) {
    case ActiveState::RollingOwner:
      look.ownerTimer = DiceTimer::Empty;
      look.showOwnerDie = true;
      look.ownerDieState = 1;
      look.playRollSound = true;
      break;
    case ActiveState::RollingOpponent:
      look.opponentTimer = DiceTimer::Empty;
      look.showOpponentDie = true;
      look.opponentDieState = 1;
      look.playRollSound = true;
      break;
    case ActiveState::WaitingOwner:
      look.ownerTimer = DiceTimer::Full;
      look.showOwnerDie = true;
      break;
    case ActiveState::WaitingOpponent:
      look.opponentTimer = DiceTimer::Full;
      look.showOpponentDie = true;
      break;
    default:
      break;
  }
  // Only the player whose turn it is gets the prompt. When the owner looks at WaitingOwner with 4
  // seconds left, the owner's die is shown, clickable and marked, with a full timer.
  if (look.isOurTurn) {
    look.rollNow = true;
    (owner ? look.ownerDieInteractable : look.opponentDieInteractable) = true;
    (owner ? look.ownerTurnMarker : look.opponentTurnMarker) = true;
  }
}

// Both dice are shown with their numbers. On a draw neither die is put into the lost state.
void DiceComplete(DiceRowLook& look, const DeathRollInfo& bet) {
  look.showOpponent = true;
  look.showNumbers = true;
  look.showOwnerDie = true;
  look.showOpponentDie = true;
  look.result = ResultOf(bet.status);
  // The loser's die shows its lost state.
  if (look.result == Result::OpponentWon) look.ownerDieState = 2;
  if (look.result == Result::OwnerWon) look.opponentDieState = 2;
}

}  // namespace

// Either accept and decline or the opponent is shown, never both: the choice appears only to the
// challenged player while the challenge is open.
DeathGuessRowLook DeathGuessRow(const DeathBetInfo& bet, int32_t myPosition, float secondsLeft) {
  DeathGuessRowLook look;
  if (bet.status == BetStatus::Challenge) {
    look.pendingKey = kPendingKey;
    (bet.opponentPosition == myPosition ? look.showAcceptDecline : look.showOpponent) = true;
  } else {
    look.showOpponent = true;
    if (Declined(bet.status)) look.pendingKey = kDeclinedKey;
  }
  if (secondsLeft > 0) look.ring = RingFor(bet, myPosition);
  // The opponent's guess appears only while the bet is active; before acceptance there is none to
  // show.
  look.showOpponentGuess = bet.status == BetStatus::Active;
  look.result = ResultOf(bet.status);
  return look;
}

DiceRowLook DiceRow(const DeathRollInfo& bet, int32_t myPosition, float secondsLeft) {
  DiceRowLook look;
  // Until a status says otherwise the opponent's side shows as laid out.
  look.showOpponent = true;
  switch (bet.status) {
    case BetStatus::Challenge:
      look.pendingKey = kPendingKey;
      // The challenged player sees accept and decline; everyone else sees the opponent's side.
      ValidateDiceUi(look, bet, myPosition, secondsLeft, false, bet.opponentPosition == myPosition);
      break;
    case BetStatus::ChallengeExpired:
    case BetStatus::ChallengeDeclined:
      look.pendingKey = kDeclinedKey;
      break;
    case BetStatus::Active:
      ValidateDiceUi(look, bet, myPosition, secondsLeft, true, false);
      break;
    case BetStatus::OwnerWon:
    case BetStatus::OpponentWon:
    case BetStatus::Draw:
      DiceComplete(look, bet);
      break;
    default:
      break;
  }
  return look;
}

// Expects a participant: whoever is not the owner is taken for the opponent.
ActiveState RollingStateFor(const BetInfo& bet, int32_t myPosition) {
  return bet.ownerPosition == myPosition ? ActiveState::RollingOwner : ActiveState::RollingOpponent;
}

// Counts decimal digits by dividing by 10: 100 gives 3 and 99 gives 2. Zero and negative limits
// give 0.
int32_t RollingDigitCount(int32_t max) {
  if (max <= 0) return 0;
  int32_t digits = 0;
  for (int64_t left = max; left > 0; left /= 10) ++digits;
  return digits;
}

// Both ends are included, so max itself can come up, and so can 0.
int32_t DiceFlicker::Next(int32_t max) {
  if (max <= 0) return 0;
  return std::uniform_int_distribution<int32_t>(0, max)(rng_);
}

// The mspace tag gives every digit the same width, so the number does not shift sideways as it
// changes.
std::string RollText(int32_t roll) { return "<mspace=.6em>" + std::to_string(roll) + "</mspace>"; }

std::string WagerText(int32_t wager) { return std::to_string(wager) + " Ghost Points"; }

bool IsSplatVisible(bool hasSplattableBet, bool windowOpen) { return hasSplattableBet && !windowOpen; }

// The enum's number is part of the text key, so reordering LearnMoreType would pair topics with
// the wrong texts.
std::string LearnMoreTitleKey(LearnMoreType type) {
  return "GUI_GHOST_LEARN_MORE_TITLE_" + std::to_string(static_cast<int32_t>(type));
}

std::string LearnMoreTextKey(LearnMoreType type) {
  return "GUI_GHOST_LEARN_MORE_TEXT_" + std::to_string(static_cast<int32_t>(type));
}

}  // namespace GhostPlayRules
