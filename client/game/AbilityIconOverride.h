#pragma once
// The verb and icon the player list's target buttons show in place of a role's usual ones,
// for roles whose ability changes form during the game. The chat's target lines read it to
// pick the matching text of the choice the player made. NONE is the role's own verb and icon.

#include <cstdint>

#include "platform/core/EnumNames.h"

#define ZIRE_OVERRIDE_ABILITY_TYPES(X) \
  X(NONE, 0)                           \
  X(VOTING, 1)                         \
  X(POTIONMASTER_HEAL, 2)              \
  X(POTIONMASTER_REVEAL, 3)            \
  X(POTIONMASTER_ATTACK, 4)            \
  X(POISONER_POISON, 5)                \
  X(NECRO_ATTACK, 6)                   \
  X(HORSEMAN, 7)                       \
  X(SHROUD, 8)                         \
  X(WEREWOLF_NON_FULL_MOON, 9)         \
  X(INVESTIGATOR, 10)
ZIRE_ENUM(OverrideAbilityType, int32_t, ZIRE_OVERRIDE_ABILITY_TYPES)
