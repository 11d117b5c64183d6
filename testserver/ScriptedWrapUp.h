#pragma once
// The end-of-game scenes and the town meetings of a scripted game: the victory scene of the
// winning faction and the wrap-up (the ranked one in a ranked game) after the results, and a
// reported body and a rung bell in the first day's discussion.

#include <vector>

#include "protocol/game/EventMessages.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

// The victory of `winner`: every seat of that faction, alive or dead, with its skin and role.
PlayCinematicMessage FactionWinsScene(const std::vector<ScriptedSeat>& seats, FactionType winner);
// The wrap-up: whether each seat won, by seat; the ranked one also names the winning faction.
PlayCinematicMessage WrapUpScene(const std::vector<ScriptedSeat>& seats, FactionType winner, bool ranked);
// How long the victory scene (the scripted game's winner is the town) and the wrap-up after it
// play on the client, with a moment for the client to start them.
double EndScenesSeconds();
// The meetings of the first day: the first living bot reports the body of the first dead seat
// (none without one), then calls a meeting with the bell, each ended before the next.
std::vector<ZeraMeetingMessage> FirstDayMeetings(const std::vector<ScriptedSeat>& seats);

}  // namespace testserver
