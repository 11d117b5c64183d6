#pragma once
// The check behind GameMessage::CheckOutgoingValues: a value the client picks itself must be one
// its kind names before it goes to the server.

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/EnumNames.h"

namespace outgoing_values {

// True when `value` names a value of its kind; else false with "<field> <number> is not a
// value this client knows" in `why`.
template <platform::NamedEnum E>
bool Names(E value, std::string_view field, std::string& why) {
  using U = std::underlying_type_t<E>;
  const U number = static_cast<U>(value);
  if (platform::IsEnumValueNumber<E>(number)) return true;
  why = std::string(field) + " " + std::to_string(static_cast<long long>(number)) + " is not a value this client knows";
  return false;
}

}  // namespace outgoing_values
