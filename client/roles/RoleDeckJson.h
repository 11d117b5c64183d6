#pragma once
// The role deck on the clipboard, as the lobby's copy and paste buttons move it: roles and
// buckets, bans and modifier cards (the deck's "host options" in the list sense). Also the
// check every deck from outside passes before it is sent: a pasted or imported deck holds only
// known values within the deck's limits and passes the deck rules entry by entry, and its
// description is cleaned.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonSerialization.h"
#include "rules/roles/RoleEnums.h"

class RoleDeckJson {
 public:
  std::vector<int32_t> Roles;
  std::vector<int32_t> Bans;
  std::vector<int32_t> HostOptions;  // modifier cards; the copy button writes none
  ZIRE_JSON_FIELDS(Roles, Bans, HostOptions)

  // The record's JSON text.
  static std::string Read(const RoleDeckJson& deck) { return JsonSerialization::Serialize(deck); }
  // The record of a text; none for empty or null text. Throws JsonError on malformed text.
  static std::optional<RoleDeckJson> Write(std::string_view text) {
    return JsonSerialization::Deserialize<RoleDeckJson>(text);
  }
  // Whether the text names a role list at all. Any JSON object reads as a deck (missing lists
  // stay empty), so without this some other object on the clipboard would send an empty deck.
  // Throws JsonError on malformed text.
  static bool HasRoleList(std::string_view text);
};

namespace RoleDeckJsonChecks {

inline constexpr size_t kMaxRoles = 15;
inline constexpr size_t kMaxBans = 3;
inline constexpr size_t kMaxModifierCards = 10;
// A description is cut to this many characters.
inline constexpr size_t kMaxDescriptionCharacters = 32;

struct CheckedDeck {
  std::vector<Role> roles;
  std::vector<Role> bans;
  std::vector<Role> modifierCards;
};

// The deck as roles when every value is known for its list (roles and buckets, resolved bans,
// modifier cards), the lists keep to their limits and the deck rules take each entry in turn
// (roles, then bans, then modifier cards); none otherwise, with the reason in `why`.
std::optional<CheckedDeck> Check(const std::vector<int32_t>& roles, const std::vector<int32_t>& bans,
                                 const std::vector<int32_t>& modifierCards, std::string* why = nullptr);

// A description from outside: control characters and markup brackets dropped, surrounding
// blanks trimmed, at most kMaxDescriptionCharacters characters (never cutting a character).
std::string CleanDescription(std::string_view text);

}  // namespace RoleDeckJsonChecks
