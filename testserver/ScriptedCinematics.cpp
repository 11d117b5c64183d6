/*
 * Builds the messages that show the night's killings and sends none of them. One function makes a
 * scene of two entries for the first victim, the other the steps that follow a victim's first one
 * in the account. Neither keeps any state, so order and sending are the caller's business.
 */
#include "testserver/ScriptedCinematics.h"

#include <memory>

#include "rules/cinematics/CinematicEntries.h"

namespace testserver {

PlayCinematicMessage NightScene(const std::vector<ScriptedSeat>& seats, const std::vector<int32_t>& victims) {
  if (victims.empty()) return PlayCinematicMessage();
  const ScriptedSeat* visitor = nullptr;
  // The first fitting seat in table order is kept. The victim itself is passed over, so a coven
  // member who dies is not shown attacking itself.
  for (const ScriptedSeat& seat : seats)
    if (!visitor && seat.alive && seat.faction == FactionType::COVEN && seat.position != victims.front()) visitor = &seat;
  if (!visitor) return PlayCinematicMessage();
  auto sequence = std::make_shared<CinematicSequence>();
  auto visit = std::make_unique<VisitCinematicEntry>();
  visit->Data.visitPosition = victims.front();
  visit->Data.visitorRole = visitor->role;
  sequence->Data.cinematicEntries.push_back(std::move(visit));
  auto attack = std::make_unique<AttackCinematicEntry>();
  attack->Data.attackedPosition = victims.front();
  attack->Data.attackerRole = visitor->role;
  attack->AddEffect(CinematicAttackEffect::AttackHits);
  sequence->Data.cinematicEntries.push_back(std::move(attack));
  return PlayCinematicMessage(std::move(sequence));
}

std::vector<WhoDiedAndHowPhaseMessage> WhoDiedStepsAfter(int32_t victim, float phaseSeconds, bool lastVictim) {
  // The position is cut to one byte here, so it must lie between 0 and 255.
  const auto seat = static_cast<uint8_t>(victim);
  std::vector<WhoDiedAndHowPhaseMessage> steps;
  for (WhoDiedAndHowSubphase subphase :
       {WhoDiedAndHowSubphase::LastWill, WhoDiedAndHowSubphase::DeathNote, WhoDiedAndHowSubphase::Role})
    steps.emplace_back(subphase, seat, phaseSeconds, 0, "");
  steps.emplace_back(lastVictim ? WhoDiedAndHowSubphase::Exit : WhoDiedAndHowSubphase::Next, seat, phaseSeconds, 0, "");
  return steps;
}

}  // namespace testserver
