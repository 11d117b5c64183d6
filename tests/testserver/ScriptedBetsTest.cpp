// The scripted game's ghost bets on their own: what the server answers to each bet action
// (observations, notices and the escrow), the house taking challenges and rolling, expiry,
// declines, death guesses settled by a death, and the actions it refuses.

#include "testserver/ScriptedBets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/observations/ZireObservations.h"

namespace {

using testserver::ScriptedBets;
using State = DeathRollInfo::ActiveState;

// Seat 2 is missing from the fixture's `living` list, so the bets under test are made by a dead
// player. Seats 4 and 5, used below as other bettors, are missing from it too.
constexpr int32_t kMe = 2;
constexpr int32_t kHouse = BetInfo::MAUDRY;

struct ScriptedBetsTest : ::testing::Test {
  ScriptedBetsTest() {
    testserver::GhostBetsOptions options;
    options.enabled = true;
    // The second callback returns a copy of `living` at the moment it is called. Both callbacks
    // hold `this`, so the bets must stay with the fixture that made them.
    bets = std::make_unique<ScriptedBets>(options, 7, kMe, [this](GameMessage& message) { Record(message); },
                                          [this] { return living; });
  }
  // Sorts what the server sends into three lists by its dynamic type; a message of any other kind
  // is dropped without failing the test.
  void Record(GameMessage& message) {
    if (auto* observation = dynamic_cast<ObservationMessage*>(&message)) {
      if (auto* bet = dynamic_cast<BetInfoObservation*>(observation->observation.get()))
        reports.push_back({observation->status, bet->Data->status, bet->Data});
      if (auto* escrow = dynamic_cast<BettingEscrowObservation*>(observation->observation.get()))
        escrows.push_back(escrow->Data->GhostPointsInUse);
    }
    if (auto* line = dynamic_cast<ChatLogMessage*>(&message))
      if (auto* notice = dynamic_cast<ChatLogBetFeedbackEntry*>(line->entry.get())) notices.push_back(notice->feedbackMessage);
  }
  // The guid keeps its default here. The duel test expects a positive one in the reports, so
  // numbering a new bet is the server's part.
  template <typename T>
  static std::shared_ptr<T> Challenge(int32_t opponent, int32_t wager) {
    auto bet = std::make_shared<T>();
    bet->ownerPosition = kMe;
    bet->opponentPosition = opponent;
    bet->wagerAmount = wager;
    bet->status = BetStatus::Challenge;
    return bet;
  }
  // Gives null when nothing was reported or when the newest bet is not a death roll. The tests
  // dereference the result directly, so call it after a death roll has been reported.
  std::shared_ptr<DeathRollInfo> Latest() const {
    return reports.empty() ? nullptr : std::dynamic_pointer_cast<DeathRollInfo>(reports.back().bet);
  }

  // The status is stored by value next to the shared bet, so an entry keeps the status it arrived
  // with even if the bet object changes afterwards.
  struct Report {
    ObservationStatus observation;
    BetStatus status;
    std::shared_ptr<BetInfo> bet;
  };
  std::vector<int32_t> living = {0, 1, 3};
  std::unique_ptr<ScriptedBets> bets;
  std::vector<Report> reports;
  std::vector<int32_t> escrows;
  std::vector<BetFeedbackMessage> notices;
};

TEST_F(ScriptedBetsTest, TheHouseTakesADuelAndRollsItsOwnTurns) {
  // One call yields two reports: the challenge itself, then the house's acceptance, with no Update
  // in between.
  bets->Take(*Challenge<DeathRollInfo>(kHouse, 5), 0);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].observation, ObservationStatus::STARTED);
  EXPECT_EQ(reports[0].status, BetStatus::Challenge);
  EXPECT_EQ(reports[1].status, BetStatus::Active);
  EXPECT_EQ(Latest()->activeState, State::WaitingOwner);
  EXPECT_EQ(Latest()->opponentRoll, 100);
  // A single entry for both reports: the stake of 5 is announced once, not again on acceptance.
  EXPECT_EQ(escrows, std::vector<int32_t>{5});
  const int32_t guid = Latest()->guid;
  EXPECT_GT(guid, 0);

  // Our roll, its end, then the house's turn and its roll.
  auto roll = std::make_shared<DeathRollInfo>(*Latest());
  // The action is a copy of the latest report, so it carries the bet's guid, and changing it
  // leaves the recorded report as it was.
  roll->activeState = State::RollingOwner;
  bets->Take(*roll, 1);
  EXPECT_EQ(Latest()->activeState, State::RollingOwner);
  double now = 1;
  // At most 200 steps of half a second, 100 seconds in all, so a duel that does not settle fails
  // at the assertion below instead of looping forever.
  for (int step = 0; step < 200 && Latest()->status == BetStatus::Active; ++step) {
    now += 0.5;
    bets->Update(now);
    // The player's turns are taken as soon as they come.
    if (Latest()->status == BetStatus::Active && Latest()->activeState == State::WaitingOwner) {
      auto again = std::make_shared<DeathRollInfo>(*Latest());
      again->activeState = State::RollingOwner;
      bets->Take(*again, now);
    }
  }
  const auto last = Latest();
  ASSERT_TRUE(last->status == BetStatus::OwnerWon || last->status == BetStatus::OpponentWon);
  // Whoever lost rolled the 1.
  EXPECT_EQ(last->status == BetStatus::OwnerWon ? last->opponentRoll : last->ownerRoll, 1);
  // The 5 points held at the start are released whichever side won.
  EXPECT_EQ(escrows.back(), 0);
  EXPECT_EQ(bets->ActionsRefused(), 0);
  // After the cleanup the bet is stopped and gone.
  bets->Update(now + BetInfo::CLEANUP_TIME + 0.1);
  EXPECT_EQ(reports.back().observation, ObservationStatus::STOPPED);
  EXPECT_TRUE(bets->Bets().empty());
}

TEST_F(ScriptedBetsTest, AChallengeToAGhostExpiresAndOneFromAGhostCanBeDeclined) {
  // Seat 5 is neither alive nor the house, so nobody answers. The wager of 200 passes although the
  // house refuses 11: that limit is not applied between ghosts.
  bets->Take(*Challenge<DeathRollInfo>(5, 200), 0);
  EXPECT_EQ(reports.back().status, BetStatus::Challenge);
  bets->Update(9);
  EXPECT_EQ(reports.back().status, BetStatus::Challenge);
  // Made at 0, the challenge is still open at 9 and gone at exactly 10, so the boundary itself
  // counts as expired.
  bets->Update(10);
  EXPECT_EQ(reports.back().status, BetStatus::ChallengeExpired);

  bets->ChallengeFromBot(5, BetType::DEATH_BET, 30, 20);
  // Now the player is the one challenged, and answers by sending the bet back with its status
  // changed.
  auto answer = std::make_shared<DeathBetInfo>(*std::dynamic_pointer_cast<DeathBetInfo>(reports.back().bet));
  answer->status = BetStatus::ChallengeDeclined;
  bets->Take(*answer, 21);
  EXPECT_EQ(reports.back().status, BetStatus::ChallengeDeclined);
  EXPECT_EQ(notices.back(), BetFeedbackMessage::DEATH_BET_CHALLENGE_DECLINED);
}

TEST_F(ScriptedBetsTest, ADeathGuessIsSettledByTheNextDeathOfAGuessedSeat) {
  auto guess = Challenge<DeathBetInfo>(kHouse, 10);
  guess->ownerChoicePosition = 1;
  bets->Take(*guess, 0);
  auto active = std::dynamic_pointer_cast<DeathBetInfo>(reports.back().bet);
  ASSERT_EQ(active->status, BetStatus::Active);
  EXPECT_NE(active->opponentChoicePosition, 1);  // the house guesses another living seat
  const int32_t other = active->opponentChoicePosition;
  // Of the living seats 0, 1 and 3 the player guessed 1, so the house holds 0 or 3 and this is the
  // one left over: a house guess of 0 gives 3, a guess of 3 gives 0.
  const int32_t nobody = other == 0 ? 3 : 0;
  bets->OnDeath(nobody, 1);
  EXPECT_EQ(reports.back().status, BetStatus::Active);
  bets->OnDeath(1, 2);
  EXPECT_EQ(reports.back().status, BetStatus::OwnerWon);
  EXPECT_EQ(notices.back(), BetFeedbackMessage::DEATH_BET_OWNER_WON);
}

TEST_F(ScriptedBetsTest, ActionsOutsideTheRulesAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    std::shared_ptr<BetInfo> action;
  };
  // One above the largest wager the house takes in these tests, 10 in the death guess.
  auto overHouse = Challenge<DeathRollInfo>(kHouse, 11);
  auto self = Challenge<DeathRollInfo>(kMe, 5);
  auto others = Challenge<DeathRollInfo>(5, 5);
  others->ownerPosition = 4;
  auto unknown = Challenge<DeathRollInfo>(5, 5);
  // No bet was made yet, so no guid can match, and an acceptance has nothing to apply to.
  unknown->guid = 77;
  unknown->status = BetStatus::ChallengeAccepted;
  const std::vector<Case> cases = {
      {"over the house's limit", overHouse}, {"against oneself", self}, {"between two others", others}, {"an unknown bet", unknown}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = reports.size();
    const int refused = bets->ActionsRefused();
    bets->Take(*c.action, 0);
    EXPECT_EQ(reports.size(), before);
    EXPECT_EQ(bets->ActionsRefused(), refused + 1);
  }
  // Rolling out of turn: the house duel waits for the owner, not the opponent.
  bets->Take(*Challenge<DeathRollInfo>(kHouse, 5), 0);
  auto outOfTurn = std::make_shared<DeathRollInfo>(*Latest());
  outOfTurn->activeState = State::RollingOpponent;
  bets->Take(*outOfTurn, 1);
  EXPECT_EQ(Latest()->activeState, State::WaitingOwner);
  // Four refusals from the table and this one.
  EXPECT_EQ(bets->ActionsRefused(), 5);
  // The log of received actions holds refused ones too: four from the table, the house duel and
  // the roll out of turn.
  EXPECT_EQ(bets->Received().size(), 6u);
}

}  // namespace
