/*
 * Turns the rule enumerations' numbers into their member names and checks whether a raw number
 * names a member. One macro expands each enumeration's list into a name lookup, a ToString that
 * falls back to the number, and an IsKnown test, both built on that lookup.
 */
#include "rules/RoleEnums.h"

#include <limits>
#include <type_traits>

namespace {

template <typename E>
std::string NameOrNumber(E value, std::string_view name) {
  if (!name.empty()) return std::string(name);
  // Widening to int64_t makes a byte-sized value print as digits: 200 without a name gives "200".
  return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// A number outside the underlying type's range names no member (and must not be cast).
template <typename E>
bool InRange(int32_t value) {
  using U = std::underlying_type_t<E>;
  // With a uint8_t underlying type 300 is refused here; cast first, it would wrap to 44 and could
  // match that member.
  return value >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
         value <= static_cast<int64_t>(std::numeric_limits<U>::max());
}

}  // namespace

// The list's number is ignored; the case label comes from the enumeration itself, so two listed
// members of equal value fail to compile.
#define ZIRE_NAME_CASE(name, value) \
  case name:                        \
    return #name;

#define ZIRE_DEFINE_ENUM_NAMES(Type, LIST)                                     \
  std::string_view Type##Name(Type value) {                                    \
    using enum Type;                                                           \
    switch (value) { LIST(ZIRE_NAME_CASE) }                                    \
    return {};                                                                 \
  }                                                                            \
  std::string ToString(Type value) { return NameOrNumber(value, Type##Name(value)); } \
  bool IsKnown##Type(int32_t value) {                                          \
    return InRange<Type>(value) && !Type##Name(static_cast<Type>(value)).empty(); \
  }

ZIRE_DEFINE_ENUM_NAMES(Role, ZIRE_ROLES)
ZIRE_DEFINE_ENUM_NAMES(FactionType, ZIRE_FACTION_TYPES)
ZIRE_DEFINE_ENUM_NAMES(RoleAlignment, ZIRE_ROLE_ALIGNMENTS)
ZIRE_DEFINE_ENUM_NAMES(SubAlignment, ZIRE_SUB_ALIGNMENTS)
ZIRE_DEFINE_ENUM_NAMES(SubalignmentLimitType, ZIRE_SUBALIGNMENT_LIMIT_TYPES)
ZIRE_DEFINE_ENUM_NAMES(RoleType, ZIRE_ROLE_TYPES)

#undef ZIRE_DEFINE_ENUM_NAMES
#undef ZIRE_NAME_CASE
