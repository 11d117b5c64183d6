/*
 * Defines the name lookups and the number checks for the role enumerations, from the same lists
 * that declare their members.
 */
#include "rules/roles/RoleEnums.h"

#include <limits>
#include <type_traits>

namespace {

// A number outside the underlying type's range names no member (and must not be cast).
template <typename E>
bool InRange(int32_t value) {
  using U = std::underlying_type_t<E>;
  // Without this test 256 would be cast to 0 in a one-byte enumeration and pass as NONE. For
  // int32_t enumerations it always holds.
  return value >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
         value <= static_cast<int64_t>(std::numeric_limits<U>::max());
}

}  // namespace

// Stem##Name, ToString and IsKnown##Stem of one enumeration.
#define ZIRE_DEFINE_ENUM_NAMES(Type, Stem, LIST) \
  ZIRE_RULES_DEFINE_NAMES(Type, Stem, LIST)      \
  bool IsKnown##Stem(int32_t value) { return InRange<Type>(value) && !Stem##Name(static_cast<Type>(value)).empty(); }

// IsKnownRole(300) stops at the range test; 60 fits a byte but has no name, so it is unknown too.
// ROLE_COUNT (56) is listed and therefore counts as known.
ZIRE_DEFINE_ENUM_NAMES(Role, Role, ZIRE_ROLES)
ZIRE_DEFINE_ENUM_NAMES(FactionType, FactionType, ZIRE_FACTION_TYPES)
ZIRE_DEFINE_ENUM_NAMES(RoleAlignment, RoleAlignment, ZIRE_ROLE_ALIGNMENTS)
ZIRE_DEFINE_ENUM_NAMES(SubAlignment, SubAlignment, ZIRE_SUB_ALIGNMENTS)
ZIRE_DEFINE_ENUM_NAMES(SubalignmentLimitType, SubalignmentLimitType, ZIRE_SUBALIGNMENT_LIMIT_TYPES)
ZIRE_DEFINE_ENUM_NAMES(RoleType, RoleType, ZIRE_ROLE_TYPES)
ZIRE_DEFINE_ENUM_NAMES(POWER_UP_TYPE, PowerUpType, ZIRE_POWER_UP_TYPES)
ZIRE_DEFINE_ENUM_NAMES(DEAD_STATUS, DeadStatus, ZIRE_DEAD_STATUSES)
ZIRE_DEFINE_ENUM_NAMES(ROLE_MODIFIER, RoleModifier, ZIRE_ROLE_MODIFIERS)

#undef ZIRE_DEFINE_ENUM_NAMES
