#pragma once
// The role card: what a player of a role can do and how strong it is. The catalogue keeps the
// card every role starts with; the role-card observation carries the local player's live
// card in this record's wire form (24 bytes, fields in declaration order).

#include <cstdint>

#include "foundation/codec/ByteCodec.h"
#include "rules/FieldListing.h"
#include "rules/roles/RoleEnums.h"  // POWER_UP_TYPE, DEAD_STATUS, ROLE_MODIFIER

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
ZIRE_LISTED_FIELDS_OF(RoleCardData, roleId, normalAbilityRemaining, normalAbilityTotal, specialAbilityRemaining, specialAbilityTotal,
                      specialAbilityAvailable, attack, defense, powerUp, deadStatus, modifier, powerLevelCurrent, powerLevelMax)
