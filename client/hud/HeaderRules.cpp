/*
 * Maps trial and doom records to text keys and adds up the judgment votes, using nothing but the
 * arguments. HeaderAnnouncements asks TrialStepTouchesNothing first, handles verdicts and reveals
 * itself, and takes the other steps from TrialStepKey. An empty key means that there is no line to
 * show.
 */
#include "client/hud/HeaderRules.h"

#include <algorithm>

namespace HeaderRules {

VerdictCount CountVerdict(const std::vector<JudgmentVote>& anonymousVotes, const std::vector<JudgmentVote>& votes,
                          const std::vector<Voter>& seats, bool deckHasGhostModifier, int32_t defendantPosition) {
  VerdictCount count;
  // Adds the vote's weight and not 1, so one guilty vote of weight 3 against one innocent vote
  // gives 3 to 1. Any other vote value adds nothing.
  const auto add = [&count](const JudgmentVote& vote) {
    if (vote.vote == JudgmentVote::JudgmentVoteEnum::GUILTY) count.guilty += vote.voteWeight;
    if (vote.vote == JudgmentVote::JudgmentVoteEnum::INNOCENT) count.innocent += vote.voteWeight;
  };
  // Anonymous votes are not paired with seats, so the seat and defendant tests below do not apply
  // to them.
  if (!anonymousVotes.empty()) {
    for (const JudgmentVote& vote : anonymousVotes) add(vote);
    return count;
  }
  const size_t paired = std::min(votes.size(), seats.size());
  for (size_t i = 0; i < paired; ++i) {
    const Voter& seat = seats[i];
    // The ghost modifier lets the dead count, but never an invalid seat.
    if (!seat.valid || !(seat.alive || deckHasGhostModifier)) continue;
    if (static_cast<int32_t>(i) == defendantPosition) continue;
    add(votes[i]);
  }
  return count;
}

std::string VerdictKey(const TrialData& trial) {
  switch (trial.trialVerdict) {
    case TrialVerdict::INNOCENT:
      return "GUI_ZERA_DECIDED_TO_PARDON_THEM";
    case TrialVerdict::GUILTY:
      // Prosecution is tested first, so it decides the text if both tests should hold.
      if (trial.IsProsecution()) return "GUI_GAME_TRIAL_PROSECUTION_GUILTY";
      if (trial.IsHangman()) return "GUI_GAME_HANGMAN_GUILTY";
      return "GUI_ZERA_DECIDED_TO_LYNCH_THEM";
    default:
      return {};
  }
}

std::string TrialStepKey(TrialPhase phase, bool amIOnTrial) {
  switch (phase) {
    case TrialPhase::STARTING:
      return "GUI_ZERA_PUT_THEM_ON_TRIAL";
    case TrialPhase::PROSECUTION:
      return "GUI_GAME_TRIAL_STATEMENTS";
    case TrialPhase::DEFENSE:
      return "GUI_XSTART_DEFENSE";
    case TrialPhase::VOTING:
      return amIOnTrial ? "GUI_GAME_VOTING_ME_TITLE" : "GUI_GAME_VOTING_TITLE";
    case TrialPhase::LAST_WORDS:
      return "GUI_DO_YOU_HAVE_LAST_WORDS";
    case TrialPhase::PROSECUTION_LAST_WORDS:
      return "GUI_GAME_TRIAL_PROSECUTION_GUILTY";
    case TrialPhase::EXECUTION:
    case TrialPhase::HANGMAN_EXECUTION:
      return "GUI_LYNCH_USER_MAY_GOD_HAVE_MERCY";
    case TrialPhase::RETURNING:
      return "GUI_GAME_RETURN_TO_PLAY";
    default:
      return {};
  }
}

bool TrialStepTouchesNothing(const TrialData& trial) {
  switch (trial.trialPhase) {
    case TrialPhase::STARTING:
      // An ordinary trial announces its start; a prosecution or hangman trial keeps the line
      // already there.
      return trial.IsProsecution() || trial.IsHangman();
    case TrialPhase::NONE:
    case TrialPhase::PRE_DEFENSE:
    case TrialPhase::EXECUTION_LAST_WILL:
    case TrialPhase::EXECUTIONER_REVEAL:
    case TrialPhase::HANGMAN:
    case TrialPhase::HANGMAN_EXECUTION_LAST_WILL:
      return true;
    default:
      return false;
  }
}

// The final stage has a text for everyone, with "_ME" added for the doomed player. In the new
// stage only the executioner's curse is shown to others: a prosecutor's guilt gives an empty key
// to them and a key without the suffix to the prosecutor.
std::string DoomKey(const PlayerDoom& doom, bool isMe) {
  const std::string me = isMe ? "_ME" : "";
  if (doom.doomStage == DoomStage::FINAL) {
    switch (doom.doomType) {
      case DoomType::PROSECUTOR_GUILT:
        return "GUI_GAME_PROSECUTOR_DIED_OF_GUILT" + me;
      case DoomType::EXE_CURSE:
        return "GUI_GAME_EXE_TARGET_DIED" + me;
      case DoomType::VIGILANTE_GUILT:
        return "GUI_GAME_VIG_DIED_OF_GUILT" + me;
      default:
        return "GUI_GAME_DIED_OF_DOOM" + me;
    }
  }
  if (doom.doomStage == DoomStage::NEW) {
    if (doom.doomType == DoomType::EXE_CURSE) return "GUI_GAME_EXECUTIONER_DOOM" + me;
    if (!isMe) return {};
    return doom.doomType == DoomType::PROSECUTOR_GUILT ? "GUI_GAME_PROSECUTOR_SENSE_OF_GUILT" : "GUI_GAME_SENSE_OF_DOOM";
  }
  return {};
}

}  // namespace HeaderRules
