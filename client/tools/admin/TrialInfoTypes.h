#pragma once
// The kinds of line in a reported game's log. Each line starts with a marker character: the
// kind's own number for most kinds, U+0011 and U+0012 (seventeen and eighteen) for player kinds
// and the game mode, "0" for elder tells (see AdminTrialLog::KindOfMarker). The name of a kind is
// also the name of its icon in the report icon sheet.

#include <cstdint>

#include "platform/core/EnumNames.h"

#define ZIRE_TRIAL_INFO_TYPES(X) \
  X(NONE, 0)                     \
  X(ALIVE_CHAT, 1)               \
  X(DEAD_CHAT, 2)                \
  X(WHISPER, 3)                  \
  X(DAY_NIGHT_NUMBER, 4)         \
  X(LAST_WILL, 5)                \
  X(DEATH_NOTE, 6)               \
  X(FORGED_LAST_WILL, 7)         \
  X(NAMES_AND_POSITIONS, 8)      \
  X(ROLE, 9)                     \
  X(PLAYER_TYPES, 11)            \
  X(GAME_MODE, 12)               \
  X(ELDER_TELL, 48)

ZIRE_ENUM(TrialInfoTypes, int32_t, ZIRE_TRIAL_INFO_TYPES)
