#pragma once
// Name tables of the enumerations that travel inside observations and bets. Each list is an
// X-macro written once; ZIRE_OBS_DEFINE_NAMES turns it into <Stem>Name, ToString (a number that
// names no member prints as the number) and IsKnown. Include only from .cpp files.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace observation_names_detail {

template <typename E>
std::string NameOrNumber(E value, std::string_view name) {
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// A number outside the underlying type's range names no member and must not be cast.
template <typename E>
bool FitsUnderlying(int64_t value) {
  using U = std::underlying_type_t<E>;
  return value >= static_cast<int64_t>(std::numeric_limits<U>::min()) &&
         value <= static_cast<int64_t>(std::numeric_limits<U>::max());
}

}  // namespace observation_names_detail

#define ZIRE_OBS_NAME_CASE(name, value) \
  case name:                            \
    return #name;

// Stem##Name, ToString and IsKnown##Stem of one enumeration (Stem differs from Type only for
// nested enumerations).
#define ZIRE_OBS_DEFINE_NAMES(Type, Stem, LIST)                                                 \
  std::string_view Stem##Name(Type value) {                                                     \
    using enum Type;                                                                            \
    switch (value) { LIST(ZIRE_OBS_NAME_CASE) }                                                 \
    return {};                                                                                  \
  }                                                                                             \
  std::string ToString(Type value) { return observation_names_detail::NameOrNumber(value, Stem##Name(value)); } \
  bool IsKnown##Stem(int64_t value) {                                                           \
    return observation_names_detail::FitsUnderlying<Type>(value) && !Stem##Name(static_cast<Type>(value)).empty(); \
  }
