#pragma once
// The scripted game's cinematics: the night's scene (a coven member visits the victim, then
// attacks) and the steps of the who-died account that follow a victim's first step (no will, no
// death note, the role, then the exit once the last victim is told).

#include <cstdint>
#include <vector>

#include "protocol/game/EventMessages.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

// The sequence of the night's first victim; a message without an entry when there is no victim
// or no coven member left to visit.
PlayCinematicMessage NightScene(const std::vector<ScriptedSeat>& seats, const std::vector<int32_t>& victims);

// What follows a victim's WhoDied step, in the order the panel walks them.
std::vector<WhoDiedAndHowPhaseMessage> WhoDiedStepsAfter(int32_t victim, float phaseSeconds, bool lastVictim);

}  // namespace testserver
