/*
 * Pure decisions about the trial block, worked out from the phases and trial data passed in, with
 * nothing remembered between calls.
 */
#include "client/roles/TrialRules.h"

#include "rules/observations/ChatAvailability.h"

namespace TrialRules {

const char* StandCaptionKey(TrialPhase trialPhase) {
  switch (trialPhase) {
    case TrialPhase::PROSECUTION:
      return "GUI_TRIAL_STAND_PROSECUTION";
    case TrialPhase::DEFENSE:
      return "GUI_TRIAL_STAND_DEFENSE";
    case TrialPhase::VOTING:
      return "GUI_TRIAL_STAND_JUDGMENT";
    case TrialPhase::RESULTS:
      return "GUI_TRIAL_STAND_VERDICT";
    case TrialPhase::LAST_WORDS:
      return "GUI_TRIAL_STAND_LAST_WORDS";
    default:
      // Also covers NONE, which TrialStandView passes while there is no trial, so the caption has
      // a key even then.
      return "GUI_TRIAL_STAND_ON_TRIAL";
  }
}

bool ShowsTrialElements(PlayPhase playPhase, TrialPhase trialPhase) {
  if (playPhase != PlayPhase::TRIAL) return false;
  switch (trialPhase) {
    case TrialPhase::PROSECUTION:
    case TrialPhase::DEFENSE:
    case TrialPhase::VOTING:
    case TrialPhase::RESULTS:
    case TrialPhase::LAST_WORDS:
      return true;
    default:
      return false;
  }
}

// With seat 4 on trial, a status from seat 7 gives false, and so does one from seat 4 in a phase
// outside the defendant's text list.
bool MovesDefenseBubble(PlayPhase playPhase, const TrialData& trial, int32_t seat) {
  return playPhase == PlayPhase::TRIAL && seat == trial.defendantPosition &&
         TrialChattablePhaseLists::DefendantTextChattablePhases.Contains(trial.trialPhase);
}

}  // namespace TrialRules
