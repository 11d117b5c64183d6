#pragma once
// The role card: what a player of a role can do and how strong it is. The catalogue keeps the
// card every role starts with; the role-card observation carries the local player's live
// card in this record's wire form (24 bytes, fields in declaration order).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ByteCodec.h"

#define ZIRE_POWER_UP_TYPES(X) \
  X(NONE, 0)                   \
  X(NECRONOMICON, 1)           \
  X(HORSEMAN, 2)               \
  X(BERSERKER_ONE_KILL, 3)     \
  X(BERSERKER_TWO_KILLS, 4)

#define ZIRE_DEAD_STATUSES(X) \
  X(NONE, 0)                  \
  X(DEAD, 1)                  \
  X(LEFT_ZERA, 2)

#define ZIRE_ROLE_MODIFIERS(X) \
  X(NONE, 0)                   \
  X(VIP, 1)                    \
  X(TRAITOR, 2)

#define ZIRE_ENUM_MEMBER(name, value) name = value,
enum class POWER_UP_TYPE : uint8_t { ZIRE_POWER_UP_TYPES(ZIRE_ENUM_MEMBER) };
enum class DEAD_STATUS : uint8_t { ZIRE_DEAD_STATUSES(ZIRE_ENUM_MEMBER) };
enum class ROLE_MODIFIER : uint8_t { ZIRE_ROLE_MODIFIERS(ZIRE_ENUM_MEMBER) };
#undef ZIRE_ENUM_MEMBER

// The enumerator's name (empty when the number names none), or the name / the number.
std::string_view PowerUpTypeName(POWER_UP_TYPE value);
std::string_view DeadStatusName(DEAD_STATUS value);
std::string_view RoleModifierName(ROLE_MODIFIER value);
std::string ToString(POWER_UP_TYPE value);
std::string ToString(DEAD_STATUS value);
std::string ToString(ROLE_MODIFIER value);

class RoleCardData {
 public:
  // The use count of an ability without a limit (or of an ability the role does not have).
  static constexpr int32_t INFINITE = -1;
  static constexpr int32_t kByteCount = 24;

  int32_t roleId = 0;  // a Role value
  int32_t normalAbilityRemaining = 0;
  int32_t normalAbilityTotal = 0;
  int32_t specialAbilityRemaining = 0;
  int32_t specialAbilityTotal = 0;
  bool specialAbilityAvailable = false;
  int32_t attack = 0;
  int32_t defense = 0;
  POWER_UP_TYPE powerUp = POWER_UP_TYPE::NONE;
  DEAD_STATUS deadStatus = DEAD_STATUS::NONE;
  ROLE_MODIFIER modifier = ROLE_MODIFIER::NONE;
  int32_t powerLevelCurrent = 0;
  int32_t powerLevelMax = -1;

  // An independent copy of every field.
  RoleCardData Clone() const { return *this; }

  int32_t GetByteCount() const { return kByteCount; }
  // Counts go out as 16-bit fields, the role as 32 bits, the enumerations as one byte each.
  void Write(WriteBuffer& writer) const;
  // Throws DecodeError past the end; enumeration bytes that name no member are kept as
  // numbers.
  void Read(ReadBuffer& reader);

  bool operator==(const RoleCardData&) const = default;
};
