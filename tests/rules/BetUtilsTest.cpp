/*
 * Checks when a bet counts as open between the local player and another seat. Bet wraps a record
 * in an observation, the tests put such observations into a map by guid, and
 * BetUtils::HasOpenBetWithPlayer searches that map. One overload takes the map and the player's
 * own seat as arguments; the other gets both from the game state installed with SetGameState.
 */
#include "rules/observations/BetUtils.h"

#include <gtest/gtest.h>

namespace {

// The factory returns null for a type without a class, so a plain BetInfo stands in and the
// observation still holds a record to fill.
std::shared_ptr<BetInfoObservation> Bet(BetType type, BetStatus status, int32_t owner, int32_t opponent) {
  auto observation = std::make_shared<BetInfoObservation>();
  std::shared_ptr<BetInfo> record = BetInfoFactory::Create(type);
  if (!record) record = std::make_shared<BetInfo>();
  record->status = status;
  record->ownerPosition = owner;
  record->opponentPosition = opponent;
  observation->SetDataQuietly(record);
  return observation;
}

TEST(BetUtils, CountsOnlyOpenDeathBetsAndRollsBetweenThePlayerAndMe) {
  const int32_t me = 3;
  struct Case {
    const char* name;
    BetType type;
    BetStatus status;
    int32_t owner, opponent;
    BetType asked;
    int32_t player;
    bool expected;
  };
  // Each row after the first two changes what makes a match: the kind, the status or one of the
  // seats. Challenge and Active count as open, and either side may be the owner.
  const std::vector<Case> cases = {
      {"my challenge to 5", BetType::DEATH_BET, BetStatus::Challenge, me, 5, BetType::DEATH_BET, 5, true},
      {"5 challenged me, active", BetType::DEATH_BET, BetStatus::Active, 5, me, BetType::DEATH_BET, 5, true},
      {"roll asked as a bet", BetType::DEATH_ROLL, BetStatus::Active, me, 5, BetType::DEATH_BET, 5, false},
      {"roll asked as a roll", BetType::DEATH_ROLL, BetStatus::Challenge, me, 5, BetType::DEATH_ROLL, 5, true},
      {"finished bet", BetType::DEATH_BET, BetStatus::OwnerWon, me, 5, BetType::DEATH_BET, 5, false},
      {"accepted is not open", BetType::DEATH_BET, BetStatus::ChallengeAccepted, me, 5, BetType::DEATH_BET, 5, false},
      {"between two others", BetType::DEATH_BET, BetStatus::Active, 5, 6, BetType::DEATH_BET, 5, false},
      {"me and someone else", BetType::DEATH_BET, BetStatus::Active, me, 6, BetType::DEATH_BET, 5, false},
  };
  for (const auto& c : cases) {
    // With a single bet in the map, the answer can come from this row alone.
    BetObservationsByGuid bets{{7, Bet(c.type, c.status, c.owner, c.opponent)}};
    EXPECT_EQ(BetUtils::HasOpenBetWithPlayer(bets, me, c.asked, c.player), c.expected) << c.name;
  }
}

// A seat below 0 names nobody: without a seat of my own, or asking about no player, a bet
// whose side reads as -1 (FF on the wire) is no open bet.
TEST(BetUtils, NoSeatMatchesNoBet) {
  // Comparing seats by equality alone would match both bets: (-1, 5) for the first question below,
  // (3, -1) for the second.
  BetObservationsByGuid bets{{1, Bet(BetType::DEATH_BET, BetStatus::Active, -1, 5)},
                             {2, Bet(BetType::DEATH_BET, BetStatus::Active, 3, -1)}};
  EXPECT_FALSE(BetUtils::HasOpenBetWithPlayer(bets, -1, BetType::DEATH_BET, 5));
  EXPECT_FALSE(BetUtils::HasOpenBetWithPlayer(bets, 3, BetType::DEATH_BET, -1));
  bets[3] = Bet(BetType::DEATH_BET, BetStatus::Active, 3, 5);
  EXPECT_TRUE(BetUtils::HasOpenBetWithPlayer(bets, 3, BetType::DEATH_BET, 5));
}

TEST(BetUtils, UsesTheInstalledGameStateAndNothingWithoutIt) {
  struct State : IGameBetStateSeam {
    BetObservationsByGuid bets;
    const BetObservationsByGuid& betObservationsByGuid() const override { return bets; }
    int32_t myPosition() const override { return 1; }
  } state;
  state.bets[2] = Bet(BetType::DEATH_BET, BetStatus::Challenge, 1, 4);
  state.bets[3] = nullptr;  // a gap in the store is skipped
  EXPECT_FALSE(BetUtils::HasOpenBetWithPlayer(BetType::DEATH_BET, 4));
  // The state is installed by pointer and lives on this stack frame, so it must be uninstalled
  // before the test returns. The checks are EXPECT, not ASSERT, so a failure still reaches the
  // reset.
  BetUtils::SetGameState(&state);
  EXPECT_TRUE(BetUtils::HasOpenBetWithPlayer(BetType::DEATH_BET, 4));
  BetUtils::SetGameState(nullptr);
  EXPECT_FALSE(BetUtils::HasOpenBetWithPlayer(BetType::DEATH_BET, 4));
}

}  // namespace
