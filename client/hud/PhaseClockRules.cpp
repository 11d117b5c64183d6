/*
 * Works out the length the phase clock counts, rounds it and decides whether it is shown, from the
 * arguments alone.
 */
#include "client/hud/PhaseClockRules.h"

#include <algorithm>
#include <cmath>

#include "rules/observations/GameObservations.h"
#include "rules/records/TrialRecords.h"
#include "rules/records/Tuning.h"

namespace PhaseClockRules {

// In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
int32_t RoundSeconds(float seconds) { return static_cast<int32_t>(std::nearbyint(seconds)); }

float PlayPhaseLength(const GameInfo& info, const TrialData* trial, const std::vector<TrialPhase>& timedTrialPhases,
                      double secondsUntilTrialStepEnds) {
  // Outside a trial the trial arguments are ignored, so a null trial matters only below.
  if (info.playPhase != PlayPhase::TRIAL) return info.playPhaseTimeRemaining;
  if (trial == nullptr) return 0;
  const bool timed = std::find(timedTrialPhases.begin(), timedTrialPhases.end(), trial->trialPhase) != timedTrialPhases.end();
  return timed ? static_cast<float>(secondsUntilTrialStepEnds) : 0.0f;
}

// The comparison is strict: a length equal to the threshold hides the clock.
bool ShowsFor(float phaseLength) { return phaseLength > Tuning::HIDE_PHASE_TIMER_TIME; }

}  // namespace PhaseClockRules
