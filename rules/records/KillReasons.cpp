/*
 * Maps a kill reason to the faction it points to through one constant table. The list version
 * calls the single lookup for each reason and drops those that give NONE, so both follow the same
 * rows.
 */
#include "rules/records/KillReasons.h"

#include <array>

namespace {

// One table row. The array size is written out beside the rows: an extra row does not compile
// until it is raised, and a size larger than the row count would add zero-filled rows.
struct ReasonFaction {
  KilledByReason reason;
  FactionType faction;
};

// Reasons not listed point to no faction.
constexpr std::array<ReasonFaction, 30> kReasonFactions{{
    {KilledByReason::COVEN_ATTACKED, FactionType::COVEN},
    {KilledByReason::JINX_ATTACKED, FactionType::COVEN},
    {KilledByReason::RITUALIST_ATTACKED, FactionType::COVEN},
    {KilledByReason::CONJURER_ATTACKED, FactionType::COVEN},
    {KilledByReason::POISONED, FactionType::COVEN},
    {KilledByReason::HEX_BOMB, FactionType::COVEN},
    {KilledByReason::EXECUTED, FactionType::ZERA},
    {KilledByReason::VIGILANTE_SHOT, FactionType::ZERA},
    {KilledByReason::BG_DIED_GUARDING, FactionType::ZERA},
    {KilledByReason::BG_ATTACKED, FactionType::ZERA},
    {KilledByReason::VETERAN_ATTACKED, FactionType::ZERA},
    {KilledByReason::DEPUTY_SHOT, FactionType::ZERA},
    {KilledByReason::CRUSADER_ATTACKED, FactionType::ZERA},
    {KilledByReason::TRAPPER_ATTACKED, FactionType::ZERA},
    {KilledByReason::LYNCHED, FactionType::ZERA},
    {KilledByReason::PROSECUTION, FactionType::ZERA},
    {KilledByReason::ARSONIST_IGNITED, FactionType::ARSONIST},
    {KilledByReason::SERIALKILLER_ATTACKED, FactionType::SERIALKILLER},
    {KilledByReason::SERIALKILLER_VISITED, FactionType::SERIALKILLER},
    {KilledByReason::JESTER_GUILT, FactionType::JESTER},
    {KilledByReason::WEREWOLF_ATTACKED, FactionType::WEREWOLF},
    {KilledByReason::PESTILENCE, FactionType::APOCALYPSE},
    {KilledByReason::BERSERKER_ATTACKED, FactionType::APOCALYPSE},
    {KilledByReason::WAR_ATTACKED, FactionType::APOCALYPSE},
    {KilledByReason::MASS_DEATH, FactionType::APOCALYPSE},
    {KilledByReason::FAMINE, FactionType::APOCALYPSE},
    {KilledByReason::PIRATE_ATTACKED, FactionType::PIRATE},
    {KilledByReason::DOOMSAYER_ATTACKED, FactionType::DOOMSAYER},
    {KilledByReason::SHROUD_ATTACKED, FactionType::SHROUD},
    {KilledByReason::EXECUTIONER_DOOM, FactionType::EXECUTIONER},
}};

}  // namespace

FactionType KilledByReasonExtensions::GetKilledByFaction(KilledByReason killedByReason) {
  // A linear scan where the first match wins. Each reason has a single row, so row order does not
  // affect the result; a second row for the same reason would never be reached.
  for (const ReasonFaction& row : kReasonFactions) {
    if (row.reason == killedByReason) return row.faction;
  }
  return FactionType::NONE;
}

// The result can be shorter than the input, so positions do not correspond: JINX_ATTACKED,
// DISCONNECTED, POISONED gives COVEN, COVEN. An empty input, or one where no reason has a row,
// gives an empty list.
std::vector<FactionType> KilledByReasonExtensions::GetKilledByFactions(const std::vector<KilledByReason>& killedByReasons) {
  std::vector<FactionType> factions;
  for (KilledByReason reason : killedByReasons) {
    const FactionType faction = GetKilledByFaction(reason);
    if (faction != FactionType::NONE) factions.push_back(faction);
  }
  return factions;
}
