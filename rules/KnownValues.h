#pragma once
// Values read off the wire are stored as they came (a newer server may send values this client
// does not know yet). Where such a value indexes a table, picks a text or a sprite, it is
// checked here first: a number its kind does not name gives the neutral value instead, and a
// warning naming the field, once per field so a stream of such messages does not flood the
// log. A value sent back to the server goes as it came when the client only gives it back (a
// role the server put in the deck); one the client picks itself is checked by its message
// before it goes (GameMessage::CheckOutgoingValues), and the send is refused.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/EnumNames.h"

namespace rules_values {

// Logs "Unknown value {number} of {field}; shown as the default." the first time a field meets
// an unknown value.
void LogUnknownOnce(std::string_view field, int64_t number);
// Forgets which fields were logged (for tests that expect the line).
void ForgetLoggedFieldsForTests();

// Whether `value` names a value of its kind (a bit set: a combination of its members; an open
// enumeration: anything); an unknown one is logged once for `field`.
template <platform::NamedEnum E>
bool IsKnown(E value, std::string_view field) {
  using U = std::underlying_type_t<E>;
  const U number = static_cast<U>(value);
  if (platform::IsEnumValueNumber<E>(number)) return true;
  LogUnknownOnce(field, static_cast<int64_t>(number));
  return false;
}

// `value`, or `neutral` (logged once for `field`) when its kind does not name it.
template <platform::NamedEnum E>
E KnownOr(E value, E neutral, std::string_view field) {
  return IsKnown(value, field) ? value : neutral;
}

}  // namespace rules_values
