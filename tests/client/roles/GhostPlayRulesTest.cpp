// The ghost bets' rules: the wager limits, who is offered as opponent and as guess, the
// balance animation, what a death-guess or dice-duel row shows for each status and dice
// state, the rows' reaction to observations, the dice flicker and the topics' keys.

#include "client/roles/GhostPlayRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Replace.h"

namespace {

using namespace GhostPlayRules;

// Pins down the pure rule functions behind the ghost bets: each test passes plain bets, seats,
// texts or numbers in and compares the returned value, so no scene, service or clock is needed.
// Table, Guess and Roll build the inputs, and time left is passed as a plain number of seconds.
// Where a rule depends on who is looking, the viewer sits at seat 4 and the same bet is read from
// both sides by swapping owner and opponent. The tests share no changing state, so they can run in
// any order.
constexpr int32_t kMe = 4;

TEST(GhostPlayRulesTest, WagerChecksClampToTheLimitsOfTheOpponent) {
  // A corrected value of nullopt means the typed wager may stand; otherwise it is the text that
  // replaces it. The target is the opponent's seat, or kHouseSeat for the house.
  struct Case {
    std::string text;
    int32_t balance;
    int32_t target;
    std::optional<std::string> corrected;
  };
  // The accepted range is 1 to 10 against the house and 1 to 9999 against a seat, so "11" becomes
  // "10" for the house but stands for seat 7. The balance is looked at first: at zero or below the
  // answer is "0" even when "0" is what was typed.
  const std::vector<Case> cases = {
      // Nothing can be bet without a balance, whatever is typed.
      {"5", 0, 7, "0"},
      {"0", -3, kHouseSeat, "0"},
      {"1", 100, kHouseSeat, std::nullopt},
      {"10", 100, kHouseSeat, std::nullopt},
      {"11", 100, kHouseSeat, "10"},
      {"11", 100, 7, std::nullopt},
      {"9999", 100, 7, std::nullopt},
      {"10000", 100, 7, "9999"},
      // An overlong number saturates instead of wrapping into a small or negative one.
      {"99999999999999999999", 100, 7, "9999"},
      {"99999999999999999999", 100, kHouseSeat, "10"},
      // Empty or not a number counts as 0.
      {"", 100, 7, "1"},
      {"0", 100, -1, "1"},
      {"-5", 100, 7, "1"},
      {"3x", 100, 7, "1"},
      // The balance is not compared with the wager here.
      {"50", 5, 7, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " against " + std::to_string(c.target));
    EXPECT_EQ(CorrectedWager(c.text, c.balance, c.target), c.corrected);
  }
  // The second amount is taken off the first, so 120 with 20 staked leaves 100.
  EXPECT_EQ(GhostPointsBalance(120, 20), 100);
}

// Every seat that must not be offered as an opponent breaks just one condition: 1 and 6 are alive,
// 2 is disconnected, 3 is invalid although its connected flag is set, and 4 is the viewer.
// Dropping one check from the rule therefore lets a wrong seat through. Seats 0 and 5 pass them
// all.
std::vector<Seat> Table() {
  // Seat: valid, connected, alive.
  return {
      {0, true, true, false},   // a ghost
      {1, true, true, true},    // alive
      {2, true, false, false},  // a disconnected ghost
      {3, false, true, false},  // an empty seat
      {kMe, true, true, false},
      {5, true, true, false},  // a ghost
      {6, true, true, true},   // alive
  };
}

TEST(GhostPlayRulesTest, OpponentsAreTheHouseThenConnectedGhostsWithoutAnOpenBetOfTheKind) {
  // An open death guess with seat 0 and an open dice duel with the house.
  const std::set<std::pair<BetType, int32_t>> open = {{BetType::DEATH_BET, 0}, {BetType::DEATH_ROLL, kHouseSeat}};
  // The rule learns about open bets through this callback, asked by kind and seat. An open bet
  // blocks its own kind alone: seat 0 is missing for the death guess but offered for the dice
  // duel, while the house is the other way round.
  const OpenBetQuery query = [&](BetType kind, int32_t seat) { return open.count({kind, seat}) > 0; };
  EXPECT_EQ(OpponentSeats(Table(), kMe, BetType::DEATH_BET, query), (std::vector<int32_t>{kHouseSeat, 5}));
  EXPECT_EQ(OpponentSeats(Table(), kMe, BetType::DEATH_ROLL, query), (std::vector<int32_t>{0, 5}));
}

TEST(GhostPlayRulesTest, GuessesAreTheLivingButNeverTheChallengersOwnGuess) {
  // Without a challenger's guess to leave out, both living seats are offered. Connection plays no
  // part in this table's answer, since seats 1 and 6 are both connected.
  EXPECT_EQ(GuessSeats(Table(), kMe, std::nullopt), (std::vector<int32_t>{1, 6}));
  // A guess already taken by the challenger, seat 6, is removed, so the two players cannot bet on
  // the same seat.
  EXPECT_EQ(GuessSeats(Table(), kMe, 6), (std::vector<int32_t>{1}));
}

TEST(GhostPlayRulesTest, PlaceholdersAreReplacedEverywhereWithoutRescanningTheValue) {
  // The search has to go on behind the inserted text. If it started again from the front, the next
  // case, whose value contains its own placeholder, would keep growing without end.
  EXPECT_EQ(ReplaceAll("%player% bets on %player%", "%player%", "Ann"), "Ann bets on Ann");
  // A value that holds the placeholder is not replaced again.
  EXPECT_EQ(ReplaceAll("%amt%!", "%amt%", "%amt%%amt%"), "%amt%%amt%!");
  // The keys say DEATH_GUESS where the enum says DEATH_BET, so a key cannot be built from the
  // enumerator's name.
  EXPECT_EQ(ChallengeLabelKey(BetType::DEATH_BET), "GUI_GHOST_CHALLENGE_DEATH_GUESS");
  EXPECT_EQ(ChallengeLabelKey(BetType::DEATH_ROLL), "GUI_GHOST_CHALLENGE_DEATH_ROLL");
  EXPECT_EQ(KindNameKey(BetType::DEATH_BET), "GUI_GHOST_PLAY_DEATH_GUESS");
  EXPECT_EQ(KindNameKey(BetType::DEATH_ROLL), "GUI_GHOST_PLAY_DEATH_ROLL");
}

TEST(GhostPlayRulesTest, TheBalanceAnimatesOnlyForTheLocalPlayersBets) {
  struct Case {
    BetStatus status;
    int32_t owner, opponent;
    std::optional<int32_t> state;
  };
  // State 2 comes for the owner of a new challenge, for the opponent once it is accepted, and for
  // the owner of an active bet with the house; an active bet with seat 7 gives 0 instead. The
  // winner gets 1 on either side, and the loser or a draw gets 0. A bet between seats 7 and 8
  // gives nullopt, which is different from 0: the viewer has no part in it.
  const std::vector<Case> cases = {
      {BetStatus::Challenge, kMe, 7, 2},
      {BetStatus::Challenge, 7, kMe, 0},
      {BetStatus::ChallengeAccepted, 7, kMe, 2},
      {BetStatus::ChallengeAccepted, kMe, 7, 0},
      {BetStatus::Active, kMe, kHouseSeat, 2},
      {BetStatus::Active, kMe, 7, 0},
      {BetStatus::Active, 7, kMe, 0},
      {BetStatus::OwnerWon, kMe, 7, 1},
      {BetStatus::OwnerWon, 7, kMe, 0},
      {BetStatus::OpponentWon, 7, kMe, 1},
      {BetStatus::OpponentWon, kMe, 7, 0},
      {BetStatus::Draw, kMe, 7, 0},
      {BetStatus::Active, 7, 8, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    DeathRollInfo bet;
    bet.status = c.status;
    bet.ownerPosition = c.owner;
    bet.opponentPosition = c.opponent;
    EXPECT_EQ(BalanceAnimationState(bet, kMe), c.state);
  }
}

TEST(GhostPlayRulesTest, OnlyAStartedObservationMakesARowAndTheFilterKeepsOwnBets) {
  using S = ObservationStatus;
  // The second argument tells whether the bet already has a row. That makes repeated or late
  // observations harmless: a second STARTED adds no duplicate, and an UPDATED or STOPPED for a bet
  // without a row does nothing.
  EXPECT_EQ(RowActionFor(S::STARTED, false), RowAction::Make);
  EXPECT_EQ(RowActionFor(S::STARTED, true), RowAction::Nothing);
  EXPECT_EQ(RowActionFor(S::UPDATED, false), RowAction::Nothing);
  EXPECT_EQ(RowActionFor(S::UPDATED, true), RowAction::Refresh);
  EXPECT_EQ(RowActionFor(S::STOPPED, true), RowAction::Remove);
  EXPECT_EQ(RowActionFor(S::STOPPED, false), RowAction::Nothing);

  DeathBetInfo others;
  others.ownerPosition = 7;
  others.opponentPosition = 8;
  // With the filter off the viewer's seat does not matter. With it on, being either side is
  // enough: the bet of 7 and 8 is hidden until seat 4 takes the opponent's place.
  EXPECT_TRUE(ShownByFilter(others, false, kMe));
  EXPECT_FALSE(ShownByFilter(others, true, kMe));
  others.opponentPosition = kMe;
  EXPECT_TRUE(ShownByFilter(others, true, kMe));
}

// Sets just the status and the two seats; the remaining fields keep their defaults.
DeathBetInfo Guess(BetStatus status, int32_t owner, int32_t opponent) {
  DeathBetInfo bet;
  bet.status = status;
  bet.ownerPosition = owner;
  bet.opponentPosition = opponent;
  return bet;
}

TEST(GhostPlayRulesTest, DeathGuessRowsByStatusAndViewer) {
  struct Case {
    const char* name;
    DeathBetInfo bet;
    float secondsLeft;
    // The look is compared as a whole, so a row that shows one thing too many fails as well. The
    // values are the text key if there is one, accept and decline, a flag that is off just for the
    // challenged player, the ring, both guesses, and the result.
    DeathGuessRowLook look;
  };
  // Time matters to the ring: with 8 seconds left the challenger has one, with 0 it is gone while
  // the pending text stays. Declined and expired challenges share one text key.
  const std::vector<Case> cases = {
      {"challenged sees accept and decline with the button ring", Guess(BetStatus::Challenge, 7, kMe), 8,
       {kPendingKey, true, false, Ring::Button, false, Result::None}},
      {"challenger sees the pending text and the other ring", Guess(BetStatus::Challenge, kMe, 7), 8,
       {kPendingKey, false, true, Ring::Pending, false, Result::None}},
      {"a run-out challenge has no ring", Guess(BetStatus::Challenge, kMe, 7), 0,
       {kPendingKey, false, true, Ring::None, false, Result::None}},
      {"declined", Guess(BetStatus::ChallengeDeclined, 7, 8), 0,
       {kDeclinedKey, false, true, Ring::None, false, Result::None}},
      {"expired", Guess(BetStatus::ChallengeExpired, 7, 8), 0,
       {kDeclinedKey, false, true, Ring::None, false, Result::None}},
      {"active shows both guesses", Guess(BetStatus::Active, 7, 8), 0,
       {std::nullopt, false, true, Ring::None, true, Result::None}},
      {"owner won", Guess(BetStatus::OwnerWon, 7, 8), 0,
       {std::nullopt, false, true, Ring::None, false, Result::OwnerWon}},
      {"opponent won", Guess(BetStatus::OpponentWon, 7, 8), 0,
       {std::nullopt, false, true, Ring::None, false, Result::OpponentWon}},
      {"draw", Guess(BetStatus::Draw, 7, 8), 0, {std::nullopt, false, true, Ring::None, false, Result::Draw}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeathGuessRow(c.bet, kMe, c.secondsLeft), c.look);
  }
}

// By default the viewer owns the duel and plays the house. The rolls are the same for every
// status, so a difference between two looks comes from the status, the active state, the seats or
// the time left.
DeathRollInfo Roll(BetStatus status, ActiveState state, int32_t owner = kMe, int32_t opponent = kHouseSeat) {
  DeathRollInfo bet;
  bet.status = status;
  bet.activeState = state;
  bet.ownerPosition = owner;
  bet.opponentPosition = opponent;
  bet.ownerRoll = 40;
  bet.opponentRoll = 100;
  return bet;
}

TEST(GhostPlayRulesTest, DiceRowsOfferTheDieOnlyOnOurTurn) {
  // Our turn as owner: the owner's die is ours to press, with its full ring and marker.
  DiceRowLook look = DiceRow(Roll(BetStatus::Active, ActiveState::WaitingOwner), kMe, 9);
  EXPECT_TRUE(look.isOurTurn && look.rollNow && look.ownerDieInteractable && look.ownerTurnMarker);
  EXPECT_FALSE(look.opponentDieInteractable || look.opponentTurnMarker);
  EXPECT_EQ(look.ownerTimer, DiceTimer::Full);
  // While the owner is still to roll, the opponent's die stays hidden.
  EXPECT_TRUE(look.showOwnerDie && !look.showOpponentDie && look.showNumbers && look.showBackings);

  // The same state seen by the opponent is not their turn.
  look = DiceRow(Roll(BetStatus::Active, ActiveState::WaitingOwner, 7, kMe), kMe, 9);
  EXPECT_FALSE(look.isOurTurn || look.rollNow || look.ownerDieInteractable || look.opponentDieInteractable);

  // The opponent's turn, seen by the opponent.
  look = DiceRow(Roll(BetStatus::Active, ActiveState::WaitingOpponent, 7, kMe), kMe, 9);
  EXPECT_TRUE(look.isOurTurn && look.opponentDieInteractable && look.opponentTurnMarker);
  EXPECT_EQ(look.opponentTimer, DiceTimer::Full);

  // Out of time: nothing of the turn shows.
  look = DiceRow(Roll(BetStatus::Active, ActiveState::WaitingOwner), kMe, 0);
  // Whose turn it is follows from the state alone, so it stays true at 0 seconds. Code that offers
  // the die must look at rollNow, which also needs time left.
  EXPECT_TRUE(look.isOurTurn);
  EXPECT_FALSE(look.rollNow || look.ownerDieInteractable || look.showNumbers || look.showOwnerDie);
}

TEST(GhostPlayRulesTest, DiceRowsRollWithAnEmptyRingAndTheRollingEffects) {
  struct Case {
    ActiveState state;
    bool ownerSide;
  };
  // Both sides run through the same checks with the expectations mirrored, the viewer being the
  // owner in each.
  for (const Case& c : {Case{ActiveState::RollingOwner, true}, Case{ActiveState::RollingOpponent, false}}) {
    SCOPED_TRACE(c.ownerSide);
    const DiceRowLook look = DiceRow(Roll(BetStatus::Active, c.state), kMe, 2);
    EXPECT_TRUE(look.playRollSound);
    EXPECT_EQ(look.ownerRollingEffects, c.ownerSide);
    EXPECT_EQ(look.opponentRollingEffects, !c.ownerSide);
    // Empty and Hidden are different: the rolling side keeps a ring with nothing in it, the other
    // side has no ring.
    EXPECT_EQ(look.ownerTimer, c.ownerSide ? DiceTimer::Empty : DiceTimer::Hidden);
    EXPECT_EQ(look.opponentTimer, c.ownerSide ? DiceTimer::Hidden : DiceTimer::Empty);
    EXPECT_EQ(look.ownerDieState, c.ownerSide ? 1 : 0);
    EXPECT_EQ(look.opponentDieState, c.ownerSide ? 0 : 1);
    // Even the owner's own roll is not a turn any more, which keeps the die from being pressed
    // twice.
    EXPECT_FALSE(look.isOurTurn);
  }
}

TEST(GhostPlayRulesTest, DiceRowsBeforeAndAfterTheDuel) {
  // A challenge: the challenged player answers it under the button ring.
  DiceRowLook look = DiceRow(Roll(BetStatus::Challenge, ActiveState::Inactive, 7, kMe), kMe, 5);
  EXPECT_EQ(look.pendingKey, kPendingKey);
  EXPECT_TRUE(look.showAcceptDecline);
  // Until the challenge is answered there is no duel to show, so the opponent's side and the
  // numbers stay away.
  EXPECT_FALSE(look.showOpponent || look.showNumbers);
  EXPECT_EQ(look.ring, Ring::Button);
  look = DiceRow(Roll(BetStatus::Challenge, ActiveState::Inactive, kMe, 7), kMe, 5);
  EXPECT_FALSE(look.showAcceptDecline);
  EXPECT_EQ(look.ring, Ring::Pending);

  look = DiceRow(Roll(BetStatus::ChallengeDeclined, ActiveState::Inactive), kMe, 0);
  EXPECT_EQ(look.pendingKey, kDeclinedKey);

  // The loser's die shows it lost; a draw leaves both idle.
  struct Case {
    BetStatus status;
    Result result;
    int32_t ownerDie, opponentDie;
  };
  // Die state 2 marks the losing side and 0 an idle die; the winner's die has no state of its own.
  const std::vector<Case> cases = {
      {BetStatus::OwnerWon, Result::OwnerWon, 0, 2},
      {BetStatus::OpponentWon, Result::OpponentWon, 2, 0},
      {BetStatus::Draw, Result::Draw, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    look = DiceRow(Roll(c.status, ActiveState::Inactive), kMe, 0);
    EXPECT_EQ(look.result, c.result);
    EXPECT_EQ(look.ownerDieState, c.ownerDie);
    EXPECT_EQ(look.opponentDieState, c.opponentDie);
    // The numbers remain at 0 seconds here, unlike in an active turn that ran out, because a
    // finished duel no longer depends on the time.
    EXPECT_TRUE(look.showNumbers && look.showOpponent);
    EXPECT_FALSE(look.showBackings || look.ownerRollingEffects || look.rollNow);
  }
}

TEST(GhostPlayRulesTest, RollingShowsAsManyDigitsAsTheOtherRollAndFlickersWithinIt) {
  // The pairs sit on both sides of each change in length, 9 to 10 and 99 to 100. Zero and below
  // give no digits at all.
  const std::vector<std::pair<int32_t, int32_t>> digits = {{-1, 0}, {0, 0}, {1, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}};
  for (auto [max, count] : digits) EXPECT_EQ(RollingDigitCount(max), count) << max;

  // The two flickers must be advanced in step, once each per loop, or their sequences would drift
  // apart. The fixed seed also makes the check for all ten values repeatable.
  DiceFlicker a(42), b(42);
  std::set<int32_t> seen;
  for (int i = 0; i < 500; ++i) {
    const int32_t value = a.Next(9);
    EXPECT_EQ(value, b.Next(9));  // the same seed replays the same frames
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 9);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 10u);  // both ends are reached
  // With 0 as the maximum the range holds a single value.
  EXPECT_EQ(a.Next(0), 0);
  // Waiting turns into rolling for the same side: the owner's press gives RollingOwner, the
  // opponent's RollingOpponent.
  EXPECT_EQ(RollingStateFor(Roll(BetStatus::Active, ActiveState::WaitingOwner), kMe), ActiveState::RollingOwner);
  EXPECT_EQ(RollingStateFor(Roll(BetStatus::Active, ActiveState::WaitingOpponent, 7, kMe), kMe),
            ActiveState::RollingOpponent);
}

TEST(GhostPlayRulesTest, TextsRingsMarkerAndTopics) {
  // The mspace tag gives all characters one width, so the text does not jump while the digits
  // change.
  EXPECT_EQ(RollText(37), "<mspace=.6em>37</mspace>");
  EXPECT_EQ(WagerText(25), "25 Ghost Points");
  // The fill is the time left over the total, held between 0 and 1: 5 of 10 is half, 12 of 10 is
  // full and -1 is empty. A total of 0 gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(RingFill(5, 10), 0.5f);
  EXPECT_FLOAT_EQ(RingFill(12, 10), 1.0f);
  EXPECT_FLOAT_EQ(RingFill(-1, 10), 0.0f);
  EXPECT_FLOAT_EQ(RingFill(3, 0), 0.0f);
  // The first flag must be set and the second clear for the splat to show.
  EXPECT_TRUE(IsSplatVisible(true, false));
  EXPECT_FALSE(IsSplatVisible(true, true));
  EXPECT_FALSE(IsSplatVisible(false, false));
  // The keys end in a number for the topic, 3 for HUNT and 0 for HAUNT, so renumbering the topics
  // would bring up another topic's text.
  EXPECT_EQ(LearnMoreTitleKey(LearnMoreType::HUNT), "GUI_GHOST_LEARN_MORE_TITLE_3");
  EXPECT_EQ(LearnMoreTextKey(LearnMoreType::HAUNT), "GUI_GHOST_LEARN_MORE_TEXT_0");
}

}  // namespace
