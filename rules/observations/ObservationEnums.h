#pragma once
// Enumerator names keep the mixed spellings both sides share: they are fixed by the wire format.
// The enumerations of the observation stream: the status and type number of every
// observation, and the small classifications its bodies carry. The numbers are wire values,
// so they never change. A value read from the wire that names no member is kept as its
// number; ToString then prints the number.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

// Each enumeration comes with <Type>Name (the member's name, or empty) and ToString (the name,
// or the number).

#define ZIRE_OBSERVATION_STATUSES(X) \
  X(NONE, 0)                         \
  X(STARTED, 1)                      \
  X(UPDATED, 2)                      \
  X(STOPPED, 3)
ZIRE_ENUM(ObservationStatus, int32_t, ZIRE_OBSERVATION_STATUSES)

// NONE and PLAYER_LOCATION have no observation class and are never read.
#define ZIRE_OBSERVATION_TYPES(X)        \
  X(NONE, 0)                             \
  X(OWN_INFO, 1)                         \
  X(GAME_INFO, 2)                        \
  X(PLAYER_LOCATION, 3)                  \
  X(DAY_NIGHT, 4)                        \
  X(MAP_TRIGGER, 5)                      \
  X(PLAYER_IDENTITY, 6)                  \
  X(ROLE_DECK_BUILDER, 7)                \
  X(LOBBY, 8)                            \
  X(MOVE_TOKEN, 9)                       \
  X(DISCUSSION_PLAYER, 10)               \
  X(GAME_MODE, 11)                       \
  X(MUTES, 12)                           \
  X(LOBBY_INTERACTIONS, 13)              \
  X(PLAYER_CUSTOMIZATIONS, 14)           \
  X(ROLE_CARD, 15)                       \
  X(LWDN, 16)                            \
  X(MENU_CHOICE, 17)                     \
  X(PLAYER_VOTING, 18)                   \
  X(VOTES_NEEDED, 19)                    \
  X(ROLE_ALERTING_EFFECTS, 20)           \
  X(EXE_TARGET, 21)                      \
  X(PLAYER_EFFECTS, 22)                  \
  X(SPECIAL_ABILITY_ACTIVE_PHASES, 23)   \
  X(CHAT_AVAILABLE_STAGES, 24)           \
  X(AVATAR, 25)                          \
  X(GHOST_AVATAR, 26)                    \
  X(DEAD_BODY, 27)                       \
  X(PREVIOUS_GAME, 28)                   \
  X(INTERACTABLE, 29)                    \
  X(SILHOUETTE_AVATAR, 30)               \
  X(BET_INFO, 31)                        \
  X(BET_ESCROW, 32)                      \
  X(ENTERTAIN, 33)
ZIRE_ENUM(ObservationType, uint16_t, ZIRE_OBSERVATION_TYPES)

// Why the host cannot start the game yet.
#define ZIRE_GAME_START_BLOCKED_REASONS(X) \
  X(NONE, 0)                               \
  X(PLAYERS_NOT_READY, 1)                  \
  X(NOT_IN_LOBBY, 2)                       \
  X(ROLES_DO_NOT_MATCH_PLAYERS, 3)         \
  X(NOT_ENOUGH_PLAYERS, 4)                 \
  X(NO_OPPOSING_FACTIONS, 5)               \
  X(INVALID_BANS, 6)                       \
  X(TOO_MANY_ANY_ROLES, 7)                 \
  X(TEAMS_NOT_EVEN, 8)                     \
  X(NO_START_PARTY, 9)                     \
  X(LOBBY_IS_CLOSING, 10)
ZIRE_ENUM(GameStartBlockedReason, int32_t, ZIRE_GAME_START_BLOCKED_REASONS)

// Why the lobby cannot be made public.
#define ZIRE_GAME_CAN_BE_PUBLIC_REASONS(X) \
  X(NONE, 0)                               \
  X(NOT_ENOUGH_ROLES, 1)                   \
  X(NO_OPPOSING_FACTIONS, 2)
ZIRE_ENUM(GameCanBePublicReason, int32_t, ZIRE_GAME_CAN_BE_PUBLIC_REASONS)

#define ZIRE_DAYTIME_TYPES(X) \
  X(NONE, 0)                  \
  X(DAY, 1)                   \
  X(NIGHT, 2)
ZIRE_ENUM(DaytimeType, int32_t, ZIRE_DAYTIME_TYPES)

#define ZIRE_MAP_TRIGGER_TYPES(X) \
  X(NONE, 0)                      \
  X(DRAWBRIDGE_DOWN, 1)           \
  X(HIDDENPASSAGE, 2)             \
  X(DRAWBRIDGE_UP, 3)
ZIRE_ENUM(MapTriggerType, uint8_t, ZIRE_MAP_TRIGGER_TYPES)

// How an identity became known, weakest first.
#define ZIRE_MEMORY_TYPES(X) \
  X(NONE, 0)                 \
  X(WHO_DIED_AND_HOW, 1)     \
  X(REVEAL, 2)               \
  X(FACTION, 3)              \
  X(SELF, 4)
ZIRE_ENUM(MemoryType, int32_t, ZIRE_MEMORY_TYPES)

// The connection mark on a name tag.
#define ZIRE_NAME_TAG_STATES(X) \
  X(NONE, 0)                    \
  X(DISCONNECTED, 8)            \
  X(CONNECTING, 16)
ZIRE_ENUM(NameTagState, uint8_t, ZIRE_NAME_TAG_STATES)

// Visible effects on a player. There is no 11.
#define ZIRE_EFFECT_TYPES(X) \
  X(NONE, 0)                 \
  X(EXECUTIONER_TARGET, 1)   \
  X(HEXED, 2)                \
  X(KNIGHTED, 3)             \
  X(REVEALED_MAYOR, 4)       \
  X(DISCONNECTED, 5)         \
  X(CONNECTING, 6)           \
  X(LOVER, 7)                \
  X(DOUSED, 8)               \
  X(PLAGUED, 9)              \
  X(NECRONOMICON, 10)        \
  X(TRAPPED, 12)             \
  X(BREAD, 13)               \
  X(HANGOVER, 14)            \
  X(VOODOOED, 15)            \
  X(DREAMWOVE, 16)           \
  X(INSANE, 17)              \
  X(VIP, 18)                 \
  X(BUG, 19)                 \
  X(SCENT_TRACK, 20)         \
  X(PESTILENCE, 21)          \
  X(REVEALED_MARSHAL, 22)
ZIRE_ENUM(EffectType, int32_t, ZIRE_EFFECT_TYPES)

// The slot of a usable prop in a house interior.
#define ZIRE_INTERACTABLE_LOCATIONS(X) \
  X(None, 0)                           \
  X(CornerA, 1)                        \
  X(CornerB, 2)                        \
  X(CornerC, 3)                        \
  X(CornerD, 4)                        \
  X(WallA, 5)                          \
  X(WallB, 6)                          \
  X(WallC, 7)                          \
  X(WallD, 8)
ZIRE_ENUM(InteractableLocation, int32_t, ZIRE_INTERACTABLE_LOCATIONS)

struct MemoryTypeExtensions {
  // The stronger of the two (the larger value).
  static MemoryType Best(MemoryType thisMemoryType, MemoryType otherMemoryType) {
    return static_cast<int32_t>(otherMemoryType) > static_cast<int32_t>(thisMemoryType) ? otherMemoryType
                                                                                          : thisMemoryType;
  }
};
