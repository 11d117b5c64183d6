#pragma once
// Why a player died (KilledByReason, carried in kill records) and how a kill looks (KillType),
// with the daytime classification and the factions a list of reasons points to.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"
#include "rules/EnumSet.h"
#include "rules/roles/RoleEnums.h"

#define ZIRE_KILLED_BY_REASONS(X)   \
  X(NONE, 0)                        \
  X(COVEN_ATTACKED, 1)              \
  X(EXECUTED, 2)                    \
  X(VIGILANTE_SHOT, 3)              \
  X(ARSONIST_IGNITED, 4)            \
  X(SERIALKILLER_ATTACKED, 5)       \
  X(DISCONNECTED, 6)                \
  X(JESTER_GUILT, 7)                \
  X(BG_DIED_GUARDING, 8)            \
  X(BG_ATTACKED, 9)                 \
  X(VETERAN_ATTACKED, 10)           \
  X(HANGMAN, 11)                    \
  X(WEREWOLF_ATTACKED, 12)          \
  X(DEPUTY_SHOT, 13)                \
  X(VAMPIRE_ATTACKED, 14)           \
  X(CRUSADER_ATTACKED, 15)          \
  X(TRAPPER_ATTACKED, 16)           \
  X(JINX_ATTACKED, 17)              \
  X(PESTILENCE, 18)                 \
  X(BERSERKER_ATTACKED, 19)         \
  X(PIRATE_ATTACKED, 20)            \
  X(RITUALIST_ATTACKED, 21)         \
  X(WAR_ATTACKED, 22)               \
  X(DOOMSAYER_ATTACKED, 23)         \
  X(SHROUD_ATTACKED, 24)            \
  X(CONJURER_ATTACKED, 25)          \
  X(POISONED, 26)                   \
  X(HEART_BREAK, 27)                \
  X(SERIALKILLER_VISITED, 28)       \
  X(LYNCHED, 29)                    \
  X(HEX_BOMB, 30)                   \
  X(MASS_DEATH, 31)                 \
  X(ZERA_KILLED_VIP, 32)            \
  X(PROSECUTION, 33)                \
  X(FAMINE, 34)                     \
  X(EXECUTIONER_DOOM, 35)           \
  X(LEAVING_ZERA, 36)               \
  X(SCURVY, 37)                     \
  X(TRICKSTER_TAUNTED, 38)          \
  X(ZERA_MEMBER_HANGED, 39)         \
  X(KILLED_BY_HIDDEN_ROLE, 40)
ZIRE_ENUM(KilledByReason, int32_t, ZIRE_KILLED_BY_REASONS)

#define ZIRE_KILL_TYPES(X) \
  X(NONE, 0)               \
  X(DEFAULT, 1)            \
  X(LYNCHED, 2)            \
  X(DOOM, 3)               \
  X(BURNING, 4)            \
  X(ZOMBIE, 5)             \
  X(POISONING, 6)          \
  X(POSSESSION, 7)         \
  X(EXECUTED, 8)
ZIRE_ENUM(KillType, uint8_t, ZIRE_KILL_TYPES)

class KilledByReasonExtensions {
 public:
  // The reasons of a death that happens by day.
  static constexpr EnumSet<KilledByReason> daytimeKillReasons{
      KilledByReason::DEPUTY_SHOT, KilledByReason::CONJURER_ATTACKED, KilledByReason::EXECUTIONER_DOOM,
      KilledByReason::HANGMAN,     KilledByReason::MASS_DEATH,        KilledByReason::HEX_BOMB};

  static constexpr bool IsDaytimeKillReason(KilledByReason killedByReason) {
    return daytimeKillReasons.Contains(killedByReason);
  }

  // The faction a reason points to, or FactionType::NONE when it points to none (an unknown
  // number included).
  static FactionType GetKilledByFaction(KilledByReason killedByReason);

  // One faction per reason that points to one, in input order; repeats are kept.
  static std::vector<FactionType> GetKilledByFactions(const std::vector<KilledByReason>& killedByReasons);
};
