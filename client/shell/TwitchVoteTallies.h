#pragma once
// The streamer's viewers' votes, counted one per viewer: hang votes by seat and judgment
// votes by kind. The records are changed in place; the service that holds them re-raises its
// property after a counted vote, so readers always get the same record. Whether a vote counts
// depends on the game at that moment, which the caller hands over as a TwitchTallyWindow (the
// phases reported to the streamer link and the local player's state), so the counting needs
// nothing of the game layer.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/logging/Logging.h"
#include "rules/records/GamePhases.h"
#include "rules/records/TrialRecords.h"

// What the counting reads of the game.
struct TwitchTallyWindow {
  bool connected = false;
  bool alive = false;
  GamePhase gamePhase = GamePhase::NONE;
  PlayPhase playPhase = PlayPhase::NONE;
  TrialPhase trialPhase = TrialPhase::NONE;
  int32_t myPosition = -1;
  // Whether a seat holds a valid, living player; none: no seat does.
  std::function<bool(int32_t)> seatValidAndAlive;

  // Hang votes: connected, alive, PLAY, and DISCUSSION, VOTING or TRIBUNAL.
  bool ShouldShowHangTwitchElements() const;
  // The judgment feed: connected, alive, PLAY, TRIAL and its opening or voting phases.
  bool ShouldShowJudgementTwitchFeed() const;
  // The judgment buttons: connected, alive, PLAY, TRIAL and its VOTING phase.
  bool ShouldShowJudgementTwitchButtons() const;
};

struct HangVoteEntry {
  int32_t PlayerPositon = 0;
  int32_t NumVotes = 0;
};

class TwitchHangVoteStats {
 public:
  // Highest count first; an entry stays when its count falls to 0. Shared with VoteEntries.
  std::vector<std::shared_ptr<HangVoteEntry>> SortedEntries;
  std::map<int32_t, std::shared_ptr<HangVoteEntry>> VoteEntries;
  int32_t TotalHangVotes = 0;
  std::map<int32_t, int32_t> _twitchHangVoteTally;
  std::map<std::string, int32_t> _twitchUniqueHangVotes;
  int32_t RecentlyVotedPosition = -1;

  // Counts `chatter`'s vote to hang the seat `vote`; false when it does not count.
  bool HandleVote(const std::string& chatter, int32_t vote, const TwitchTallyWindow& window, ILogger& logger);
  void Reset() { *this = TwitchHangVoteStats{}; }
};

class TwitchJudgementVoteStats {
 public:
  using Vote = JudgmentVote::JudgmentVoteEnum;
  std::map<std::string, Vote> TwitchUniqueJudgementVotes;
  std::map<Vote, int32_t> TwitchJudgementVoteTally;
  Vote RecentJudgementVote = Vote::NONE;
  Vote TopJudgementVote = Vote::NONE;

  // Counts `chatter`'s judgment; false when it does not count (also the same vote again).
  bool HandleVote(const std::string& chatter, Vote vote, const TwitchTallyWindow& window, ILogger& logger);
  // The top vote is left for the next counted vote to recompute.
  void Reset() {
    TwitchUniqueJudgementVotes.clear();
    TwitchJudgementVoteTally.clear();
    RecentJudgementVote = Vote::NONE;
  }
  int32_t Count(Vote vote) const;
};

// The tallies start again when the play phase turns to DAY, DISCUSSION or NIGHT.
bool TwitchTalliesResetAt(PlayPhase phase);
