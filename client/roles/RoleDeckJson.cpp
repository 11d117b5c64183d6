/*
 * Turns deck data from outside into roles the client may send. Check works in two passes: first
 * the size and values of each list, then the deck rules on a deck rebuilt entry by entry. The
 * first failure ends the check, and its reason goes to the caller through `why`. Descriptions are
 * cleaned separately, byte by byte.
 */
#include "client/roles/RoleDeckJson.h"

#include "rules/decks/RoleDeckBuilder.h"
#include "rules/decks/RoleDeckResolver.h"
#include "rules/roles/RoleExtensions.h"

namespace {
// Reads the one list; a missing member leaves it empty where an empty list holds a value.
struct RoleListOnly {
  // The optional tells an absent list from an empty one: {"Roles":[]} holds a value, {"Bans":[]}
  // does not.
  std::optional<std::vector<int32_t>> Roles;
  ZIRE_JSON_FIELDS(Roles)
};
}  // namespace

bool RoleDeckJson::HasRoleList(std::string_view text) {
  const std::optional<RoleListOnly> probe = JsonSerialization::Deserialize<RoleListOnly>(text);
  return probe && probe->Roles.has_value();
}

namespace RoleDeckJsonChecks {

namespace {

// Always returns false, so a check can record its reason and fail in one statement; `why` may be
// null.
bool Fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

// The values of one list as roles, when each is a byte the list may hold.
bool ToRoles(const std::vector<int32_t>& values, size_t limit, bool (*known)(Role), const char* list,
             std::vector<Role>& out, std::string* why) {
  // The size is tested before the values, so a list of 16 roles is refused without reading one.
  if (values.size() > limit) return Fail(why, std::string(list) + " holds more than " + std::to_string(limit));
  for (int32_t value : values) {
    // The range test comes before the casts, so a value such as -1 or 300 never reaches `known`.
    if (value < 0 || value > 255 || !known(static_cast<Role>(value)))
      return Fail(why, std::string(list) + " holds the unknown value " + std::to_string(value));
    out.push_back(static_cast<Role>(value));
  }
  return true;
}

bool RoleOrBucket(Role role) { return RoleExtensions::IsResolved(role) || RoleExtensions::IsBucket(role); }
bool Resolved(Role role) { return RoleExtensions::IsResolved(role); }
bool ModifierCard(Role role) { return RoleExtensions::IsModifierCard(role); }

}  // namespace

std::optional<CheckedDeck> Check(const std::vector<int32_t>& roles, const std::vector<int32_t>& bans,
                                 const std::vector<int32_t>& modifierCards, std::string* why) {
  CheckedDeck deck;
  if (!ToRoles(roles, kMaxRoles, RoleOrBucket, "the role list", deck.roles, why) ||
      !ToRoles(bans, kMaxBans, Resolved, "the bans", deck.bans, why) ||
      !ToRoles(modifierCards, kMaxModifierCards, ModifierCard, "the modifier cards", deck.modifierCards, why))
    return std::nullopt;
  // The deck rules, as if the host had made the deck entry by entry.
  RoleDeckResolver resolver;
  RoleDeckBuilder built;
  // Each entry is judged against what `built` holds so far and joins it only after passing, so a
  // second copy of a role is checked with the first already in the deck.
  const auto take = [&](const std::vector<Role>& entries, std::vector<Role>& into, auto check) {
    for (Role entry : entries) {
      const RoleDeckCheck result = check(entry);
      if (!result.isValid)
        return Fail(why, "the deck rules refuse " + std::to_string(static_cast<int>(entry)) + ": " +
                             ToString(result.invalidReason));
      into.push_back(entry);
    }
    return true;
  };
  // Roles go in first, so each ban is checked against the complete role list.
  if (!take(deck.roles, built.roles, [&](Role r) { return resolver.CanAddRole(built, r); }) ||
      !take(deck.bans, built.bannedRoles, [&](Role r) { return resolver.CanBanRole(built, r); }) ||
      !take(deck.modifierCards, built.modifierCards, [&](Role r) { return resolver.CanAddModifier(built, r); }))
    return std::nullopt;
  return deck;
}

std::string CleanDescription(std::string_view text) {
  std::string kept;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '<' || c == '>') continue;
    kept += c;
  }
  const size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // `kept` has at least one non-blank here, so both searches succeed.
  kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
  // Count characters by their lead bytes, so a cut never splits one.
  size_t characters = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: the two bytes C3 A9 count
    // as one character.
    if ((static_cast<unsigned char>(kept[i]) & 0xC0) == 0x80) continue;
    // Reached at the first byte of character 33, so the bytes before `i` hold exactly 32. Blanks
    // left at the cut are dropped too: if character 32 is a blank, 31 or fewer remain.
    if (characters == kMaxDescriptionCharacters) return kept.substr(0, kept.find_last_not_of(' ', i - 1) + 1);
    ++characters;
  }
  return kept;
}

}  // namespace RoleDeckJsonChecks
