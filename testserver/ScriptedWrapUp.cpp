/*
 * Builds the messages for a scripted game's end scenes and its first-day meetings from the list of
 * seats. The functions keep no state and send nothing; they return messages for the caller to
 * send, in the order returned where there are several.
 */
#include "testserver/ScriptedWrapUp.h"

#include <memory>

#include "rules/cinematics/CinematicEntries.h"
#include "rules/records/Tuning.h"

namespace testserver {

PlayCinematicMessage FactionWinsScene(const std::vector<ScriptedSeat>& seats, FactionType winner) {
  FactionWinsCinematicData data;
  data.SetFaction(winner);
  for (const ScriptedSeat& seat : seats)
    if (seat.faction == winner) data.entries.push_back({seat.position, seat.alive, ScriptedLookOf(seat.position, seat.isBot).skinId, seat.role});
  return PlayCinematicMessage(std::make_shared<FactionWinsCinematicEntry>(std::move(data)));
}

double EndScenesSeconds() {
  constexpr double kStartingMoment = 2;
  return Tuning::VICTORY_CINEMATIC_TIME_ZERA + Tuning::WRAPUP_TIME + kStartingMoment;
}

PlayCinematicMessage WrapUpScene(const std::vector<ScriptedSeat>& seats, FactionType winner, bool ranked) {
  // One flag per seat, losers included, so that index i stands for seats[i]. Seats of factions A,
  // B, A with winner A give true, false, true.
  std::vector<bool> didWin;
  for (const ScriptedSeat& seat : seats) didWin.push_back(seat.faction == winner);
  if (ranked) {
    auto entry = std::make_shared<RankedWrapUpCinematicEntry>();
    entry->Data.didWin = std::move(didWin);
    entry->Data.winningFaction = winner;
    return PlayCinematicMessage(std::move(entry));
  }
  auto entry = std::make_shared<WrapUpCinematicEntry>();
  entry->Data.didWin = std::move(didWin);
  return PlayCinematicMessage(std::move(entry));
}

std::vector<ZeraMeetingMessage> FirstDayMeetings(const std::vector<ScriptedSeat>& seats) {
  const ScriptedSeat* caller = nullptr;
  const ScriptedSeat* body = nullptr;
  for (const ScriptedSeat& seat : seats) {
    if (!caller && seat.isBot && seat.alive) caller = &seat;
    if (!body && !seat.alive) body = &seat;
  }
  std::vector<ZeraMeetingMessage> meetings;
  if (!caller) return meetings;
  // Adds a start and an end message for one meeting. emplace_back builds the started message
  // before info.End() changes the same record.
  auto meeting = [&](int32_t target, KillType kill) {
    ZeraMeetingInfo info;
    info.Start(caller->position, target, kill);
    meetings.emplace_back(info);
    info.End();
    meetings.emplace_back(info);
  };
  // With a living bot and a dead seat the list holds four messages: body start and end, then bell
  // start and end. Without a dead seat it holds two, and without a living bot it is empty.
  if (body) meeting(body->position, KillType::DEFAULT);
  meeting(ZeraMeetingInfo::BELL_ID, KillType::NONE);
  return meetings;
}

}  // namespace testserver
