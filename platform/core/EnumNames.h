#pragma once
// The one name facility of every enumeration that has names. Each enumeration is listed once
// as an X-macro, X(name, value) per member; the same list declares the enumerators and a
// constexpr table of (value, name) entries, so a log line always prints the member's name and
// the count of members always follows the list. A number that names no member (a byte from
// the wire the client does not know) prints as the number.
//
//   #define ZIRE_GAME_PHASES(X) X(NONE, 0) X(LOBBY, 1) ...
//   ZIRE_ENUM(GamePhase, int32_t, ZIRE_GAME_PHASES)
//
// declares `enum class GamePhase : int32_t` with those members, its table,
// `std::string_view GamePhaseName(GamePhase)` (empty for an unknown number) and
// `std::string ToString(GamePhase)` (name or number), at namespace scope. An enumeration
// declared inside a class, or whose name function is spelled otherwise, lists its members with
// ZIRE_ENUM_MEMBER and adds, after the class, ZIRE_ENUM_NAMES(Type, Prefix, LIST) for
// Prefix##Name and ToString. A family whose functions are spelled
// otherwise writes the table with ZIRE_ENUM_TABLE and names its own functions with
// ZIRE_ENUM_NAME_FN, ZIRE_ENUM_TO_STRING_FN and ZIRE_ENUM_IS_KNOWN_FN. A table whose printed
// names differ from the member names lists X(name, value, "printed name") and writes its table
// with ZIRE_ENUM_TABLE_AS; a list of another shape hands its entries, written with
// ZIRE_ENUM_ENTRY, to ZIRE_ENUM_TABLE_OF.
//
// Once the table is visible, the generic functions serve any enumeration:
//   platform::EnumName(v)                  the name, empty when v names no member
//   platform::EnumNameOr(v, fallback)      the name, or the fallback
//   platform::EnumToString(v)              the name, or the number as text
//   platform::IsKnownEnum(v)               whether v names a member
//   platform::IsKnownEnumNumber<E>(n)      whether a number from outside names a member (a
//                                          number outside E's underlying range names none)
//   platform::ParseEnum<E>(text)           the member printed as `text` (exact spelling)
//   platform::kEnumCount<E>                how many members the list has
//   platform::EnumEntries<E>()             the table itself, in list order

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// The argument by which a table is found: ZireEnumTable(EnumTag<E>) is looked up in E's own
// namespace (and class), so a table is written where its enumeration is.
template <typename E>
struct EnumTag {};

template <typename E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <typename E>
inline constexpr auto kEnumTable = ZireEnumTable(EnumTag<E>{});

// An enumeration whose table is visible here.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { ZireEnumTable(EnumTag<E>{}); };

// An enumeration whose members are the bits of a set (ZIRE_ENUM_BIT_SET after its table): a
// value may combine several, so it is known when it has no bit that no member has.
template <typename E>
inline constexpr bool kEnumIsBitSet = false;
#define ZIRE_ENUM_BIT_SET(Type) \
  template <>                   \
  inline constexpr bool platform::kEnumIsBitSet<Type> = true;
// An enumeration that names only some of its values (ZIRE_ENUM_OPEN after its table): every
// number of its underlying type is one of its values.
template <typename E>
inline constexpr bool kEnumIsOpen = false;
#define ZIRE_ENUM_OPEN(Type) \
  template <>                \
  inline constexpr bool platform::kEnumIsOpen<Type> = true;

template <typename E>
constexpr const auto& EnumEntries() {
  return kEnumTable<E>;
}

template <typename E>
inline constexpr int32_t kEnumCount = static_cast<int32_t>(kEnumTable<E>.size());

namespace detail {

template <typename E>
constexpr int64_t EnumNumber(E value) {
  return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <typename E>
constexpr const EnumEntry<E>* FindEnumEntry(E value) {
  const auto& table = kEnumTable<E>;
  // Most lists run without gaps from their first member: look there first.
  const int64_t offset = EnumNumber(value) - EnumNumber(table[0].value);
  if (offset >= 0 && offset < static_cast<int64_t>(table.size()) && table[static_cast<size_t>(offset)].value == value) {
    return &table[static_cast<size_t>(offset)];
  }
  for (const auto& entry : table) {
    if (entry.value == value) return &entry;
  }
  return nullptr;
}

}  // namespace detail

template <typename E>
constexpr std::string_view EnumName(E value) {
  const auto* entry = detail::FindEnumEntry(value);
  return entry ? entry->name : std::string_view{};
}

// The name, or `fallback` when the value names no member. Every name is a literal, so a
// caller may hand out its data() as a C string.
template <typename E>
constexpr std::string_view EnumNameOr(E value, std::string_view fallback) {
  const std::string_view name = EnumName(value);
  return name.empty() ? fallback : name;
}

template <typename E>
std::string EnumToString(E value) {
  const std::string_view name = EnumName(value);
  return name.empty() ? std::to_string(detail::EnumNumber(value)) : std::string(name);
}

template <typename E>
constexpr bool IsKnownEnum(E value) {
  return detail::FindEnumEntry(value) != nullptr;
}

template <typename E, typename N>
constexpr bool IsKnownEnumNumber(N number) {
  static_assert(std::is_integral_v<N>);
  using U = std::underlying_type_t<E>;
  if (!std::in_range<U>(number)) return false;  // must not be cast
  return IsKnownEnum(static_cast<E>(static_cast<U>(number)));
}

// Whether a number from outside is a value of E: a member; for a bit set, a combination of its
// members' bits; for an enumeration that names only some of its values, any number in range.
template <typename E, typename N>
constexpr bool IsEnumValueNumber(N number) {
  static_assert(std::is_integral_v<N>);
  using U = std::underlying_type_t<E>;
  if (!std::in_range<U>(number)) return false;
  if constexpr (kEnumIsOpen<E>) {
    return true;
  } else if constexpr (kEnumIsBitSet<E>) {
    using Bits = std::make_unsigned_t<U>;
    Bits all = 0;
    for (const auto& entry : kEnumTable<E>) all |= static_cast<Bits>(entry.value);
    return (static_cast<Bits>(static_cast<U>(number)) & static_cast<Bits>(~all)) == 0;
  } else {
    return IsKnownEnum(static_cast<E>(static_cast<U>(number)));
  }
}

template <typename E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& entry : kEnumTable<E>) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace platform

// One enumerator of an X-macro list: X(name, value), or X(name, value, "printed name").
#define ZIRE_ENUM_MEMBER(name, value, ...) name = value,

// Counts the entries of an X-macro list (or of any expansion of ZIRE_ENUM_PLUS_ONE), where a
// constant must exist before the table can be written.
#define ZIRE_ENUM_PLUS_ONE(...) +1
#define ZIRE_ENUM_COUNT(LIST) (0 LIST(ZIRE_ENUM_PLUS_ONE))

// The table of one enumeration from entries written with ZIRE_ENUM_ENTRY or ZIRE_ENUM_ENTRY_AS.
// At namespace scope, in the enumeration's namespace. The entries go through a plain array:
// `std::array{...}`'s deduction guide folds over every entry, and clang refuses a fold of more
// than 256 (the feedback notices have about 400).
#define ZIRE_ENUM_TABLE_OF(Type, ...)                                        \
  [[maybe_unused]] constexpr auto ZireEnumTable(::platform::EnumTag<Type>) { \
    using ZireEnumType = Type;                                               \
    const ::platform::EnumEntry<ZireEnumType> entries[] = {__VA_ARGS__};     \
    return std::to_array(entries);                                           \
  }
#define ZIRE_ENUM_ENTRY(name, ...) ::platform::EnumEntry<ZireEnumType>{ZireEnumType::name, #name},
#define ZIRE_ENUM_ENTRY_AS(name, value, text) ::platform::EnumEntry<ZireEnumType>{ZireEnumType::name, text},

// The table of one enumeration from its X-macro list; every member prints as its name.
#define ZIRE_ENUM_TABLE(Type, LIST) ZIRE_ENUM_TABLE_OF(Type, LIST(ZIRE_ENUM_ENTRY))
// The same from a list X(name, value, "printed name"), for names that are not the members'.
#define ZIRE_ENUM_TABLE_AS(Type, LIST) ZIRE_ENUM_TABLE_OF(Type, LIST(ZIRE_ENUM_ENTRY_AS))

// Named functions of a family, over its table.
#define ZIRE_ENUM_NAME_FN(Type, Fn) \
  constexpr std::string_view Fn(Type value) { return ::platform::EnumName(value); }
#define ZIRE_ENUM_TO_STRING_FN(Type, Fn) \
  inline std::string Fn(Type value) { return ::platform::EnumToString(value); }
#define ZIRE_ENUM_IS_KNOWN_FN(Type, Fn) \
  constexpr bool Fn(int32_t value) { return ::platform::IsKnownEnumNumber<Type>(value); }

// The table, Prefix##Name and ToString of one enumeration.
#define ZIRE_ENUM_NAMES(Type, Prefix, LIST) \
  ZIRE_ENUM_TABLE(Type, LIST)               \
  ZIRE_ENUM_NAME_FN(Type, Prefix##Name)     \
  ZIRE_ENUM_TO_STRING_FN(Type, ToString)

// The enumeration itself, declared from its list, with its table, Type##Name and ToString.
#define ZIRE_ENUM(Type, Underlying, LIST)                   \
  enum class Type : Underlying { LIST(ZIRE_ENUM_MEMBER) }; \
  ZIRE_ENUM_NAMES(Type, Type, LIST)
