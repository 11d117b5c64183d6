#pragma once
// The rules behind the ghost bets of dead players, free of any panel: the wager limits, who
// may be challenged and who may be guessed, what a bet row shows for each status and dice
// state, the balance animation, the rolling dice's flicker and digit count, the marker and
// the explainer's topics. The ghost-play panels only read these answers and show them.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "rules/observations/BetInfo.h"
#include "rules/observations/ObservationEnums.h"

namespace GhostPlayRules {

inline constexpr int32_t kHouseSeat = BetInfo::MAUDRY;
inline constexpr int32_t kMinWager = 1;
inline constexpr int32_t kHouseMaxWager = 10;
inline constexpr int32_t kGhostMaxWager = 9999;
// What the wager box holds when the panel opens.
inline constexpr std::string_view kStartingWager = "10";

// The balance a ghost can bet: the account's ghost points less what open bets hold.
int32_t GhostPointsBalance(int32_t accountGhostPoints, int32_t pointsInEscrow);

// The wager box as a number: empty or anything but digits counts as 0; a run of digits too
// long for an int saturates (so it is clamped like any other large wager).
int32_t ParseWager(std::string_view text);

// The wager check run on every change of the box. Nothing when the text stands; otherwise the
// text that replaces it (the refusal also plays the error sound). The balance only decides
// whether anything can be bet at all; the wager is not compared with it.
std::optional<std::string> CorrectedWager(std::string_view text, int32_t balance, int32_t chosenBetTarget);

// One discussion player as the lists see them.
struct Seat {
  int32_t position = 0;
  bool valid = false;
  bool connected = false;
  bool alive = false;
};

// Whether the local player already has an open bet of `kind` with `seat`.
using OpenBetQuery = std::function<bool(BetType kind, int32_t seat)>;

// The opponents offered when creating a challenge, in order: the house first unless an open
// bet of this kind stands with it, then every valid, connected, dead ghost but the local
// player without an open bet of this kind, in seat order.
std::vector<int32_t> OpponentSeats(const std::vector<Seat>& players, int32_t myPosition, BetType kind,
                                   const OpenBetQuery& hasOpenBet);

// The players who can be guessed in a death guess: valid, connected, alive, not the local
// player; the challenger's own guess is left out when accepting a death-guess challenge.
std::vector<int32_t> GuessSeats(const std::vector<Seat>& players, int32_t myPosition,
                                std::optional<int32_t> challengerGuess);

// The row label and the kind's name in the confirmation line.
std::string_view ChallengeLabelKey(BetType kind);
std::string_view KindNameKey(BetType kind);

// The balance display's animation state for a bet, only when the local player is its owner
// or opponent.
std::optional<int32_t> BalanceAnimationState(const BetInfo& bet, int32_t myPosition);

// The own-bets filter: every bet when it is off, otherwise only the local player's.
bool ShownByFilter(const BetInfo& bet, bool showOnlyMyGames, int32_t myPosition);

// What a bet observation does to the rows: only a STARTED observation makes a row.
enum class RowAction { Nothing, Make, Refresh, Remove };
RowAction RowActionFor(ObservationStatus status, bool rowExists);

// The countdown ring a bet row shows while its bet's time runs.
enum class Ring { None, Button, Pending };
// The fill of a running ring: the time left over the time it was full at (1 until known).
float RingFill(float secondsLeft, float timerStartDuration);

enum class Result { None, OwnerWon, OpponentWon, Draw };
Result ResultOf(BetStatus status);

inline constexpr std::string_view kPendingKey = "GUI_GHOST_PLAY_PENDING";
inline constexpr std::string_view kDeclinedKey = "GUI_GHOST_PLAY_DECLINED";

// A death-guess row.
struct DeathGuessRowLook {
  std::optional<std::string_view> pendingKey;
  bool showAcceptDecline = false;
  bool showOpponent = false;
  Ring ring = Ring::None;
  bool showOpponentGuess = false;
  Result result = Result::None;
  bool operator==(const DeathGuessRowLook&) const = default;
};
DeathGuessRowLook DeathGuessRow(const DeathBetInfo& bet, int32_t myPosition, float secondsLeft);

using ActiveState = DeathRollInfo::ActiveState;

// How a countdown ring under a die starts: hidden, empty (a roll under way) or full.
enum class DiceTimer { Hidden, Empty, Full };

// A dice-duel row.
struct DiceRowLook {
  std::optional<std::string_view> pendingKey;
  bool showAcceptDecline = false;
  bool showOpponent = false;
  Ring ring = Ring::None;
  bool showNumbers = false;
  bool showBackings = false;
  bool showOwnerDie = false;
  bool showOpponentDie = false;
  int32_t ownerDieState = 0;  // 0 idle, 1 rolling, 2 lost
  int32_t opponentDieState = 0;
  DiceTimer ownerTimer = DiceTimer::Hidden;
  DiceTimer opponentTimer = DiceTimer::Hidden;
  bool ownerRollingEffects = false;
  bool opponentRollingEffects = false;
  bool isOurTurn = false;
  bool rollNow = false;
  bool ownerDieInteractable = false;
  bool opponentDieInteractable = false;
  bool ownerTurnMarker = false;
  bool opponentTurnMarker = false;
  bool playRollSound = false;  // a die started rolling (heard only while the row is on screen)
  Result result = Result::None;
  bool operator==(const DiceRowLook&) const = default;
};
DiceRowLook DiceRow(const DeathRollInfo& bet, int32_t myPosition, float secondsLeft);

// The state a die click sends: the local player's own rolling state.
ActiveState RollingStateFor(const BetInfo& bet, int32_t myPosition);

// As many digit sprites show as the other side's roll has digits; none for 0 or less.
int32_t RollingDigitCount(int32_t max);

// The number a rolling die flickers through: uniform from 0 to the other side's roll. Seeded,
// so a run of frames can be replayed.
class DiceFlicker {
 public:
  explicit DiceFlicker(uint32_t seed = std::random_device{}()) : rng_(seed) {}
  int32_t Next(int32_t max);

 private:
  std::mt19937 rng_;
};

// Numbers are shown with monospaced digits.
std::string RollText(int32_t roll);
// The wager line; these words are not localised.
std::string WagerText(int32_t wager);

// The marker shows while a bet of the local player changed and the window is closed.
bool IsSplatVisible(bool hasSplattableBet, bool windowOpen);

enum class LearnMoreType : int32_t { HAUNT = 0, MINIGAME = 1, GUESSING = 2, HUNT = 3 };
std::string LearnMoreTitleKey(LearnMoreType type);
std::string LearnMoreTextKey(LearnMoreType type);

}  // namespace GhostPlayRules
