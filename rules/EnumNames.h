#pragma once
// Shared machinery for the rules model's enumerations. Each enumeration is listed once as an
// X-macro (X(name, value) per member); the same list declares the enumerators and, in the
// source file, the name table, so a log line always prints the member's name. A number that
// names no member (a byte from the wire the client does not know) prints as the number.
//
//   #define ZIRE_GAME_PHASES(X) X(NONE, 0) X(LOBBY, 1) ...
//   enum class GamePhase : int32_t { ZIRE_GAME_PHASES(ZIRE_RULES_ENUM_MEMBER) };
//   ZIRE_RULES_DECLARE_NAMES(GamePhase, GamePhase)            // in the header
//   ZIRE_RULES_DEFINE_NAMES(GamePhase, GamePhase, ZIRE_GAME_PHASES)  // in the source
//
// declares and defines `std::string_view GamePhaseName(GamePhase)` (empty for an unknown
// number) and `std::string ToString(GamePhase)` (name or number).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#define ZIRE_RULES_ENUM_MEMBER(name, value) name = value,

#define ZIRE_RULES_DECLARE_NAMES(Type, Prefix) \
  std::string_view Prefix##Name(Type value);   \
  std::string ToString(Type value);

#define ZIRE_RULES_DEFINE_NAMES(Type, Prefix, LIST)                                         \
  std::string_view Prefix##Name(Type value) {                                               \
    using EnumType = Type;                                                                  \
    switch (value) {                                                                        \
      LIST(ZIRE_RULES_NAME_CASE)                                                            \
    }                                                                                       \
    return {};                                                                              \
  }                                                                                         \
  std::string ToString(Type value) { return EnumNames::detail::NameOrNumber(value, Prefix##Name(value)); }

// Used inside ZIRE_RULES_DEFINE_NAMES, where EnumType names the enumeration being listed.
#define ZIRE_RULES_NAME_CASE(name, value) \
  case EnumType::name:                    \
    return #name;

namespace EnumNames::detail {

template <typename E>
std::string NameOrNumber(E value, std::string_view name) {
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace EnumNames::detail
