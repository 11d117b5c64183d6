/*
 * Turns a winning faction into its victory scene and the seconds that scene lasts. SetFaction and
 * GetWinTimeByFaction share one table lookup, so the scene and the time for a faction come from
 * the same row.
 */
#include "rules/cinematics/CinematicData.h"

#include "rules/records/Tuning.h"

namespace {

// The factions with a victory scene of their own; every other faction plays FactionWins for
// the default victory time.
struct Victory {
  FactionType faction;
  CinematicType scene;
  float seconds;
};

constexpr Victory kVictories[] = {
    {FactionType::ZERA, CinematicType::ZeraWins, Tuning::VICTORY_CINEMATIC_TIME_ZERA},
    {FactionType::COVEN, CinematicType::CovenWins, Tuning::VICTORY_CINEMATIC_TIME_COVEN},
    {FactionType::SERIALKILLER, CinematicType::SerialKillersWin, Tuning::VICTORY_CINEMATIC_TIME_SERIALKILLERS},
    {FactionType::ARSONIST, CinematicType::ArsonistsWins, Tuning::VICTORY_CINEMATIC_TIME_ARSONISTS},
    {FactionType::WEREWOLF, CinematicType::WerewolvesWin, Tuning::VICTORY_CINEMATIC_TIME_WEREWOLVES},
    {FactionType::SHROUD, CinematicType::ShroudsWin, Tuning::VICTORY_CINEMATIC_TIME_SHROUDS},
    {FactionType::APOCALYPSE, CinematicType::ApocolypseWins, Tuning::VICTORY_CINEMATIC_TIME_APOCOLYPSE},
    {FactionType::VAMPIRE, CinematicType::VampireWins, Tuning::VICTORY_CINEMATIC_TIME_VAMPIRES},
};

// A faction without a row gets one built on the spot, so callers need no check for a miss: COVEN
// gives CovenWins, NONE gives FactionWins with the default time.
constexpr Victory VictoryOf(FactionType faction) {
  for (const Victory& victory : kVictories) {
    if (victory.faction == faction) return victory;
  }
  return {faction, CinematicType::FactionWins, Tuning::VICTORY_CINEMATIC_TIME};
}

}  // namespace

void FactionWinsCinematicData::SetFaction(FactionType faction) {
  // Kept even when the faction has no row, because the victory entry's body carries this value and
  // not the scene type.
  winningFaction_ = faction;
  cinematicType_ = VictoryOf(faction).scene;
}

float CinematicFactionWinsTimes::GetWinTimeByFaction(FactionType faction) { return VictoryOf(faction).seconds; }
