#pragma once
// The rules of the header line, without a scene: the judgment count, the verdict's text,
// the texts of the trial's steps and the doom notices, and how long each line stays.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/records/DeathRecords.h"
#include "rules/records/TrialRecords.h"

namespace HeaderRules {

// The header's own wait between the defence's two lines; every other time is the game's
// shared tuning.
inline constexpr float DEFENSE_FOLLOW_UP_TIME = 3;

// One seat as the judgment count sees it.
struct Voter {
  bool valid = false;
  bool alive = false;
};

struct VerdictCount {
  int32_t guilty = 0;
  int32_t innocent = 0;
  bool operator==(const VerdictCount&) const = default;
};

// The weights of the guilty and innocent votes: the anonymous list alone when it holds any
// entry; otherwise each open vote paired with its seat by index (as far as both lists reach),
// counted only for a valid seat that is alive (or any seat with the ghost modifier in the
// deck) and not the defendant's.
VerdictCount CountVerdict(const std::vector<JudgmentVote>& anonymousVotes, const std::vector<JudgmentVote>& votes,
                          const std::vector<Voter>& seats, bool deckHasGhostModifier, int32_t defendantPosition);

// The verdict's text key; empty when there is no verdict.
std::string VerdictKey(const TrialData& trial);

// The key of the line a trial step shows with the defendant's name, for the steps that show
// just one line; empty for the steps that show nothing, the verdict and the reveal.
std::string TrialStepKey(TrialPhase phase, bool amIOnTrial);

// Whether a trial step leaves the header entirely alone (not even clearing it).
bool TrialStepTouchesNothing(const TrialData& trial);

// The doom notice's key for this viewer, empty when this viewer sees none.
std::string DoomKey(const PlayerDoom& doom, bool isMe);

}  // namespace HeaderRules
