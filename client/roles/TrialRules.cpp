#include "client/roles/TrialRules.h"

#include "rules/observations/ChatAvailability.h"

namespace TrialRules {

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

bool MovesDefenseBubble(PlayPhase playPhase, const TrialData& trial, int32_t seat) {
  return playPhase == PlayPhase::TRIAL && seat == trial.defendantPosition &&
         TrialChattablePhaseLists::DefendantTextChattablePhases.Contains(trial.trialPhase);
}

}  // namespace TrialRules
