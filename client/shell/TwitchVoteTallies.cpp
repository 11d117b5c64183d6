/*
 * Decides whether a viewer's vote counts at this moment and keeps the running hang and judgment
 * tallies. Each HandleVote first checks the window passed in, then takes back the chatter's
 * earlier vote, if there is one, before adding the new one, so a chatter never holds more than one
 * vote per tally. A false return leaves the tallies untouched; true tells the caller that the
 * record changed or was counted anew.
 */
#include "client/shell/TwitchVoteTallies.h"

#include <algorithm>

namespace {

bool Live(const TwitchTallyWindow& w) { return w.connected && w.alive && w.gamePhase == GamePhase::PLAY; }

}  // namespace

bool TwitchTallyWindow::ShouldShowHangTwitchElements() const {
  return Live(*this) &&
         (playPhase == PlayPhase::DISCUSSION || playPhase == PlayPhase::VOTING || playPhase == PlayPhase::TRIBUNAL);
}

bool TwitchTallyWindow::ShouldShowJudgementTwitchFeed() const {
  return Live(*this) && playPhase == PlayPhase::TRIAL &&
         (trialPhase == TrialPhase::STARTING || trialPhase == TrialPhase::PRE_DEFENSE ||
          trialPhase == TrialPhase::DEFENSE || trialPhase == TrialPhase::VOTING);
}

bool TwitchTallyWindow::ShouldShowJudgementTwitchButtons() const {
  return Live(*this) && playPhase == PlayPhase::TRIAL && trialPhase == TrialPhase::VOTING;
}

bool TwitchHangVoteStats::HandleVote(const std::string& chatter, int32_t vote, const TwitchTallyWindow& window,
                                     ILogger& logger) {
  logger.Log("Handling Hang vote: " + std::to_string(vote) + " from " + chatter);
  if (!window.ShouldShowHangTwitchElements()) return false;
  // Votes carry zero-based seats and the log shows them one-based: vote 4 is logged as position 5.
  const std::string seat = std::to_string(vote + 1);
  if (vote == window.myPosition) {
    logger.Log("Position " + seat + " is ineligible- position is player");
    return false;
  }
  // The empty check comes first because calling an empty std::function throws.
  if (!window.seatValidAndAlive || !window.seatValidAndAlive(vote)) {
    logger.Log("Position " + seat + " is ineligible- position isn't valid for this lobby or dead");
    return false;
  }
  if (auto old = _twitchUniqueHangVotes.find(chatter); old != _twitchUniqueHangVotes.end()) {
    // Also when the vote is the same: it is taken back and counted again.
    logger.Log("user " + chatter + " had already voted to hang position " + std::to_string(old->second + 1));
    // Tally, shared entry and total must drop together, so that TotalHangVotes stays equal to the
    // number of chatters in the map.
    --_twitchHangVoteTally[old->second];
    if (auto entry = VoteEntries.find(old->second); entry != VoteEntries.end()) --entry->second->NumVotes;
    --TotalHangVotes;
  }
  _twitchUniqueHangVotes[chatter] = vote;
  const int32_t count = ++_twitchHangVoteTally[vote];
  ++TotalHangVotes;
  logger.Log("user " + chatter + " has voted for position " + seat);
  logger.Log("current tally for position " + seat + " is " + std::to_string(count));
  if (auto entry = VoteEntries.find(vote); entry != VoteEntries.end()) {
    ++entry->second->NumVotes;
  } else {
    // Both containers point to one entry, so a later change through VoteEntries also shows in
    // SortedEntries.
    auto made = std::make_shared<HangVoteEntry>(HangVoteEntry{vote, 1});
    VoteEntries[vote] = made;
    SortedEntries.push_back(made);
  }
  // The sort is stable, so seats with equal counts keep their previous order and the list doesn't
  // jump about.
  std::stable_sort(SortedEntries.begin(), SortedEntries.end(),
                   [](const auto& a, const auto& b) { return a->NumVotes > b->NumVotes; });
  RecentlyVotedPosition = vote;
  return true;
}

int32_t TwitchJudgementVoteStats::Count(Vote vote) const {
  const auto it = TwitchJudgementVoteTally.find(vote);
  return it == TwitchJudgementVoteTally.end() ? 0 : it->second;
}

bool TwitchJudgementVoteStats::HandleVote(const std::string& chatter, Vote vote, const TwitchTallyWindow& window,
                                          ILogger& logger) {
  logger.Log("Handling Judgement vote: " + ToString(vote) + " from " + chatter);
  if (!window.ShouldShowJudgementTwitchFeed() && !window.ShouldShowJudgementTwitchButtons()) return false;
  if (auto old = TwitchUniqueJudgementVotes.find(chatter); old != TwitchUniqueJudgementVotes.end()) {
    logger.Log("user " + chatter + " had already voted " + ToString(old->second));
    // Unlike a hang vote, a repeat stops here, before anything changes.
    if (old->second == vote) return false;
    --TwitchJudgementVoteTally[old->second];
  }
  TwitchUniqueJudgementVotes[chatter] = vote;
  ++TwitchJudgementVoteTally[vote];
  RecentJudgementVote = vote;
  // At equal counts abstain wins over guilty, and guilty over innocent.
  int32_t best = 0;
  // Abstain 2, guilty 2, innocent 3: abstain sets best to 2, guilty fails 2 > 2, innocent wins
  // with 3.
  for (Vote kind : {Vote::ABSTAIN, Vote::GUILTY, Vote::INNOCENT}) {
    const int32_t n = Count(kind);
    if (kind == Vote::ABSTAIN ? n >= 1 : n > best) {
      TopJudgementVote = kind;
      best = n;
    }
  }
  return true;
}

// VOTING, TRIBUNAL and TRIAL don't reset, so hang votes gathered in DISCUSSION carry on through
// them.
bool TwitchTalliesResetAt(PlayPhase phase) {
  return phase == PlayPhase::DAY || phase == PlayPhase::DISCUSSION || phase == PlayPhase::NIGHT;
}
