#pragma once
// Type and enumerator names (`POWER_UP_TYPE`, ...) are fixed by the wire format.
// Role values and the small classifications beside them. The numbers travel in every
// record and message that carries a role, so they never change; each list is written once
// so that logs can print names.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"

// XName(value): the enumerator's name, or empty when the number names none. ToString(value):
// the name, or the number as text (a value read from the wire is kept as its number and
// printed as such). IsKnownX(number): whether a number from outside names a member.
#define ZIRE_ROLE_ENUM(Type, Underlying, Stem, LIST)      \
  enum class Type : Underlying { LIST(ZIRE_ENUM_MEMBER) }; \
  ZIRE_ENUM_NAMES(Type, Stem, LIST)                        \
  ZIRE_ENUM_IS_KNOWN_FN(Type, IsKnown##Stem)

// Resolved roles 1..55, ROLE_COUNT, random-role buckets 100..115, modifier cards 201..210,
// then the special identities (240, 241, the horsemen 250..253, 254) and UNKNOWN.
#define ZIRE_ROLES(X)            \
  X(NONE, 0)                     \
  X(ADMIRER, 1)                  \
  X(AMNESIAC, 2)                 \
  X(BODYGUARD, 3)                \
  X(CLERIC, 4)                   \
  X(CORONER, 5)                  \
  X(CRUSADER, 6)                 \
  X(DEPUTY, 7)                   \
  X(INVESTIGATOR, 8)             \
  X(JAILOR, 9)                   \
  X(LOOKOUT, 10)                 \
  X(MAYOR, 11)                   \
  X(MONARCH, 12)                 \
  X(PROSECUTOR, 13)              \
  X(PSYCHIC, 14)                 \
  X(RETRIBUTIONIST, 15)          \
  X(SEER, 16)                    \
  X(SHERIFF, 17)                 \
  X(SPY, 18)                     \
  X(TAVERNKEEPER, 19)            \
  X(TRACKER, 20)                 \
  X(TRAPPER, 21)                 \
  X(TRICKSTER, 22)               \
  X(VETERAN, 23)                 \
  X(VIGILANTE, 24)               \
  X(CONJURER, 25)                \
  X(COVENLEADER, 26)             \
  X(DREAMWEAVER, 27)             \
  X(ENCHANTER, 28)               \
  X(HEXMASTER, 29)               \
  X(ILLUSIONIST, 30)             \
  X(JINX, 31)                    \
  X(MEDUSA, 32)                  \
  X(NECROMANCER, 33)             \
  X(POISONER, 34)                \
  X(POTIONMASTER, 35)            \
  X(RITUALIST, 36)               \
  X(VOODOOMASTER, 37)            \
  X(WILDLING, 38)                \
  X(WITCH, 39)                   \
  X(ARSONIST, 40)                \
  X(BAKER, 41)                   \
  X(BERSERKER, 42)               \
  X(DOOMSAYER, 43)               \
  X(EXECUTIONER, 44)             \
  X(JESTER, 45)                  \
  X(PIRATE, 46)                  \
  X(PLAGUEBEARER, 47)            \
  X(SERIALKILLER, 48)            \
  X(SHROUD, 49)                  \
  X(SOULCOLLECTOR, 50)           \
  X(WEREWOLF, 51)                \
  X(VAMPIRE, 52)                 \
  X(CURSED_SOUL, 53)             \
  X(SOCIALITE, 54)               \
  X(MARSHAL, 55)                 \
  X(ROLE_COUNT, 56)              \
  X(RANDOM_ZERA, 100)            \
  X(ZERA_INVESTIGATIVE, 101)     \
  X(ZERA_PROTECTIVE, 102)        \
  X(ZERA_KILLING, 103)           \
  X(ZERA_SUPPORT, 104)           \
  X(ZERA_POWER, 105)             \
  X(RANDOM_COVEN, 106)           \
  X(COVEN_KILLING, 107)          \
  X(COVEN_UTILITY, 108)          \
  X(COVEN_DECEPTION, 109)        \
  X(COVEN_POWER, 110)            \
  X(RANDOM_NEUTRAL, 111)         \
  X(NEUTRAL_KILLING, 112)        \
  X(NEUTRAL_EVIL, 113)           \
  X(NEUTRAL_APOCALYPSE, 114)     \
  X(ANY, 115)                    \
  X(VIP, 201)                    \
  X(ZERA_TRAITOR, 202)           \
  X(GHOST_ZERA, 203)             \
  X(NO_ZERA_HANGED, 204)         \
  X(SLOW_MODE, 205)              \
  X(FAST_MODE, 206)              \
  X(ANONYMOUS_VOTES, 207)        \
  X(KILLER_ROLES_HIDDEN, 208)    \
  X(ROLES_ON_DEATH_HIDDEN, 209)  \
  X(ONE_TRIAL_PER_DAY, 210)      \
  X(HANGMAN, 240)                \
  X(HIDDEN, 241)                 \
  X(FAMINE, 250)                 \
  X(WAR, 251)                    \
  X(PESTILENCE, 252)             \
  X(DEATH, 253)                  \
  X(STONED, 254)                 \
  X(UNKNOWN, 255)
ZIRE_ROLE_ENUM(Role, uint8_t, Role, ZIRE_ROLES)

// The side a player wins with.
#define ZIRE_FACTION_TYPES(X) \
  X(NONE, 0)                  \
  X(ZERA, 1)                  \
  X(COVEN, 2)                 \
  X(SERIALKILLER, 3)          \
  X(ARSONIST, 4)              \
  X(WEREWOLF, 5)              \
  X(SHROUD, 6)                \
  X(APOCALYPSE, 7)            \
  X(EXECUTIONER, 8)           \
  X(JESTER, 9)                \
  X(PIRATE, 10)               \
  X(DOOMSAYER, 11)            \
  X(VAMPIRE, 12)              \
  X(CURSED_SOUL, 13)          \
  X(UNKNOWN, 14)
ZIRE_ROLE_ENUM(FactionType, uint8_t, FactionType, ZIRE_FACTION_TYPES)

// ZERA and COVEN share their numbers with the factions of the same name; deck statistics
// count a Zire or Coven bucket under its faction through that.
#define ZIRE_ROLE_ALIGNMENTS(X) \
  X(NONE, 0)                    \
  X(ZERA, 1)                    \
  X(COVEN, 2)                   \
  X(NEUTRAL, 3)                 \
  X(ANY, 4)                     \
  X(VAMPIRE, 5)                 \
  X(CURSED_SOUL, 6)
ZIRE_ROLE_ENUM(RoleAlignment, uint8_t, RoleAlignment, ZIRE_ROLE_ALIGNMENTS)

// ANY is used only by buckets; NONE by roles without a sub-alignment.
#define ZIRE_SUB_ALIGNMENTS(X) \
  X(NONE, 0)                   \
  X(ANY, 1)                    \
  X(SUPPORT, 2)                \
  X(POWER, 3)                  \
  X(PROTECTIVE, 4)             \
  X(INVESTIGATIVE, 5)          \
  X(KILLING, 6)                \
  X(DECEPTION, 7)              \
  X(UTILITY, 8)                \
  X(APOCALYPSE, 9)             \
  X(EVIL, 10)
ZIRE_ROLE_ENUM(SubAlignment, int32_t, SubAlignment, ZIRE_SUB_ALIGNMENTS)

// A group of roles sharing one upper limit in a deck.
#define ZIRE_SUBALIGNMENT_LIMIT_TYPES(X) \
  X(NONE, 0)                             \
  X(APOCALYPSE, 1)                       \
  X(COVEN_KILLING, 2)                    \
  X(COVEN_POWER, 3)                      \
  X(COVEN_DECEPTION, 4)                  \
  X(COVEN_UTILITY, 5)                    \
  X(ZERA_POWER, 6)
ZIRE_ROLE_ENUM(SubalignmentLimitType, int32_t, SubalignmentLimitType, ZIRE_SUBALIGNMENT_LIMIT_TYPES)

// The kind of a deck entry; HOST_OPTION is a modifier card.
#define ZIRE_ROLE_TYPES(X) \
  X(NONE, 0)               \
  X(RESOLVED, 1)           \
  X(BUCKET, 2)             \
  X(HOST_OPTION, 3)
ZIRE_ROLE_ENUM(RoleType, uint8_t, RoleType, ZIRE_ROLE_TYPES)

// What a role card has been given or has become, all one byte on the wire.
#define ZIRE_POWER_UP_TYPES(X) \
  X(NONE, 0)                   \
  X(NECRONOMICON, 1)           \
  X(HORSEMAN, 2)               \
  X(BERSERKER_ONE_KILL, 3)     \
  X(BERSERKER_TWO_KILLS, 4)
ZIRE_ROLE_ENUM(POWER_UP_TYPE, uint8_t, PowerUpType, ZIRE_POWER_UP_TYPES)

#define ZIRE_DEAD_STATUSES(X) \
  X(NONE, 0)                  \
  X(DEAD, 1)                  \
  X(LEFT_ZERA, 2)
ZIRE_ROLE_ENUM(DEAD_STATUS, uint8_t, DeadStatus, ZIRE_DEAD_STATUSES)

#define ZIRE_ROLE_MODIFIERS(X) \
  X(NONE, 0)                   \
  X(VIP, 1)                    \
  X(TRAITOR, 2)
ZIRE_ROLE_ENUM(ROLE_MODIFIER, uint8_t, RoleModifier, ZIRE_ROLE_MODIFIERS)

inline constexpr int kRoleMemberCount = platform::kEnumCount<Role>;
