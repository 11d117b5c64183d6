/*
 * Ties a winning faction to its victory scene through two parallel switches: SetFaction stores the
 * faction and picks the cinematic type, and GetWinTimeByFaction picks how long the scene lasts.
 * Both name the same eight factions and fall back to a general value, so a faction given its own
 * scene needs a case in each.
 */
#include "rules/CinematicData.h"

#include "rules/Tuning.h"

ZIRE_RULES_DEFINE_NAMES(CinematicType, CinematicType, ZIRE_CINEMATIC_TYPES)
ZIRE_RULES_DEFINE_NAMES(CinematicVisitEffect, CinematicVisitEffect, ZIRE_CINEMATIC_VISIT_EFFECTS)
ZIRE_RULES_DEFINE_NAMES(CinematicAttackEffect, CinematicAttackEffect, ZIRE_CINEMATIC_ATTACK_EFFECTS)

void FactionWinsCinematicData::SetFaction(FactionType faction) {
  // Faction and type change together so they cannot disagree: VAMPIRE, for example, also stores
  // VampireWins.
  winningFaction_ = faction;
  switch (faction) {
    case FactionType::ZERA:
      cinematicType_ = CinematicType::ZeraWins;
      break;
    case FactionType::COVEN:
      cinematicType_ = CinematicType::CovenWins;
      break;
    case FactionType::SERIALKILLER:
      cinematicType_ = CinematicType::SerialKillersWin;
      break;
    case FactionType::ARSONIST:
      cinematicType_ = CinematicType::ArsonistsWins;
      break;
    case FactionType::WEREWOLF:
      cinematicType_ = CinematicType::WerewolvesWin;
      break;
    case FactionType::SHROUD:
      cinematicType_ = CinematicType::ShroudsWin;
      break;
    case FactionType::APOCALYPSE:
      cinematicType_ = CinematicType::ApocolypseWins;
      break;
    case FactionType::VAMPIRE:
      cinematicType_ = CinematicType::VampireWins;
      break;
    default:
      // A faction without its own scene still gets a type that the entry factory has a row for.
      cinematicType_ = CinematicType::FactionWins;
      break;
  }
}

// Depends on the argument alone; a faction outside the cases gets the same time that
// FactionWinsCinematicEntry reports.
float CinematicFactionWinsTimes::GetWinTimeByFaction(FactionType faction) {
  switch (faction) {
    case FactionType::ZERA:
      return Tuning::VICTORY_CINEMATIC_TIME_ZERA;
    case FactionType::COVEN:
      return Tuning::VICTORY_CINEMATIC_TIME_COVEN;
    case FactionType::SERIALKILLER:
      return Tuning::VICTORY_CINEMATIC_TIME_SERIALKILLERS;
    case FactionType::ARSONIST:
      return Tuning::VICTORY_CINEMATIC_TIME_ARSONISTS;
    case FactionType::WEREWOLF:
      return Tuning::VICTORY_CINEMATIC_TIME_WEREWOLVES;
    case FactionType::SHROUD:
      return Tuning::VICTORY_CINEMATIC_TIME_SHROUDS;
    case FactionType::APOCALYPSE:
      return Tuning::VICTORY_CINEMATIC_TIME_APOCOLYPSE;
    case FactionType::VAMPIRE:
      return Tuning::VICTORY_CINEMATIC_TIME_VAMPIRES;
    default:
      return Tuning::VICTORY_CINEMATIC_TIME;
  }
}
