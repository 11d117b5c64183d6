#pragma once
// The rules of the juror's judgment panel, without a scene: what a tap on Guilty or Innocent does
// to the vote, what the Lady Justice figure and the two buttons show, and the viewers' counts.

#include <array>
#include <optional>
#include <string>

#include "client/shell/TwitchVoteTallies.h"
#include "rules/records/TrialRecords.h"

namespace JudgmentRules {

using Vote = JudgmentVote::JudgmentVoteEnum;

// A tap on the selected side withdraws the vote (ABSTAIN); a tap on the other side changes it.
Vote AfterGuiltyTap(Vote current);
Vote AfterInnocentTap(Vote current);
// The figure's "State": the vote's number, or 4 while the player is insane.
int LadyJusticeState(bool insane, Vote current);
// The figure's picture: the chosen side's mark, the abstention's while no side is chosen or
// the player is insane.
std::string LadyJusticeSprite(bool insane, Vote current);

struct ButtonLook {
  bool enabled = true;
  bool guiltySelected = false;
  bool innocentSelected = false;
  bool operator==(const ButtonLook&) const = default;
};
ButtonLook Buttons(bool insane, Vote current);

// The viewers' count labels (Guilty, Innocent, Abstain); none while no viewer voted, which
// leaves the labels as they were.
std::optional<std::array<std::string, 3>> ViewerCountTexts(const TwitchJudgementVoteStats& stats);

}  // namespace JudgmentRules
