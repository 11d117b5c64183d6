// The trial's execution and hangman scenes and the night's proposal (see ScriptedTrialScenes.h).

#include "testserver/ScriptedTrialScenes.h"

#include "protocol/game/Messages.h"
#include "rules/records/Tuning.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

// Gives the trial messages their prosecutor field: the hangman's id when that option is on, else
// -1. PlayExecution reads it here so that an execution names the same prosecutor as the STARTING
// message of OpenHangmanTrial.
int32_t ScriptedGame::TrialProsecutor() const { return options_.trialScenes.hangman ? TrialData::HangmanProsecutor : -1; }

void ScriptedGame::OpenHangmanTrial() {
  // defendant_ is below 0 while no seat stands trial, so a call without a defendant sends nothing.
  if (!options_.trialScenes.hangman || defendant_ < 0) return;
  // The client plays the hangman's scene as a hangman trial starts.
  TrialStateMessage starting(TrialData(defendant_, TrialData::HangmanProsecutor, TrialPhase::STARTING, Tuning::HANGMAN_INTRO_TIME,
                                       TrialVerdict::NONE, false));
  Send(starting);
  logger_.Log("ScriptedGame: the hangman comes for seat " + std::to_string(defendant_));
}

void ScriptedGame::PlayExecution() {
  if (!options_.trialScenes.execution || defendant_ < 0) return;
  TrialStateMessage execution(
      TrialData(defendant_, TrialProsecutor(), TrialPhase::EXECUTION, static_cast<float>(options_.verdictSeconds), verdict_, false));
  Send(execution);
  logger_.Log("ScriptedGame: seat " + std::to_string(defendant_) + " is executed");
}

// The admirer doubles as the mark that a proposal was made. DecideProposal leaves it set, so a
// later call returns at the first line even after the answer.
void ScriptedGame::StartProposal() {
  if (!options_.trialScenes.proposal || proposal_.admirer >= 0) return;
  const ScriptedSeat* human = SeatAt(humanSeat_);
  if (!human || !human->alive) return;
  for (const ScriptedSeat& seat : seats_)
    if (seat.isBot && seat.alive) {
      proposal_.admirer = seat.position;
      break;
    }
  // With no living bot the admirer is still -1. Going on would cast it to uint8_t as 255, a seat
  // that does not exist.
  if (proposal_.admirer < 0) return;
  proposal_.other = humanSeat_;
  const auto admirer = static_cast<uint8_t>(proposal_.admirer);
  const auto other = static_cast<uint8_t>(proposal_.other);
  ProposalMessage intro(admirer, other, ProposalStatus::Intro);
  Send(intro);
  ProposalMessage waiting(admirer, other, ProposalStatus::Waiting);
  Send(waiting);
  // Intro and Waiting go out back to back, so the deadline allows for the intro's length as well
  // as the time to choose.
  proposal_.answerBy = Now() + Tuning::PROPOSAL_INTRO_TIME + Tuning::PROPOSAL_TIME_CHOOSE;
  logger_.Log("ScriptedGame: seat " + std::to_string(proposal_.admirer) + " proposes to seat " + std::to_string(proposal_.other));
}

void ScriptedGame::HandleProposal(int32_t seat, const ProposalMessage& answer) {
  // Only the one proposed to answers, once, the proposal that is open, with yes or no.
  const bool valid = proposal_.open() && seat == proposal_.other && answer.otherPosition == proposal_.other &&
                     answer.admirerPosition == proposal_.admirer &&
                     (answer.status == ProposalStatus::Accepted || answer.status == ProposalStatus::Declined);
  // A refused answer changes only the counter and the log. The proposal stays open, and a valid
  // answer can still follow before the deadline.
  if (!valid) {
    ++proposal_.refused;
    logger_.LogWarning("ScriptedGame: refused a proposal answer from seat " + std::to_string(seat));
    return;
  }
  DecideProposal(answer.status);
}

void ScriptedGame::DecideProposal(ProposalStatus outcome) {
  // Setting -1 makes open() false. From then on HandleProposal refuses further answers and
  // UpdateTrialScenes cannot decide a second time.
  proposal_.answerBy = -1;
  proposal_.outcome = outcome;
  ProposalMessage message(static_cast<uint8_t>(proposal_.admirer), static_cast<uint8_t>(proposal_.other), outcome);
  Send(message);
  logger_.Log(outcome == ProposalStatus::Accepted ? "ScriptedGame: the proposal is accepted" : "ScriptedGame: the proposal is declined");
}

// Turns a missed deadline into a decline. An answer handled before this check still counts, and a
// time equal to answerBy is already too late. `now` must be on the same clock as Now(), which set
// the deadline.
void ScriptedGame::UpdateTrialScenes(double now) {
  if (proposal_.open() && now >= proposal_.answerBy) DecideProposal(ProposalStatus::Declined);
}

}  // namespace testserver
