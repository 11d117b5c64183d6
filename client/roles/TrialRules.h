#pragma once
// The rules of the trial block, without a scene: the phases that show it, its caption and the
// chat statuses that move the defendant's bubble.

#include <cstdint>

#include "rules/records/GamePhases.h"
#include "rules/records/TrialRecords.h"

namespace TrialRules {

// The trial block shows in the trial's speaking, voting and result phases.
bool ShowsTrialElements(PlayPhase playPhase, TrialPhase trialPhase);
// The key of the trial block's caption: that this is a trial, and which step of it.
const char* StandCaptionKey(TrialPhase trialPhase);
// Whether a chat status of `seat` moves the defendant's bubble now.
bool MovesDefenseBubble(PlayPhase playPhase, const TrialData& trial, int32_t seat);

}  // namespace TrialRules
