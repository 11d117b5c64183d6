#pragma once
// The dock buttons. Their numbers are what the stored dock order holds.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

#define ZIRE_DOCK_FUNCTION_TYPES(X)  \
  X(NONE, 0)                         \
  X(LOBBY_PREVIOUS_GAME_RESULTS, 1)  \
  X(LOBBY_CUSTOMIZATION, 2)          \
  X(LOBBY_PLAYERS, 3)                \
  X(LOBBY_ROLE_DECK, 4)              \
  X(LOBBY_SETTINGS, 5)               \
  X(GHOST_PLAY, 6)                   \
  X(CHAT, 7)                         \
  X(GAME_PLAYERS, 8)                 \
  X(ROLE_CARD, 9)                    \
  X(LAST_WILL, 10)                   \
  X(DEATH_NOTE, 11)                  \
  X(NOTEPAD, 12)                     \
  X(LOBBY_FRIENDS, 13)               \
  X(SETTINGS, 14)                    \
  X(FRIENDS, 15)                     \
  X(ROLE_LIST_AND_GRAVEYARD, 16)     \
  X(SPECIAL_ABILITY, 17)

enum class DockFunctionType : int32_t { ZIRE_DOCK_FUNCTION_TYPES(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(DockFunctionType, ZIRE_DOCK_FUNCTION_TYPES)

// The enumerator's name; empty for a number that names no button.
ZIRE_ENUM_NAME_FN(DockFunctionType, DockFunctionTypeName)
// The name, or the number for a value that names no button.
ZIRE_ENUM_TO_STRING_FN(DockFunctionType, DockFunctionTypeToString)
