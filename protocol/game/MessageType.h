#pragma once
// Every game message type with its wire number. One list, so logs can print names.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

#define ZIRE_MESSAGE_TYPES(X)      \
  X(NONE, 0)                       \
  X(CONNECT, 1)                    \
  X(LOGIN, 2)                      \
  X(OBSERVATION, 4)                \
  X(MOVE, 5)                       \
  X(KILL, 6)                       \
  X(PLAY_CINEMATIC, 7)             \
  X(DOOM, 8)                       \
  X(LAST_WILL, 9)                  \
  X(DEATH_NOTE, 10)                \
  X(MENU_CHOICE, 11)               \
  X(CHAT_LOG, 12)                  \
  X(ROLE_REQUEST, 13)              \
  X(SET_GAME_PHASE, 14)            \
  X(CAPABILITIES, 15)              \
  X(ZERA_MEETING, 16)              \
  X(PROPOSAL, 17)                  \
  X(VOTE_JUDGMENT, 18)             \
  X(TRIAL_STATE, 19)               \
  X(KILL_RECORD, 20)               \
  X(GAME_RESULTS, 21)              \
  X(PLAYER_NAME, 22)               \
  X(PARTY_REQUEST_GAME, 23)        \
  X(HOST_OPTIONS, 24)              \
  X(WHO_DIED_AND_HOW_PHASE, 25)    \
  X(RESET, 26)                     \
  X(CLEAR_CHAT, 27)                \
  X(PIRATE_DUEL_CHOICE, 28)        \
  X(POTION_MASTER_POTION_CHOICE, 29) \
  X(TRIAL_EXECUTIONER, 30)         \
  X(PLAYER_CUSTOMIZATION, 31)      \
  X(DEV_COMMAND, 32)               \
  X(CHAT, 33)                      \
  X(CHAT_STATUS, 34)               \
  X(SCROLL_EQUIP, 35)              \
  X(PLAYER_INTERACTION, 36)        \
  X(BET_ACTION, 37)                \
  X(TRINKET_EQUIP, 38)             \
  X(GENERAL_NOTIFICATION, 39)      \
  X(UPDATE_ROLE_DECK, 48)          \
  X(SEND_FULL_ROLE_DECK, 49)       \
  X(READY, 50)                     \
  X(SET_LOBBY_IS_PUBLIC, 51)       \
  X(REPICK, 52)                    \
  X(REPICK_ALLOWED, 53)            \
  X(ALIGNMENT, 56)                 \
  X(INFO_RECORD, 59)               \
  X(WHISPER, 60)                   \
  X(HOST_ACTION, 61)               \
  X(REPORT_PLAYER, 68)             \
  X(LOBBY_INTERACTION, 69)         \
  X(AFK, 71)                       \
  X(REMOVE_FROM_CELL, 72)          \
  X(SCROLL_CONSUMED, 73)           \
  X(ELDER_TELL, 74)

enum class MessageType : int32_t { ZIRE_MESSAGE_TYPES(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(MessageType, ZIRE_MESSAGE_TYPES)

inline constexpr int kMessageTypeCount = platform::kEnumCount<MessageType>;

// The enumerator's name, or empty when the number names none.
ZIRE_ENUM_NAME_FN(MessageType, MessageTypeName)
// The name, or the number as text when the number names none (for log lines).
ZIRE_ENUM_TO_STRING_FN(MessageType, MessageTypeToString)
ZIRE_ENUM_IS_KNOWN_FN(MessageType, IsKnownMessageType)
