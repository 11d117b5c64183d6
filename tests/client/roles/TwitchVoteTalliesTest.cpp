// The viewers' tallies: one vote per viewer, inside their windows, and their resets.

#include <gtest/gtest.h>

#include <vector>

#include "client/roles/PlayerListRules.h"
#include "client/roles/JudgmentRules.h"
#include "client/shell/TwitchVoteTallies.h"
#include "tests/support/CapturingLogger.h"

namespace {

using V = JudgmentVote::JudgmentVoteEnum;

// Builds a window that already meets the connection, alive and game-phase conditions, so a test
// can spoil one field and know which condition refused the vote. The streamer sits at seat 0, and
// seats 1, 2 and 4 are the ones viewers can vote against.
TwitchTallyWindow Window(PlayPhase play, TrialPhase trial = TrialPhase::NONE) {
  TwitchTallyWindow window;
  window.connected = true;
  window.alive = true;
  window.gamePhase = GamePhase::PLAY;
  window.playPhase = play;
  window.trialPhase = trial;
  window.myPosition = 0;
  // Seat 0 passes this check, so a vote for the streamer's own seat has to be refused through
  // myPosition, not through this function. Seat 9 fails on the range and seat 3 on the explicit
  // exclusion.
  window.seatValidAndAlive = [](int32_t seat) { return seat >= 0 && seat < 5 && seat != 3; };  // seat 3 is dead
  return window;
}

struct TwitchVoteTalliesTest : ::testing::Test {
  testsupport::CapturingLogger log;
  // Copies the entries in the order the stats keep them, without sorting here. Comparing the
  // result therefore also checks that the tallies themselves put the most-voted seat first.
  std::vector<std::pair<int32_t, int32_t>> Entries(const TwitchHangVoteStats& stats) {
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& e : stats.SortedEntries) entries.emplace_back(e->PlayerPositon, e->NumVotes);
    return entries;
  }
};

// A viewer's new vote moves the old one: ann's change from seat 2 to seat 4 lowers seat 2 to zero
// and leaves the total at 1. The entry for seat 2 stays in the list, behind the seats that have
// votes.
TEST_F(TwitchVoteTalliesTest, AViewerHasOneHangVoteAndAnEntryStaysAtZero) {
  TwitchHangVoteStats stats;
  const TwitchTallyWindow window = Window(PlayPhase::VOTING);
  EXPECT_TRUE(stats.HandleVote("ann", 2, window, log));
  EXPECT_TRUE(stats.HandleVote("ann", 4, window, log));
  EXPECT_EQ(Entries(stats), (std::vector<std::pair<int32_t, int32_t>>{{4, 1}, {2, 0}}));
  EXPECT_EQ(stats.TotalHangVotes, 1);
  // The same vote again counts as taken back and given again.
  EXPECT_TRUE(stats.HandleVote("ann", 4, window, log));
  EXPECT_EQ(stats.TotalHangVotes, 1);
  EXPECT_TRUE(stats.HandleVote("bob", 1, window, log));
  EXPECT_TRUE(stats.HandleVote("cid", 1, window, log));
  // Bob and cid lift seat 1 to two votes, which moves it ahead of seat 4 with ann's single vote.
  // The total of 3 is the number of viewers with a standing vote, not the five calls made.
  EXPECT_EQ(Entries(stats).front(), (std::pair<int32_t, int32_t>{1, 2}));
  EXPECT_EQ(stats.RecentlyVotedPosition, 1);
  EXPECT_EQ(stats.TotalHangVotes, 3);
  stats.Reset();
  EXPECT_TRUE(stats.SortedEntries.empty());
  EXPECT_EQ(stats.TotalHangVotes, 0);
  // The cleared value is -1 because 0 is a real seat.
  EXPECT_EQ(stats.RecentlyVotedPosition, -1);
}

TEST_F(TwitchVoteTalliesTest, HangVotesOutsideTheirWindowOrForAnIneligibleSeatDoNotCount) {
  // Each of these three windows differs from a counting one in a single field, and all keep the
  // voting phase, so the phase can't be what refuses them.
  TwitchTallyWindow dead = Window(PlayPhase::VOTING);
  dead.alive = false;
  TwitchTallyWindow lobby = Window(PlayPhase::VOTING);
  lobby.gamePhase = GamePhase::LOBBY;
  TwitchTallyWindow offline = Window(PlayPhase::VOTING);
  offline.connected = false;
  struct Case {
    const char* name;
    TwitchTallyWindow window;
    int32_t seat;
    bool counted;
  } cases[] = {
      {"discussion", Window(PlayPhase::DISCUSSION), 1, true},
      {"tribunal", Window(PlayPhase::TRIBUNAL), 1, true},
      {"night", Window(PlayPhase::NIGHT), 1, false},
      {"the streamer's own seat", Window(PlayPhase::VOTING), 0, false},
      {"a dead seat", Window(PlayPhase::VOTING), 3, false},
      {"an empty seat", Window(PlayPhase::VOTING), 9, false},
      {"a dead streamer", dead, 1, false},
      {"the lobby", lobby, 1, false},
      {"not connected", offline, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh stats for each case keep ann's earlier vote from affecting the next one. Checking the
    // total as well as the returned value shows that a refused vote also leaves the tally
    // untouched.
    TwitchHangVoteStats stats;
    EXPECT_EQ(stats.HandleVote("ann", c.seat, c.window, log), c.counted);
    EXPECT_EQ(stats.TotalHangVotes, c.counted ? 1 : 0);
  }
}

// Ann's change from innocent to guilty takes the first vote back, giving 0 and 1. Bob's abstention
// then makes it one guilty against one abstain, and the tie goes to abstain.
TEST_F(TwitchVoteTalliesTest, JudgmentVotesChangeOncePerViewerAndAbstainLeadsOnATie) {
  TwitchJudgementVoteStats stats;
  const TwitchTallyWindow window = Window(PlayPhase::TRIAL, TrialPhase::VOTING);
  EXPECT_TRUE(stats.HandleVote("ann", V::INNOCENT, window, log));
  EXPECT_TRUE(stats.HandleVote("ann", V::GUILTY, window, log));
  // Repeating the same judgment returns false, unlike a repeated hang vote, which is accepted and
  // counted again.
  EXPECT_FALSE(stats.HandleVote("ann", V::GUILTY, window, log));
  EXPECT_EQ(stats.Count(V::INNOCENT), 0);
  EXPECT_EQ(stats.Count(V::GUILTY), 1);
  EXPECT_EQ(stats.TopJudgementVote, V::GUILTY);
  EXPECT_TRUE(stats.HandleVote("bob", V::ABSTAIN, window, log));
  EXPECT_EQ(stats.TopJudgementVote, V::ABSTAIN);
  EXPECT_EQ(stats.RecentJudgementVote, V::ABSTAIN);
  // The feed's phases count too; the discussion does not.
  EXPECT_TRUE(stats.HandleVote("cid", V::INNOCENT, Window(PlayPhase::TRIAL, TrialPhase::DEFENSE), log));
  // Being in the trial play phase isn't enough: the trial phase decides too, so a vote during the
  // results is refused while one during the defense counts.
  EXPECT_FALSE(stats.HandleVote("dee", V::INNOCENT, Window(PlayPhase::TRIAL, TrialPhase::RESULTS), log));
  EXPECT_FALSE(stats.HandleVote("eve", V::INNOCENT, Window(PlayPhase::DISCUSSION), log));
  stats.Reset();
  EXPECT_TRUE(stats.TwitchUniqueJudgementVotes.empty());
  EXPECT_EQ(stats.RecentJudgementVote, V::NONE);

  // The tallies are kept through voting and trial, so the votes gathered there survive the move
  // from one to the other.
  for (PlayPhase phase : {PlayPhase::DAY, PlayPhase::DISCUSSION, PlayPhase::NIGHT}) EXPECT_TRUE(TwitchTalliesResetAt(phase));
  for (PlayPhase phase : {PlayPhase::VOTING, PlayPhase::TRIAL}) EXPECT_FALSE(TwitchTalliesResetAt(phase));
}

}  // namespace

namespace {

// Cid moves from seat 2 to seat 4, so the three standing votes are two for seat 1, one for seat 4
// and none for seat 2. Each share is the seat's votes divided by that total, and the zero entry is
// still listed.
TEST_F(TwitchVoteTalliesTest, TheBarsAndTheCountLabelsReadTheTallies) {
  TwitchHangVoteStats hang;
  const TwitchTallyWindow window = Window(PlayPhase::VOTING);
  hang.HandleVote("ann", 1, window, log);
  hang.HandleVote("bob", 1, window, log);
  hang.HandleVote("cid", 2, window, log);
  hang.HandleVote("cid", 4, window, log);
  using Shares = std::vector<std::pair<int32_t, float>>;
  // The floats are compared exactly, so the shares must come from the same single-precision
  // division as the expected values. A change to the order of the arithmetic could fail here by a
  // rounding step.
  EXPECT_EQ(PlayerListRules::HangVoteShares(hang, true, PlayPhase::TRIBUNAL),
            (Shares{{1, 2.0f / 3}, {4, 1.0f / 3}, {2, 0.0f}}));
  // Either condition alone empties the result: the flag being false during voting, or the night
  // phase with the flag true.
  EXPECT_TRUE(PlayerListRules::HangVoteShares(hang, false, PlayPhase::VOTING).empty());
  EXPECT_TRUE(PlayerListRules::HangVoteShares(hang, true, PlayPhase::NIGHT).empty());

  TwitchJudgementVoteStats judgment;
  // With no judgment votes there is no value at all, rather than three labels with zeros. Once a
  // vote exists, the choices without votes do show as x0.
  EXPECT_FALSE(JudgmentRules::ViewerCountTexts(judgment).has_value());
  const TwitchTallyWindow trial = Window(PlayPhase::TRIAL, TrialPhase::VOTING);
  for (const char* viewer : {"ann", "bob", "cid"}) judgment.HandleVote(viewer, V::GUILTY, trial, log);
  EXPECT_EQ(JudgmentRules::ViewerCountTexts(judgment),
            (std::array<std::string, 3>{"Guilty x3", "Innocent x0", "Abstain x0"}));
}

}  // namespace
