/*
 * Each answer depends on its arguments alone, so the figure, its picture and the buttons agree as
 * long as they are asked with the same vote and insane flag.
 */
#include "client/roles/JudgmentRules.h"

namespace JudgmentRules {

Vote AfterGuiltyTap(Vote current) { return current == Vote::GUILTY ? Vote::ABSTAIN : Vote::GUILTY; }
Vote AfterInnocentTap(Vote current) { return current == Vote::INNOCENT ? Vote::ABSTAIN : Vote::INNOCENT; }

// The vote's enum value passes straight through, so no vote may take the number 4.
int LadyJusticeState(bool insane, Vote current) { return insane ? 4 : static_cast<int>(current); }

std::string LadyJusticeSprite(bool insane, Vote current) {
  if (!insane && current == Vote::GUILTY) return "TrialReportIcons/Guilty";
  if (!insane && current == Vote::INNOCENT) return "TrialReportIcons/Innocent";
  return "TrialReportIcons/Abstain";
}

// Insanity outranks the vote: insane with GUILTY gives state 4, the Abstain picture and two
// disabled, unselected buttons.
ButtonLook Buttons(bool insane, Vote current) {
  if (insane) return {false, false, false};
  return {true, current == Vote::GUILTY, current == Vote::INNOCENT};
}

std::optional<std::array<std::string, 3>> ViewerCountTexts(const TwitchJudgementVoteStats& stats) {
  if (stats.TwitchUniqueJudgementVotes.empty()) return std::nullopt;
  return std::array<std::string, 3>{"Guilty x" + std::to_string(stats.Count(Vote::GUILTY)),
                                    "Innocent x" + std::to_string(stats.Count(Vote::INNOCENT)),
                                    "Abstain x" + std::to_string(stats.Count(Vote::ABSTAIN))};
}

}  // namespace JudgmentRules
