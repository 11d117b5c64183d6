#pragma once
// The rules of the phase clock, without a scene: the length it counts for a phase, how it rounds
// and which phases hide it.

#include <cstdint>
#include <vector>

#include "rules/records/GamePhases.h"

class GameInfo;
class TrialData;

namespace PhaseClockRules {
// Seconds rounded to the nearest whole number, ties to the even one.
int32_t RoundSeconds(float seconds);
// The length the clock counts for a play phase: the game information's time left, or during a
// trial the seconds to the end of a timed trial step (negative once passed; 0 for an untimed
// step or no trial).
float PlayPhaseLength(const GameInfo& info, const TrialData* trial, const std::vector<TrialPhase>& timedTrialPhases,
                      double secondsUntilTrialStepEnds);
// A phase of this length or shorter hides the clock.
bool ShowsFor(float phaseLength);
}  // namespace PhaseClockRules
